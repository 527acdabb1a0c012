/*
 * Runs fullscreen adverts and a banner from local data. ShowAd stores the callback, activates the
 * advert with its parent and hides the close button until OnFrame finds the wait over. Closing
 * then hides the adverts under the same parent and reports `Skipped`. The callback is static, so
 * all fullscreen adverts share one, and the latest ShowAd replaces it.
 */
#include "game/platform/promotion/offline_ads.hpp"

#include "engine/os/device.hpp"
#include "engine/ui/ui.hpp"

using namespace engine;
using Game::GlobalComponent::HelpfulAds::AdsResult;

namespace UITemplate {

DESCRIBE(AppInfo) { FIELDS(feedbackCount, rate, icon, fullScreenSplash, bannerSplash, packageName); }

}  // namespace UITemplate

DESCRIBE(OfflineAdsFullscreen) {
    FIELDS(CloseButton);
    METHODS(CloseButtonClick, Click);
    type.Method(
        "ShowAd", +[](OfflineAdsFullscreen& self) { self.ShowAd({}); });
}

void OfflineAdsFullscreen::ShowAd(Callback onClosed) {
    *callback = std::move(onClosed);
    Host().SetActive(true);
    Host().Parent()->SetActive(true);
    CloseButton->SetActive(false);
    // An advert shown at 12 s of unscaled time gets its close button at 17 s.
    timeToEnableCoseButton = Time::UnscaledNow() + kUnskippableSeconds;
}

void OfflineAdsFullscreen::CloseButtonClick() {
    CloseButton->SetActive(false);
    for (const auto& screen : Host().Parent()->FindAllInChildren<OfflineAdsFullscreen>())
        screen->Host().SetActive(false);
    // The callback is taken out before it runs, so a second click reports nothing and the callback
    // may itself show a new advert.
    if (const Callback onClosed = std::exchange(*callback, {})) onClosed(AdsResult::Skipped);
}

void OfflineAdsFullscreen::OnFrame() {
    if (Time::UnscaledNow() >= timeToEnableCoseButton) CloseButton->SetActive(true);
}

DESCRIBE(ExternalLinkFullscreen) { FIELDS(TitleText, Icon, GameScreen, VotersNumber, stars, appAdsList); }

void ExternalLinkFullscreen::Click() {
    if (!ExternalLink.empty()) Device::OpenLink(ExternalLink);
}

void ExternalLinkFullscreen::OnStart() {
    const UITemplate::AppInfo& app = *Random().Pick(appAdsList);
    TitleText->SetText(app.Name());
    Icon->SetArt(app.icon);
    GameScreen->SetArt(app.fullScreenSplash);
    VotersNumber->SetText(std::to_string(app.feedbackCount));
    ExternalLink = app.packageName;
    // Each star takes what is left of the rate, held to 0..1: a rate of 3.5 fills five stars with
    // 1, 1, 1, 0.5 and 0.
    for (float rate = app.rate; const auto& star : stars) star->SetFill(Clamp01(rate--));
}

DESCRIBE(InAppFullscreen) { FIELDS(IAPItem, PriceOutput); }

void InAppFullscreen::OnStart() { PriceOutput->SetText(IAPController::Items().at(IAPItem).FormattedPrice); }

DESCRIBE(OfflineAdsBanner) {
    FIELDS(Land, Port);
    METHODS(SetOrientation);
}

void OfflineAdsBanner::SetOrientation(ScreenOrientation orientation) {
    // The two orientations not tested here keep the current picture.
    if (orientation == ScreenOrientation::LandscapeLeft) Find<Picture>()->SetArt(Land);
    if (orientation == ScreenOrientation::Portrait) Find<Picture>()->SetArt(Port);
}
