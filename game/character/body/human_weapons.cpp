/*
 * Passes attack orders to the weapon holder and reports what the weapon in hand allows.
 * UpdateAttackState builds its answer anew from the current weapon, with FillMeleeAttack
 * completing it when that isn't a gun. The answer is a reference to a member, so the next call
 * overwrites it. Only GetWeaponType and CheckReloadOnWakeUp allow for a body without a weapon
 * holder.
 */
#include "game/character/body/human.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;
using namespace Game::Weapons;

namespace Game::Character {

void Human::Attack() { weaponController->Attack(); }
void Human::Attack(Ref<HitEntity> victim) { weaponController->Attack(victim); }
void Human::Attack(Vec3 direction) { weaponController->Attack(direction); }
void Human::AttackWithWeapon() { weaponController->AttackWithWeapon(); }
void Human::Aim(bool status) { status ? weaponController->Aim() : weaponController->Hold(); }
bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) { return weaponController->ActivateWeaponByType(archetype); }

WeaponArchetype Human::GetWeaponType() const {
    return weaponController && weaponController->currentWeapon ? weaponController->currentWeapon->Archetype
                                                               : WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    const auto gun = weaponController->currentWeapon.As<RangedWeapon>();
    return gun ? gun->RangedWeaponType : RangedWeaponType::None;
}

bool Human::CheckWeaponAmmoExist() const {
    const auto gun = weaponController->currentWeapon.As<RangedWeapon>();
    // A weapon that isn't a gun needs no ammunition and counts as supplied.
    return !gun || gun->AmmoCount() > 0;
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

AttackState& Human::UpdateAttackState(bool attack) {
    // Aim and CanAttack aren't listed, so they fall back to their defaults and nothing is left
    // over from the last step.
    attackState = {MeleeAttackState::None, RangedAttackState::None, GetRangedWeaponType(), MeleeWeaponType::Hand};
    if (!attack) return attackState;
    if (const auto gun = weaponController->currentWeapon.As<RangedWeapon>()) {
        // A gun is aimed even when its state doesn't let it fire.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else {
        FillMeleeAttack();
    }
    return attackState;
}

void Human::FillMeleeAttack() {
    const auto weapon = weaponController->currentWeapon.As<MeleeWeapon>();
    if (!weapon) return;
    attackState.MeleeWeaponType = weapon->MeleeType;
    // On cooldown the weapon stays raised, but CanAttack keeps its default.
    if (weapon->IsOnCooldown()) {
        attackState.MeleeAttackState = MeleeAttackState::Idle;
        attackState.Aim = true;
        return;
    }
    const MeleeAttackState blow = attackState.MeleeAttackState = weapon->GetMeleeAttackState();
    // None and Idle from the weapon lower it again, unlike the Idle of a cooldown.
    attackState.Aim = attackState.CanAttack = blow != MeleeAttackState::None && blow != MeleeAttackState::Idle;
}

}  // namespace Game::Character
