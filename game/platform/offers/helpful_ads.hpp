#pragma once

#include "game/platform/offers/helpfull_ads_manager.hpp"

namespace Game::GlobalComponent::HelpfulAds {

/// One kind of help that a video can earn.
class HelpfulAds : public engine::Component {
public:
    static void Describe(engine::Type<HelpfulAds>& type);

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}

    /// The offer in English and in Chinese.
    std::string Message;
    std::string Message_Zh;
};

/// Gives back a share of the hero's health.
class HealingAds final : public HelpfulAds {
public:
    static void Describe(engine::Type<HealingAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;

    float HealProcent = 0.25f;
};

/// Adds a share of its time limit to the running quest.
class TimeAds final : public HelpfulAds {
public:
    static void Describe(engine::Type<TimeAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;

    float ProcentTime = 0.25f;
};

/// Gives back a share of the hero's stamina.
class SecondBreathAds final : public HelpfulAds {
public:
    static void Describe(engine::Type<SecondBreathAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;

    float RecoveryProcent = 0.5f;
};

/// Repairs a share of the vehicle that the hero drove last.
class RepairAds final : public HelpfulAds {
public:
    static void Describe(engine::Type<RepairAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;

    float RepairProcent = 0.5f;
};

/// Pays money or gems.
class MoneyAds final : public HelpfulAds {
public:
    static void Describe(engine::Type<MoneyAds>& type);

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;

    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;
};

/// Refills the ammunition of the weapon in hand.
class AmmoAds final : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

/// An offer of resurrection that gives nothing by itself: the asker acts on the answer.
class RessurectAds final : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

}  // namespace Game::GlobalComponent::HelpfulAds
