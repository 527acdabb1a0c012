#include "engine/ui/ui.hpp"

using namespace engine;

/// Covers the game while an advert loads.
class AdsLoadingScreenView final : public Component {
public:
    static void Describe(Type<AdsLoadingScreenView>& type);

    void ActivateLoadingScreen() { Host().SetActive(true); }
    /// It hides in its next frame.
    void HideLoadingScreen() { NeedToBeClosed = true; }

private:
    void OnFrame() override {
        if (std::exchange(NeedToBeClosed, false)) Host().SetActive(false);
    }

    bool NeedToBeClosed = false;
};

DESCRIBE(AdsLoadingScreenView) { METHODS(ActivateLoadingScreen, HideLoadingScreen); }

/// Tells where the loading screen is.
class AdsBlockScreenHolder final : public Component {
public:
    static void Describe(Type<AdsBlockScreenHolder>& type);

    Ref<AdsLoadingScreenView> GetAdsLoadingScreenView() const { return adsBlockScreen; }

    Ref<AdsLoadingScreenView> adsBlockScreen;
};

DESCRIBE(AdsBlockScreenHolder) {
    FIELDS(adsBlockScreen);
    METHODS(GetAdsLoadingScreenView);
}

/// Keeps the first set of advert screens across scenes, and does away with later ones.
class AdsPrefabController final : public Component {
    void OnCreate() override { std::exchange(*created, true) ? Host().Destroy() : Host().KeepAcrossScenes(); }

    static inline PerRun<bool> created;
};

REGISTER_TYPE(AdsPrefabController);

namespace Pelmor::Top::Global::WaitingPanel {

/// Plays the loading screen's picture, last frame first, and closes the screen after a while.
class GifAnimator final : public Component {
public:
    static void Describe(Type<GifAnimator>& type);

    Ref<Picture> targetImage;
    std::vector<Ref<Sprite>> sprites;
    Ref<Object> waitingPanel;

private:
    static constexpr float kShownSeconds = 2;
    static constexpr float kFrameSeconds = 0.2f;

    void OnEnable() override {
        currentTime = kShownSeconds;
        timeToGo = Time::UnscaledNow() + kFrameSeconds;
    }

    void OnFrame() override {
        currentTime -= Time::UnscaledDelta();
        if (currentTime <= 0) waitingPanel->Find<AdsLoadingScreenView>()->HideLoadingScreen();
        if (Time::UnscaledNow() < timeToGo) return;
        timeToGo = Time::UnscaledNow() + kFrameSeconds;
        if (--count < 0) count = Count(sprites) - 1;
        targetImage->SetArt(sprites.at(count));
    }

    float currentTime = 0;
    int count = -1;
    float timeToGo = 0;
};

DESCRIBE(GifAnimator) { FIELDS(targetImage, sprites, waitingPanel); }

}  // namespace Pelmor::Top::Global::WaitingPanel
