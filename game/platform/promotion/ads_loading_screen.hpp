#pragma once

#include "engine/engine.hpp"

namespace engine {
class Picture;
class Sprite;
}  // namespace engine

/// Covers the game while an advert loads.
class AdsLoadingScreenView final : public engine::Component {
public:
    static void Describe(engine::Type<AdsLoadingScreenView>& type);

    void ActivateLoadingScreen() { Host().SetActive(true); }
    /// It hides in its next frame.
    void HideLoadingScreen() { NeedToBeClosed = true; }

private:
    void OnFrame() override;

    bool NeedToBeClosed = false;
};

/// Tells where the loading screen is.
class AdsBlockScreenHolder final : public engine::Component {
public:
    static void Describe(engine::Type<AdsBlockScreenHolder>& type);

    engine::Ref<AdsLoadingScreenView> GetAdsLoadingScreenView() const { return adsBlockScreen; }

    engine::Ref<AdsLoadingScreenView> adsBlockScreen;
};

/// Keeps the first set of advert screens across scenes, and does away with later ones.
class AdsPrefabController final : public engine::Component {
    void OnCreate() override;

    static inline engine::PerRun<bool> created;
};

namespace Pelmor::Top::Global::WaitingPanel {

/// Plays the loading screen's picture, last frame first, and closes the screen after a while.
class GifAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<GifAnimator>& type);

    engine::Ref<engine::Picture> targetImage;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::Object> waitingPanel;

private:
    static constexpr float kShownSeconds = 2;
    static constexpr float kFrameSeconds = 0.2f;

    void OnEnable() override;
    void OnFrame() override;

    float currentTime = 0;
    int count = -1;
    float timeToGo = 0;
};

}  // namespace Pelmor::Top::Global::WaitingPanel
