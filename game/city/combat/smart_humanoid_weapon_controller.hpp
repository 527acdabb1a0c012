#pragma once

#include "game/character/damage/attack_state.hpp"
#include "game/weapons/weapon.hpp"

namespace engine {
class Speaker;
}

namespace Game::Enemy {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

/// Holds a fighter's weapons, chooses among them and attacks with the current one.
class SmartHumanoidWeaponController final : public engine::Component {
public:
    using WeaponRef = engine::Ref<Game::Weapons::Weapon>;
    using Archetype = Game::Weapons::WeaponArchetype;

    static void Describe(engine::Type<SmartHumanoidWeaponController>& type);

    void Init(engine::Ref<BaseNPC> npc);
    void DeInit();

    /// `attack` says whether its owner wants to.
    AttackState UpdateAttackState(bool attack) const;
    void Attack(engine::Ref<HitEntity> victim);
    /// Both attack the last victim again.
    void AttackWithWeapon() const;
    void InvokedAttack() const { AttackWithWeapon(); }
    void MeleeWeaponAttack(MeleeAttackState meleeState) const;

    /// Both pass over guns without ammunition.
    bool ActivateWeaponByType(Archetype archetype);
    bool HaveWeaponWithArchetype(Archetype archetype) const;
    bool CheckCurrentWeaponAmmoExist() const;
    void ChangeWeapon(WeaponRef weapon);
    void HideWeapon() const;
    void ShowWeapon() const;
    /// Refills an empty magazine at once.
    void CheckReloadOnWakeUp() const;

    WeaponRef CurrentWeapon() const { return currentWeapon; }
    /// Empty hands count as a melee weapon.
    Archetype CurrentArchetype() const;

    bool DebugLog = false;
    engine::Ref<engine::Speaker> WeaponAudio;
    /// Filled by the case.
    std::vector<WeaponRef> Weapons;

private:
    void OnEnable() override { CheckReloadOnWakeUp(); }
    void OnFrame() override;

    WeaponRef FirstUsable(Archetype archetype) const;
    void PutWeaponAway();
    void InstallHandlers();
    void PerformAttackEvent(WeaponRef weapon) const;
    void RechargeStartedEvent(WeaponRef weapon) const;

    engine::Ref<HitEntity> controllerOwner;
    engine::Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    WeaponRef currentWeapon;
    engine::Ref<HitEntity> lastVictim;
};

}  // namespace Game::Enemy
