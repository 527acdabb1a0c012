/*
 * Arms a walking machine with pooled weapons and fires them for whoever drives it. Init borrows a
 * launcher and two lasers, fixes them to the machine's mount points and hooks their events to this
 * component. OnFrame then polls the two fire buttons, takes an aim from the camera and starts the
 * attacks; the weapons answer through the events, where sound, shot effects, recharge and damage
 * are handled. DeInit gives the weapons back, and a null rangedWeapon1 marks the time when nothing
 * is mounted.
 */
#include "game/vehicles/mech/mech_gun_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/ui/picture.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/mech/drivable_mech.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/projectiles/homing_projectile.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

using namespace engine;

namespace Game::Mech {

using GlobalComponent::PoolManager;

DESCRIBE(MechGunController) {
    FIELDS(LimitedShotDirections, PermittedAngleForShooting, RangedWeaponPrefab, LauncherPrefab);
    STATE(rangedWeapon1, rangedWeapon2, rangeWeaponProjectile);
    METHODS(DirectionPermittedForShooting);
}

void MechGunController::OnCreate() { audioSource = Find<Speaker>(); }

void MechGunController::Init(DrivableMech& mech, Ref<HitEntity> /*driver*/) {
    currentMech = mech;
    // Must be set before any weapon gets its owner below: Driver() reads it and yields null while
    // it is unset.
    vehStatus = mech.GetVehicleStatus();
    RechargeIndicator = MechControlPanel::Instance()->ReloadIndicator;
    const auto pools = PoolManager::Instance();

    rangeWeaponProjectile = pools->GetFromPool<Weapons::RangeWeaponProjectile>(LauncherPrefab);
    // The launcher body sits at the origin of the launch point's parent, while its shots leave
    // from the point itself, which is handed over as Muzzle.
    rangeWeaponProjectile->Host().SetParent(mech.LauncherPoint1->Parent(), Keep::Local);
    rangeWeaponProjectile->Host().SetLocalPose(kZero, kNoRotation);
    rangeWeaponProjectile->Muzzle = mech.LauncherPoint1;
    rangeWeaponProjectile->Init();
    rangeWeaponProjectile->SetWeaponOwner(Driver());
    rangeWeaponProjectile->PerformAttackEvent = {this, &MechGunController::WeaponAttackEvent};

    for (auto [laser, point] :
         {std::pair{&rangedWeapon1, mech.LasergunPoint1}, std::pair{&rangedWeapon2, mech.LasergunPoint2}}) {
        *laser = pools->GetFromPool<Weapons::RangedWeapon>(RangedWeaponPrefab);
        Vehicle::Mount((*laser)->Host(), point);
        (*laser)->Init();
        (*laser)->SetWeaponOwner(Driver());
        (*laser)->InflictDamageEvent = {this, &MechGunController::InflictDamageEvent};
        (*laser)->SetScatterCalculateFromMuzzle();
    }
    // Only the first laser reports its attacks, so a pair fired together plays one attack sound
    // instead of two.
    rangedWeapon1->PerformAttackEvent = {this, &MechGunController::OverallWeaponAttackEvent};
}

void MechGunController::DeInit() {
    // Makes a repeated call, or one before Init, return at once.
    if (!rangedWeapon1) return;
    const auto pools = PoolManager::Instance();
    rangedWeapon1->DeInit();
    rangedWeapon2->DeInit();
    rangeWeaponProjectile->DeInit();
    // The exchange empties each field before the pool takes the weapon, so no field here still
    // refers to an object that the pool may hand to someone else.
    pools->ReturnToPool(std::exchange(rangedWeapon1, nullptr));
    pools->ReturnToPool(std::exchange(rangedWeapon2, nullptr));
    pools->ReturnToPool(std::exchange(rangeWeaponProjectile, nullptr));
    currentMech = nullptr;
}

// The gun is mounted before the player counts as the driver, so each shot asks anew.
Ref<HitEntity> MechGunController::Driver() const { return vehStatus ? vehStatus->GetVehicleDriver() : nullptr; }

void MechGunController::OnFrame() {
    if (!rangedWeapon1) return;
    if (Controls::GetButton(SecondWeaponShootStateName)) ShootFromRangeWeaponProjectile();
    if (Controls::GetButton(FirstWeaponShootStateName)) ShootFromRangedWeapons();
    if (RechargeIndicator) RechargeIndicator->SetFill(rangeWeaponProjectile->GetRechargeStatus());
}

void MechGunController::ShootFromRangeWeaponProjectile() {
    const auto& launcher = *rangeWeaponProjectile;
    const bool homing = launcher.Projectile && launcher.Projectile->Find<Weapons::HomingProjectile>();
    Vec3 direction;
    const CastResult aim = Character::TargetManager::Instance()->ShootFromCamera(
        Driver(), launcher.ScatterVector(), direction, launcher.AttackDistance, rangeWeaponProjectile, false);
    // A homing launch needs what the aim struck or where it ended; a plain shot needs only the
    // direction that ShootFromCamera filled in.
    if (homing) return HomingMissileLaunch(aim.HitEntity, aim.HitPosition);
    rangeWeaponProjectile->Attack(Driver(), direction);
}

void MechGunController::HomingMissileLaunch(Ref<HitEntity> target, Vec3 targetPosition) {
    // With no entity under the aim the missile flies to the fixed point instead of following a
    // target.
    if (target) return rangeWeaponProjectile->HomingAttack(Driver(), target);
    rangeWeaponProjectile->HomingAttack(Driver(), targetPosition);
}

void MechGunController::ShootFromRangedWeapons() {
    const auto targets = Character::TargetManager::Instance();
    std::array<Vec3, 2> directions;
    const std::array lasers{rangedWeapon1, rangedWeapon2};
    // Both aims are taken before either laser fires, so the first shot cannot influence where the
    // second one points.
    for (int i = 0; i < 2; ++i)
        targets->ShootFromCamera(Driver(), lasers[i]->ScatterVector(), directions[i], lasers[i]->AttackDistance,
                                 lasers[i], false);
    for (int i = 0; i < 2; ++i) {
        if (DirectionPermittedForShooting(directions[i])) lasers[i]->Attack(Driver(), directions[i]);
    }
}

// The machine's front is its root's back: its model faces the other way.
bool MechGunController::DirectionPermittedForShooting(Vec3 direction) const {
    // With the limit switched off, or no machine mounted, every direction passes.
    if (!LimitedShotDirections || !currentMech) return true;
    const Vec3 forward = currentMech->Host().Forward();
    const Vec3 way = Normalized(direction);
    // The sine used below cannot tell front from rear: a way straight along the root's forward
    // would also give 0 degrees. This test rejects it first, keeping only ways within about 78
    // degrees of the machine's front.
    if (Dot(forward, way) > -0.2f) return false;
    // The height part of the cross product measures sideways deviation. With the root facing (0,
    // 0, 1), a level way 20 degrees off the front is (0.34, 0, -0.94), which gives -20 degrees and
    // passes a limit of 25, while 30 degrees off fails. The clamp keeps a rounding error just past
    // 1 from turning the arcsine into NaN.
    const float angle = Degrees(std::asin(Clamp(Cross(way, forward).y, -1, 1)));
    return std::abs(angle) <= static_cast<float>(PermittedAngleForShooting);
}

// Bound to the launcher alone, so it reads the launcher field and ignores its argument. The
// recharge started here is what OnFrame shows on the indicator.
void MechGunController::WeaponAttackEvent(Ref<Weapons::Weapon> /*weapon*/) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(rangeWeaponProjectile->Host().Position(),
                                                         rangeWeaponProjectile->SoundAttack);
    Weapons::WeaponManager::Instance()->StartShootSFX(rangeWeaponProjectile->Host(), rangeWeaponProjectile->ShotSfx);
    rangeWeaponProjectile->RechargeCall();
}

void MechGunController::OverallWeaponAttackEvent(Ref<Weapons::Weapon> weapon) {
    if (weapon && audioSource) weapon->PlayAttackSound(audioSource);
}

void MechGunController::InflictDamageEvent(Ref<Weapons::Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                           Vec3 hitPosition, Vec3 hitVector, float defenceReduction) {
    // A shot that struck something without a hit entity does no damage. The amount comes from the
    // weapon that fired, and the owner is passed on as the one who caused it.
    if (weapon && victim)
        victim->OnHit(DamageType::Bullet, owner, weapon->Damage, hitPosition, hitVector, defenceReduction);
}

}  // namespace Game::Mech
