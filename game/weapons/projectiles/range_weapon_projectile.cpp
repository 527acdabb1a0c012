/*
 * Fires pooled projectiles from the muzzle, as launches that inherit the vehicle's velocity or as
 * homing shots at a point or a target. Each attack passes PrepareAttack first, so a refused one
 * spends no shot and takes nothing from the pool. An attack at the crosshair casts a ray before it
 * launches: a very near hit is settled at once, anything else flies. Attacks that fire end by
 * raising the alarm.
 */
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

#include "engine/physics/body.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/explosions/explosion.hpp"
#include "game/weapons/projectiles/homing_projectile.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(RangeWeaponProjectile) { FIELDS(Projectile, ProjectileSpeedRate, CurveRate, BaseRigidbody); }

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner) {
    if (!PrepareAttack()) return;
    const auto aiming = Character::TargetManager::Instance();
    Vec3 direction;
    const CastResult result = aiming->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
    if (result.RayLength < MinDistanceForShoot) {
        HitPointBlank(owner, result);
    } else {
        // With no object hit there is no point to aim for, so one 100 metres out along the aim
        // stands in and the path from the muzzle still converges on the crosshair.
        const Vec3 openPoint = aiming->GetCameraScreenPointToRay().origin + direction * kOpenAimMetres;
        const Vec3 way = (result.TargetObject ? result.HitPosition : openPoint) - Muzzle->Position();
        // A hit that lies behind the muzzle would send the shot backwards. With the muzzle facing
        // (0, 0, 1) and a way of (0.5, 0, -2) the dot product is -2, so the aim direction is used
        // instead.
        Launch(owner, Dot(way, Muzzle->Forward()) < 0 ? direction : way);
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner, Vec3 direction) {
    if (!PrepareAttack()) return;
    Launch(owner, direction);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Vec3 position) {
    if (!PrepareAttack()) return;
    TakeProjectile()->Find<HomingProjectile>()->Init(position, owner, Weapons::Projectile::kKeep, Damage,
                                                     WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target) {
    // The owner is ruled out before PrepareAttack runs, so targeting oneself costs no ammunition.
    if (target == owner || !PrepareAttack()) return;
    TakeProjectile()->Find<HomingProjectile>()->Init(target, owner, Weapons::Projectile::kKeep, Damage,
                                                     WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, target);
}

Ref<Object> RangeWeaponProjectile::TakeProjectile() const {
    return GlobalComponent::PoolManager::Instance()->GetFromPool(Projectile, Muzzle->Position(), Muzzle->Rotation());
}

void RangeWeaponProjectile::Launch(Ref<HitEntity> owner, Vec3 direction) {
    const auto projectile = TakeProjectile()->Find<Weapons::Projectile>();
    const Vec3 inherited = BaseRigidbody ? BaseRigidbody->Velocity() : kZero;
    // Only the direction is normalised, so a curve also adds speed: a level shot with a CurveRate
    // of 0.5 at 50 gets 50 forward and 25 up, about 56 metres a second.
    projectile->Find<Body>()->SetVelocity((Normalized(direction) + kUp * CurveRate) * ProjectileSpeedRate + inherited);
    // The explosion keeps the projectile's own damage, while the weapon's Damage replaces what it
    // deals on touch.
    projectile->Init(owner, Weapons::Projectile::kKeep, Damage, WeaponDamageType, DefenceIgnorence);
    // A pooled projectile may still hold the list of an earlier launch, so it is overwritten even
    // by an empty one.
    projectile->SetIgnoredGameObjects(ignoredGameObjects);
}

// Reads the figures from the prefab itself, so no projectile has to leave the pool. The explosion
// does come from the pool, and its Init sets it off.
void RangeWeaponProjectile::HitPointBlank(Ref<HitEntity> owner, const CastResult& result) const {
    const auto kind = Projectile->Find<Weapons::Projectile>();
    if (result.HitEntity) {
        result.HitEntity->OnHit(kind->HitDamageType, WeaponOwner(), kind->ProjectileDamage, result.HitPosition,
                                result.HitVector, 0);
    }
    kind->TakeExplosion(result.HitPosition)
        ->Init(owner, kind->ExplosionDamage, kind->ExplosionRange, kind->ExplosionForce);
}

}  // namespace Game::Weapons
