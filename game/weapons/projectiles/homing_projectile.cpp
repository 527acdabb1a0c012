/*
 * Flies a projectile through phases. Launched with a place or a target, it goes to a first
 * waypoint and then to its goal; launched without, it is left to its throw and merely becomes
 * solid after a distance. `Begin` opens a phase by resetting the start and the distance flown,
 * from which `AdvanceTowards` works out each position. A contact sets off the explosion and ends
 * in `DeInit`, as does the time limit in the base class.
 */
#include "game/weapons/projectiles/homing_projectile.hpp"

#include "engine/physics/collider.hpp"
#include "game/weapons/explosions/explosion.hpp"
#include "game/weapons/whole_entity.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(HomingProjectile) { FIELDS(FirstPoint, Speed); }

void HomingProjectile::Init(Ref<HitEntity> owner, float /*explosionMaxDamage*/, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    BeginFlight(owner, kKeep, projectileDamage, damageType, damageReduction);
    SetSolid(false);
    Begin(Phase::Thrown);
}

void HomingProjectile::Init(Vec3 position, Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    BeginFlight(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    SetSolid(false);
    Begin(Phase::ToFirstPoint);
    // Needs the `startPosition` that `Begin` has just stored. The waypoint is fixed in the world
    // here, so later turns of the projectile do not move it.
    currentTargetPos = startPosition + Host().DirectionToWorld(FirstPoint);
    endPosition = position;
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> owner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    // The target must exist. Its position now is just a first goal, which `FlyToTarget` renews at
    // each step while the target is active.
    currentTarget = WholeEntity(target);
    Init(currentTarget->Host().Position(), owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
}

void HomingProjectile::Begin(Phase next) {
    phase = next;
    startPosition = Host().Position();
    homingStep = 0;
}

void HomingProjectile::OnStep() {
    if (phase == Phase::Thrown && Distance(Host().Position(), startPosition) >= kClearOfLauncherMetres) SetSolid(true);
    // The phase is tested afresh on the next line, so the step that reaches the waypoint also
    // begins the flight to the target.
    if (phase == Phase::ToFirstPoint) FlyToFirstPoint();
    if (phase == Phase::ToTarget) FlyToTarget();
    Projectile::OnStep();
}

void HomingProjectile::FlyToFirstPoint() {
    if (AdvanceTowards(currentTargetPos) > kAtFirstPointMetres) return;
    Begin(Phase::ToTarget);
    SetSolid(true);
}

void HomingProjectile::FlyToTarget() {
    // A target that went back to its pool lies at the world's origin, so its last place serves instead.
    if (currentTarget && !currentTarget->Host().ActiveInScene()) currentTarget = nullptr;
    if (currentTarget) endPosition = currentTarget->Host().Position() + currentTarget->NPCShootVectorOffset();
    // At the last known place, with no target left, steering stops and the projectile waits for a
    // contact or the time limit.
    if (AdvanceTowards(endPosition) <= kAtEndMetres && !currentTarget) phase = Phase::Adrift;
}

float HomingProjectile::AdvanceTowards(Vec3 goal) {
    homingStep += Time::Delta() * Speed;
    Host().SetPosition(Approach(startPosition, goal, homingStep));
    Host().Face(goal);
    return Distance(Host().Position(), goal);
}

void HomingProjectile::SetSolid(bool solid) { Find<SphereCollider>()->SetEnabled(solid); }

void HomingProjectile::OnCollisionBegin(const Collision& collision) {
    HurtTouched(collision, DamageType::Explosion, 0);
    onHit();
}

void HomingProjectile::onHit() {
    TakeExplosion(Host().Position())->Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

void HomingProjectile::DeInit() {
    SetSolid(false);
    phase = Phase::Adrift;
    // Launching at a place does not reset the target, so one left here would draw the next flight
    // after it.
    currentTarget = nullptr;
    Projectile::DeInit();
}

}  // namespace Game::Weapons
