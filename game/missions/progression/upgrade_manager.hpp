#pragma once

#include "engine/ui/controls.hpp"
#include "game/foundation/services/service.hpp"
#include "game/missions/progression/stats_list.hpp"

namespace Game::Character::Stats {

enum class PanelsList { none = -1, MeleeWeapon, RangeWeapon, Fly, Personage, Car, Defence, Special, Aircraft };

/// One tab of the upgrade screen.
struct UpgradePanel {
    static void Describe(engine::Type<UpgradePanel>& type);

    std::string name;
    PanelsList type = PanelsList::none;
    /// Shown while it is selected, and while it is not.
    engine::Ref<engine::Object> OnState;
    engine::Ref<engine::Object> OffState;
};

/// One statistic on the upgrade screen.
class UpgradeElement final : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeElement>& type);

    bool IsCanRaise() const;
    void Upgrade();
    /// Selects its tab.
    void SwitchButton();

    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    engine::Ref<engine::Picture> ButtonImage;
    engine::Ref<engine::Slider> progressBar;

private:
    void OnEnable() override { RefreshButton(); }
    void OnStart() override;

    void RefreshButton();
};

/// The upgrade screen, where points are spent.
class UpgradeManager final : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeManager>& type);
    static engine::Ref<UpgradeManager> Instance() { return Service<UpgradeManager>::Found(); }

    /// Spends one point on the element's statistic, if that is allowed.
    void Upgrade(engine::Ref<UpgradeElement> element);
    void UpgradeStat(engine::Ref<UpgradeElement> element) { Upgrade(element); }
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    void SwitchBackground(PanelsList tab);
    /// Offers points for a video.
    void GetSpReward();

    std::vector<UpgradePanel> Panels;
    /// The player level that each upgrade level needs.
    std::vector<int> LevelPerStatLevel;

private:
    void OnCreate() override { Service<UpgradeManager>::RegisterFirst(this); }
};

}  // namespace Game::Character::Stats
