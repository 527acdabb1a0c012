/*
 * Carries an attack from request to effect. The Attack overloads only store what is wanted;
 * AttackWithWeapon, called from the shooting animation, passes it to the weapon in hand. The
 * weapon answers through its events: OnPerformAttack adds sound, muzzle effect and camera kick,
 * and OnInflictDamage passes the damage to the victim. Melee swings skip the stored request and go
 * through MeleeWeaponAttack.
 */
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/effects/turn_effects.hpp"
#include "game/character/player/player.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Weapons {

void WeaponController::Attack() {
    // The whole record is replaced, so no victim or direction from an earlier request remains.
    // With empty hands the old request stays.
    if (currentWeapon) attackTargetParameters = {AttackMethod::Attack, {}, {}};
}

void WeaponController::Attack(Vec3 direction) {
    if (currentWeapon) attackTargetParameters = {AttackMethod::AttackByDirection, {}, direction};
}

void WeaponController::Attack(Ref<HitEntity> victim) {
    if (currentWeapon) attackTargetParameters = {AttackMethod::AttackEntity, victim, {}};
}

void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: return currentWeapon->Attack(Owner);
        case AttackMethod::AttackByDirection: return currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity: return currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        // Reached when no request has been made since Initialization.
        case AttackMethod::None: return Log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    if (const auto melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void WeaponController::OnInflictDamage(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vec3 hitPos,
                                       Vec3 hitVector, float defenceReduction) {
    // The player's stat raises melee damage only: with a damage of 20 and a multiplier of 1.5 a
    // blade deals 30, a gun 20.
    const float multiplier = player && weapon->Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim->OnHit(weapon->WeaponDamageType, owner, weapon->Damage * multiplier, hitPos, hitVector, defenceReduction);
}

void WeaponController::OnPerformAttack(Ref<Weapon> weapon) {
    weapon->PlayAttackSound(AudioSource);
    const auto gun = weapon.As<RangedWeapon>();
    if (!gun) return;
    // Without a manager or a muzzle only the flash is skipped; the kick still follows.
    if (const auto effects = WeaponManager::Instance(); effects && gun->Muzzle)
        effects->StartShootSFX(gun->Muzzle, gun->ShotSfx);
    MakeShotFireKick(gun->FireKickPower);
}

void WeaponController::MakeShotFireKick(float kickPower) const {
    const auto effects = Character::CameraEffects::EffectManager::Instance();
    // Only the player's shots may shake the camera.
    if (!effects || !Owner.As<Character::Player>()) return;
    const auto kick = effects->Create<Character::CameraEffects::FireKick>();
    kick->KickAngle = kickPower;
    kick->Play();
}

}  // namespace Game::Weapons
