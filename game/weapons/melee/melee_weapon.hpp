#pragma once

#include "game/character/damage/attack_state.hpp"
#include "game/weapons/weapon.hpp"

namespace Game::Character {
class Player;
}

namespace Game::Weapons {

class MeleeDamageTrigger;

/// Fists, blades and clubs. They hurt only through the trigger that a swing arms.
class MeleeWeapon final : public Weapon {
public:
    /// One swing.
    struct MeleeAnim {
        static void Describe(engine::Type<MeleeAnim>& type);

        MeleeAttackState AnimationState{};
        engine::Ref<MeleeDamageTrigger> DamageTrigger;
        /// Seconds.
        float AnimationLength = 0;
    };

    static void Describe(engine::Type<MeleeWeapon>& type);

    void Init() override;
    void DeInit() override { DamageTriggerActivator(false); }
    void Attack(engine::Ref<HitEntity> /*owner*/) override {}
    void Attack(engine::Ref<HitEntity> /*owner*/, engine::Vec3 /*direction*/) override {}
    void Attack(engine::Ref<HitEntity> /*owner*/, engine::Ref<HitEntity> /*victim*/) override {}

    /// A swing drawn at random; `Idle` during the attack delay, and `None` without swings.
    MeleeAttackState GetMeleeAttackState();
    /// Starts the swing of this `MeleeAttackState`.
    void MeleeAttack(int attackState);

    void InitUpgrades();
    /// Follows the player's attack speed, but only upwards.
    void UpdateStats(engine::Ref<Character::Player> wielder);
    void UpdateDelay(float attackSpeed);
    void SetDamage(float damage);
    void DamageTriggerActivator(bool activate);
    void HitAlarm() const;

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

private:
    static constexpr float AlarmRange = 5;
    /// The share of a swing that passes before it can hit.
    static constexpr float kWindUpShare = 0.2f;

    void OnStart() override;
    void OnDisable() override;
    static engine::Routine TriggerController(engine::Ref<MeleeDamageTrigger> trigger, float timer, bool status);

    float meleeWeaponPlayerAttackSpeed = 1;
    /// The designer's values, from `InitUpgrades` on.
    std::optional<float> baseDelay;
    std::vector<float> animationsLength;
    engine::Ref<Character::Player> player;
};

}  // namespace Game::Weapons
