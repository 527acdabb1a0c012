#pragma once

#include "game/character/damage/weapon_name_list.hpp"
#include "game/foundation/services/service.hpp"

class HitEntity;

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class Player;

/// Counts the player's kills that follow each other closely, once over all kills and once per weapon, shows the
/// combo meter and tells the combo controllers.
class ComboManager final : public engine::Component {
public:
    /// One of the two combo records. The manager keeps both for good, so a listener that holds one sees it change.
    struct ComboInfo {
        static void Describe(engine::Type<ComboInfo>& type);

        WeaponNameList WeaponNameInList = WeaponNameList::None;
        int ComboMultiplier = 0;
        engine::Ref<HitEntity> LastVictim;
    };
    using ComboDelegate = engine::Signal<const ComboInfo&>;

    static void Describe(engine::Type<ComboManager>& type);
    static engine::Ref<ComboManager> Instance() { return Service<ComboManager>::Found(); }

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    /// Seconds until the combo runs out; 0 once it has.
    float TimeLeft() const;
    /// Seconds since the last kill.
    float KillingDellay() const;
    /// The window between two kills that continue a combo, in seconds.
    float MaxTimeBetweenKillsInUse() const { return maxTimeBetweenKills; }

    void ComboCount(engine::Ref<HitEntity> enemy);
    void OnPlayerDie(float deathTime);
    void ResetWeaponCombo();
    void ResetOverallCombo();
    void ResetAllCombos();
    /// Shows the meter, or hides it with `turnOff`.
    void UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff);

    bool DebugLog = false;
    /// Seconds; replaced by the computed window when that is on.
    float MaxTimeBetweenKills = 3;
    /// The window follows the number of people in the streets.
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1;
    engine::Ref<engine::Object> ComboPanel;
    engine::Ref<engine::Label> ComboMeterText;
    /// The share of the window that is left.
    engine::Ref<engine::Slider> ComboMeterSlider;
    /// Seconds between two shown changes of the meter.
    float ComboMeterUpdateCooldown = 0.01f;
    ComboDelegate OverallComboEvent;
    /// Not raised for kills made from a vehicle.
    ComboDelegate WeaponComboEvent;

private:
    /// The window's numerator: seconds shared out among the people in the streets.
    static constexpr int kWindowSecondsPerPedestrian = 90;

    void OnCreate() override { Service<ComboManager>::RegisterFirst(this); }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CaptureHero();
    void ComputeWindow();
    bool MeterIsSet() const;
    void ShowMeter(bool shown) const;
    void LogKill(const HitEntity& victim) const;

    engine::Ref<Player> player;
    engine::Ref<Weapons::WeaponController> weaponController;
    WeaponNameList previousWeapon = WeaponNameList::None;
    WeaponNameList neededWeapon = WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;
    float previousComboMeterUpdateTime = 0;
    int overallComboMultiplier = 0;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

}  // namespace Game::Character
