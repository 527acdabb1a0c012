#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::GlobalComponent::HelpfulAds {

class HelpfulAds;

enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems, Ressurect };
enum class AdsResult { Failed, Skipped, Finished };

/// Offers the helps below its object in exchange for a rewarded video.
class HelpfullAdsManager final : public engine::Component {
public:
    /// Learns whether the help was granted.
    using Answer = std::function<void(bool)>;

    static void Describe(engine::Type<HelpfullAdsManager>& type);
    /// Logs a line and gives none when the scene has no manager.
    static engine::Ref<HelpfullAdsManager> Instance();

    /// The cool-down is over and the store channel has a video.
    bool IsReady() const;
    /// Throws for a type that no help has.
    void OfferAssistance(HelpfullAdsType type, Answer callback = {});
    engine::Ref<HelpfulAds> GetAdsByType(HelpfullAdsType type) const;
    void DecraseLastofferTime() { lastHelpTime -= HelpTimerLength; }

    /// Seconds of game time from an answer to the next offer.
    float HelpTimerLength = 0;

private:
    void OnCreate() override;

    void SelectionChoosed(bool accepted);
    void Callback(AdsResult result);
    void CallbackResolver(AdsResult result);

    std::vector<engine::Ref<HelpfulAds>> helps;
    double lastHelpTime = 0;
    Answer lastCallback;
    engine::Ref<HelpfulAds> lastHelpfulAds;
};

}  // namespace Game::GlobalComponent::HelpfulAds
