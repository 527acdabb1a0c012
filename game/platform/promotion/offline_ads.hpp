#pragma once

#include "game/platform/offers/helpfull_ads_manager.hpp"
#include "game/platform/purchases/purchases.hpp"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace UITemplate {

/// Another app of the same maker.
class AppInfo final : public engine::Asset {
public:
    static void Describe(engine::Type<AppInfo>& type);

    int feedbackCount = 0;
    float rate = 0;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> fullScreenSplash;
    engine::Ref<engine::Sprite> bannerSplash;
    /// The link that is opened for it.
    std::string packageName;
};

}  // namespace UITemplate

/// An advert that needs no network. It can be closed only after a few seconds.
class OfflineAdsFullscreen : public engine::Component {
public:
    using Callback = std::function<void(Game::GlobalComponent::HelpfulAds::AdsResult)>;

    static void Describe(engine::Type<OfflineAdsFullscreen>& type);

    void ShowAd(Callback onClosed);
    void CloseButtonClick();

    virtual void Click() {}

    engine::Ref<engine::Object> CloseButton;

private:
    static constexpr float kUnskippableSeconds = 5;

    void OnFrame() override;

    static inline engine::PerRun<Callback> callback;

    float timeToEnableCoseButton = 0;
};

/// Presents one of the maker's other apps, picked at random.
class ExternalLinkFullscreen final : public OfflineAdsFullscreen {
public:
    static void Describe(engine::Type<ExternalLinkFullscreen>& type);

    void Click() override;

    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Picture> Icon;
    engine::Ref<engine::Picture> GameScreen;
    engine::Ref<engine::Label> VotersNumber;
    std::vector<engine::Ref<engine::Picture>> stars;
    std::vector<engine::Ref<UITemplate::AppInfo>> appAdsList;

private:
    void OnStart() override;

    std::string ExternalLink;
};

/// Presents a product with its price.
class InAppFullscreen final : public OfflineAdsFullscreen {
public:
    static void Describe(engine::Type<InAppFullscreen>& type);

    IAPController::Item IAPItem{};
    engine::Ref<engine::Label> PriceOutput;

private:
    void OnStart() override;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// A banner with a picture for each way that the screen is held.
class OfflineAdsBanner final : public engine::Component {
public:
    static void Describe(engine::Type<OfflineAdsBanner>& type);

    void SetOrientation(ScreenOrientation orientation);

    engine::Ref<engine::Sprite> Land;
    engine::Ref<engine::Sprite> Port;
};
