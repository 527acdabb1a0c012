/*
 * Arms a flying machine with two pooled weapons and fires them along a limited aim. Arm mounts the
 * weapons and hooks up their events, and DeInit hands them back, so shooting and the reload
 * display belong between these two calls. Both shots go through ShootWithLimits, which bends the
 * camera's aim towards the nose. The weapons report back through events: a minigun hit becomes
 * damage, an attack plays its sound, and a launcher attack also moves on to the next pod.
 */
#include "game/vehicles/craft/craft_gun.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/ui/picture.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

using namespace engine;

namespace Game::Vehicle {

using GlobalComponent::PoolManager;

DESCRIBE(CraftGun) {
    FIELDS(MinigunPrefab, LauncherPrefab);
    STATE(currentLauncherPointIndex, minigunInstance, launcherInstance);
    GETTERS(CurrentLauncherPointIndex);
}

void CraftGun::OnCreate() { audioSource = Find<Speaker>(); }

namespace {

// Places a pooled weapon on `point`, which becomes both its parent and its muzzle, so the weapon
// moves with the machine and shoots from there.
template <class T>
Ref<T> TakeWeapon(Ref<Object> prefab, Ref<Object> point, Ref<HitEntity> driver) {
    const auto weapon = PoolManager::Instance()->GetFromPool<T>(prefab, point->Position(), point->Rotation());
    weapon->Host().SetParent(point);
    weapon->Muzzle = point;
    weapon->Init();
    weapon->SetWeaponOwner(driver);
    weapon->SetScatterCalculateFromMuzzle();
    return weapon;
}

}  // namespace

// `rocketPoints` needs at least one entry, because the launcher is mounted on the first. Each call
// starts again from that pod.
void CraftGun::Arm(DrivableVehicle& craft, Ref<Object> minigunPoint, std::vector<Ref<Object>> rocketPoints,
                   Ref<HitEntity> driver, bool rocketsFirst) {
    currentCraft = craft;
    launcherPoints = std::move(rocketPoints);
    currentLauncherPointIndex = 0;
    vehStatus = craft.GetVehicleStatus();

    minigunInstance = TakeWeapon<Weapons::RangedWeapon>(MinigunPrefab, minigunPoint, driver);
    minigunInstance->InflictDamageEvent = {this, &CraftGun::InflictDamageEvent};
    minigunInstance->PerformAttackEvent = {this, &CraftGun::OverallWeaponAttackEvent};

    launcherInstance = TakeWeapon<Weapons::RangeWeaponProjectile>(LauncherPrefab, launcherPoints.front(), driver);
    // `rocketsFirst` decides whether the pod index moves on before or after the attack sound is
    // played.
    launcherInstance->PerformAttackEvent = {this, "rockets", [this, rocketsFirst](Ref<Weapons::Weapon> weapon) {
                                                if (rocketsFirst) LauncherAttackEvent(weapon);
                                                OverallWeaponAttackEvent(weapon);
                                                if (!rocketsFirst) LauncherAttackEvent(weapon);
                                            }};
}

void CraftGun::DeInit() {
    const auto pools = PoolManager::Instance();
    if (minigunInstance) minigunInstance->DeInit();
    if (launcherInstance) launcherInstance->DeInit();
    // Each weapon is shut down before it goes back to its pool. The exchange leaves null behind,
    // so a repeated DeInit skips the weapons.
    pools->ReturnToPool(std::exchange(minigunInstance, nullptr));
    pools->ReturnToPool(std::exchange(launcherInstance, nullptr));
    currentCraft = nullptr;
    vehStatus = nullptr;
}

// Keeps the first indicator it is given and ignores later ones. Without an indicator the launcher
// isn't touched; with one, it must be mounted.
void CraftGun::ShowReload(Ref<Picture> indicator) {
    if (!shootIndicator) shootIndicator = indicator;
    if (shootIndicator) shootIndicator->SetFill(launcherInstance->GetRechargeStatus());
}

void CraftGun::ShootMinigun() { ShootWithLimits(*minigunInstance, MinigunXMaxAngle, MinigunYMaxAngle); }

void CraftGun::ShootLauncher() {
    // The muzzle is set before each shot, because LauncherAttackEvent changes only the index.
    launcherInstance->Muzzle = launcherPoints.at(currentLauncherPointIndex);
    ShootWithLimits(*launcherInstance, LauncherXMaxAngle, LauncherYMaxAngle);
}

void CraftGun::ShootWithLimits(Weapons::RangedWeapon& weapon, float xLimit, float yLimit) {
    Vec3 direction;
    const CastResult aim = Character::TargetManager::Instance()->ShootFromCamera(
        weapon.WeaponOwner(), weapon.ScatterVector(), direction, weapon.AttackDistance, weapon, false);
    const Object& craft = currentCraft->Host();
    Vec3 local = craft.DirectionToLocal(aim.HitPosition - weapon.Muzzle->Position());
    // The limits cut metres, not angles, so a far target is held closer to the nose than a near
    // one. For the minigun, (60, -80, -100) becomes (45, -70, 100): the absolute z turns an aim
    // behind the machine to the front.
    local = {Clamp(local.x, -xLimit, xLimit), Clamp(local.y, -yLimit, yLimit), std::abs(local.z)};
    weapon.Attack(vehStatus->GetVehicleDriver(), craft.DirectionToWorld(local));
}

void CraftGun::InflictDamageEvent(Ref<Weapons::Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim,
                                  Vec3 hitPosition, Vec3 hitVector, float defenceReduction) {
    if (weapon && victim)
        victim->OnHit(DamageType::Bullet, owner, weapon->Damage, hitPosition, hitVector, defenceReduction);
}

void CraftGun::OverallWeaponAttackEvent(Ref<Weapons::Weapon> weapon) {
    if (audioSource && weapon) weapon->PlayAttackSound(audioSource);
}

void CraftGun::LauncherAttackEvent(Ref<Weapons::Weapon> /*weapon*/) {
    // Wraps round to the first pod: three points give 0, 1, 2, 0.
    if (++currentLauncherPointIndex >= Count(launcherPoints)) currentLauncherPointIndex = 0;
}

}  // namespace Game::Vehicle
