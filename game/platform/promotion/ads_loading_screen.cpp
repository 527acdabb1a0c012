/*
 * Shows, animates and closes the screen that covers the game while an advert loads. `GifAnimator`
 * counts down from each enabling and then asks the view to close, which the view does in its own
 * `OnFrame`.
 */
#include "game/platform/promotion/ads_loading_screen.hpp"

#include "engine/ui/ui.hpp"

using namespace engine;

DESCRIBE(AdsLoadingScreenView) { METHODS(ActivateLoadingScreen, HideLoadingScreen); }

void AdsLoadingScreenView::OnFrame() {
    // Taking the request also clears it, so the screen does not close again when it is next shown.
    if (std::exchange(NeedToBeClosed, false)) Host().SetActive(false);
}

DESCRIBE(AdsBlockScreenHolder) {
    FIELDS(adsBlockScreen);
    METHODS(GetAdsLoadingScreenView);
}

REGISTER_TYPE(AdsPrefabController);

// `exchange` gives the old value: false for the first set, which is kept, and true for later ones.
void AdsPrefabController::OnCreate() { std::exchange(*created, true) ? Host().Destroy() : Host().KeepAcrossScenes(); }

namespace Pelmor::Top::Global::WaitingPanel {

DESCRIBE(GifAnimator) { FIELDS(targetImage, sprites, waitingPanel); }

void GifAnimator::OnEnable() {
    currentTime = kShownSeconds;
    timeToGo = Time::UnscaledNow() + kFrameSeconds;
}

void GifAnimator::OnFrame() {
    // Unscaled time keeps the picture and the countdown going while game time stands still.
    currentTime -= Time::UnscaledDelta();
    if (currentTime <= 0) waitingPanel->Find<AdsLoadingScreenView>()->HideLoadingScreen();
    if (Time::UnscaledNow() < timeToGo) return;
    timeToGo = Time::UnscaledNow() + kFrameSeconds;
    // With 4 sprites, `count` goes from -1 to 3, then 2, 1, 0 and 3 again. The list must not be
    // empty, or `at` throws.
    if (--count < 0) count = Count(sprites) - 1;
    targetImage->SetArt(sprites.at(count));
}

}  // namespace Pelmor::Top::Global::WaitingPanel
