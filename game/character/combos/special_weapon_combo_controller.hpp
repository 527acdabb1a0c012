#pragma once

#include "game/character/combos/combo_manager.hpp"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Character {

class BaseComboEffect;

/// Sets off combo effects once a combo reaches the thresholds set for it: those of one weapon, or all kills.
class SpecialWeaponComboController final : public engine::Component {
public:
    /// The effects that a combo of at least this length starts.
    struct ComboEffectTrigger {
        static void Describe(engine::Type<ComboEffectTrigger>& type);

        int ComboTriggerMultiplier = 1;
        std::vector<engine::Ref<BaseComboEffect>> ComboEffects;
    };

    static void Describe(engine::Type<SpecialWeaponComboController>& type);

    void OnCombo(const ComboManager::ComboInfo& comboInfo);
    void StopAllEffects();
    /// Ignores combos for `cooldown` seconds.
    void DisallowCombo(float cooldown);
    void OnPlayerDie(float deathTime);
    void OnPlayerEnterVehicle(bool isIn);

    bool DebugLog = false;
    /// Listens to the combos of `LinkedWeapon` only; otherwise to all kills.
    bool WeaponDependent = true;
    engine::Ref<Weapons::Weapon> LinkedWeapon;
    std::vector<ComboEffectTrigger> comboEffectTriggers;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ListenToHero();
    void ForgetHero();
    std::string MeterName(const ComboManager::ComboInfo& comboInfo) const;

    bool comboAllowed = true;
    /// Game time at which a finisher's pause ends; 0 is none.
    float stopCDTime = 0;
    engine::Ref<Player> hero;
};

}  // namespace Game::Character
