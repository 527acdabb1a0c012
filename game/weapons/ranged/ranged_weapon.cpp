/*
 * Sets a gun up, ties it to its owner's ammunition and decides whether it may fire. OnStart
 * prepares the muzzle and the scatter, Init finds the owner and loads, and DeInit unloads.
 * PrepareAttack is the gate to a shot: it asks GetRangedAttackState, which may start a reload as a
 * side effect, and spends ammunition only if the answer is Shoot.
 */
#include "game/weapons/ranged/ranged_weapon.hpp"

#include "engine/audio/sound.hpp"
#include "game/character/player/player.hpp"
#include "game/weapons/ammo/ammo_manager.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(RangedWeapon) {
    FIELDS(RangedWeaponType, BigGun, ShotSfx, Tracer, RechargeSound, ShotgunBulletsCount, RechargeDelay, ScatterAngle,
           FireKickPower, IsFiniteAmmo, ShootAlarmRange, Muzzle, IgnoreMuzzleDirection, RangedFireDistanceNPC,
           AmmoCartridgeCapacity, AmmoOutOfCartridgeCount, EnergyCost);
    STATE(IsRecharging, AmmoContainer, LastHitDirectionVector, LastHitPosition, scatterCalculateFromMuzzle);
    PROPERTIES(AmmoInCartridgeCount);
    GETTERS(AmmoCount, AmmoCountText);
}

void RangedWeapon::OnStart() {
    // Must precede the base OnStart, which reads the archetype to choose a default attack
    // distance.
    Archetype = WeaponArchetype::Ranged;
    Weapon::OnStart();
    // The tangent gives the radius at a distance of one, which suits an offset to a unit
    // direction: 5 degrees make about 0.087.
    maxScatterRadius = std::tan(Radians(ScatterAngle));
    if (DebugLog) Log::Info("maxScatterRadius {}", maxScatterRadius);
    if (!Muzzle) Muzzle = Host().FindChild(MuzzleName);
    if (!Muzzle) Log::Error("Can't find Muzzle");
    if (WeaponObjects.empty()) WeaponObjects = {Host()};
}

void RangedWeapon::Init() {
    Weapon::Init();
    // Stays null for any other owner, and the rest of the class takes that as the sign to use
    // neither stamina nor the shared container.
    player = WeaponOwner().As<Character::Player>();
    AmmoContainer = player ? AmmoManager::Instance()->GetContainer(AmmoType) : nullptr;
    if (IsCartridgeEmpty()) RechargeFinish();
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent = {};
    RechargeStartedEvent = {};
    Discharge();
}

RangedAttackState RangedWeapon::GetRangedAttackState() {
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;
    CheckRecharge();
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    // The cooldown starts before the events go out, so a handler that asks for the state again
    // does not get a second shot.
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(this);
    return true;
}

void RangedWeapon::OnFrame() {
    // A reload is left out because RechargeStart has shown the model, and it must stay visible
    // until the reload ends.
    if (BigGun && !IsRecharging) ShowModel(Time::Now() - LastGetStateTime <= TimeToDisableBigGunModel);
}

void RangedWeapon::ShowModel(bool shown) const {
    for (const auto& part : WeaponObjects) part->SetActive(shown);
}

DESCRIBE(FireEyes) { FIELDS(SecondMuzzle); }

}  // namespace Game::Weapons
