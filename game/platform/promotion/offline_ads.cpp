#include "engine/os/device.hpp"
#include "engine/ui/ui.hpp"
#include "game/platform/offers/helpfull_ads_manager.hpp"
#include "game/platform/purchases/purchases.hpp"

using namespace engine;
using Game::GlobalComponent::HelpfulAds::AdsResult;

namespace UITemplate {

/// Another app of the same maker.
class AppInfo final : public Asset {
public:
    static void Describe(Type<AppInfo>& type);

    int feedbackCount = 0;
    float rate = 0;
    Ref<Sprite> icon;
    Ref<Sprite> fullScreenSplash;
    Ref<Sprite> bannerSplash;
    /// The link that is opened for it.
    std::string packageName;
};

DESCRIBE(AppInfo) { FIELDS(feedbackCount, rate, icon, fullScreenSplash, bannerSplash, packageName); }

}  // namespace UITemplate

/// An advert that needs no network. It can be closed only after a few seconds.
class OfflineAdsFullscreen : public Component {
public:
    using Callback = std::function<void(AdsResult)>;

    static void Describe(Type<OfflineAdsFullscreen>& type);

    void ShowAd(Callback onClosed) {
        *callback = std::move(onClosed);
        Host().SetActive(true);
        Host().Parent()->SetActive(true);
        CloseButton->SetActive(false);
        timeToEnableCoseButton = Time::UnscaledNow() + kUnskippableSeconds;
    }

    void CloseButtonClick() {
        CloseButton->SetActive(false);
        for (const auto& screen : Host().Parent()->FindAllInChildren<OfflineAdsFullscreen>())
            screen->Host().SetActive(false);
        if (const Callback onClosed = std::exchange(*callback, {})) onClosed(AdsResult::Skipped);
    }

    virtual void Click() {}

    Ref<Object> CloseButton;

private:
    static constexpr float kUnskippableSeconds = 5;

    void OnFrame() override {
        if (Time::UnscaledNow() >= timeToEnableCoseButton) CloseButton->SetActive(true);
    }

    static inline PerRun<Callback> callback;

    float timeToEnableCoseButton = 0;
};

DESCRIBE(OfflineAdsFullscreen) {
    FIELDS(CloseButton);
    METHODS(CloseButtonClick, Click);
    type.Method(
        "ShowAd", +[](OfflineAdsFullscreen& self) { self.ShowAd({}); });
}

/// Presents one of the maker's other apps, picked at random.
class ExternalLinkFullscreen final : public OfflineAdsFullscreen {
public:
    static void Describe(Type<ExternalLinkFullscreen>& type);

    void Click() override {
        if (!ExternalLink.empty()) Device::OpenLink(ExternalLink);
    }

    Ref<Label> TitleText;
    Ref<Picture> Icon;
    Ref<Picture> GameScreen;
    Ref<Label> VotersNumber;
    std::vector<Ref<Picture>> stars;
    std::vector<Ref<UITemplate::AppInfo>> appAdsList;

private:
    void OnStart() override {
        const UITemplate::AppInfo& app = *Random().Pick(appAdsList);
        TitleText->SetText(app.Name());
        Icon->SetArt(app.icon);
        GameScreen->SetArt(app.fullScreenSplash);
        VotersNumber->SetText(std::to_string(app.feedbackCount));
        ExternalLink = app.packageName;
        for (float rate = app.rate; const auto& star : stars) star->SetFill(Clamp01(rate--));
    }

    std::string ExternalLink;
};

DESCRIBE(ExternalLinkFullscreen) { FIELDS(TitleText, Icon, GameScreen, VotersNumber, stars, appAdsList); }

/// Presents a product with its price.
class InAppFullscreen final : public OfflineAdsFullscreen {
public:
    static void Describe(Type<InAppFullscreen>& type);

    IAPController::Item IAPItem{};
    Ref<Label> PriceOutput;

private:
    void OnStart() override { PriceOutput->SetText(IAPController::Items().at(IAPItem).FormattedPrice); }
};

DESCRIBE(InAppFullscreen) { FIELDS(IAPItem, PriceOutput); }

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// A banner with a picture for each way that the screen is held.
class OfflineAdsBanner final : public Component {
public:
    static void Describe(Type<OfflineAdsBanner>& type);

    void SetOrientation(ScreenOrientation orientation) {
        if (orientation == ScreenOrientation::LandscapeLeft) Find<Picture>()->SetArt(Land);
        if (orientation == ScreenOrientation::Portrait) Find<Picture>()->SetArt(Port);
    }

    Ref<Sprite> Land;
    Ref<Sprite> Port;
};

DESCRIBE(OfflineAdsBanner) {
    FIELDS(Land, Port);
    METHODS(SetOrientation);
}
