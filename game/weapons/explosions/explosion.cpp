/*
 * Turns one call of Init into a complete blast: sound and picture, then damage and pushes, then
 * the return to the pool. Init gathers the colliders in range and hands them one by one to Affect,
 * which works out an Impact from the distance and picks a reaction by the kind of target. Living
 * targets and vehicles go through HurtEntity and Throw, loose bodies straight to PushBody. The
 * helpers read range, force, damage and initiator from the members, so these must be set before
 * the loop starts.
 */
#include "game/weapons/explosions/explosion.hpp"

#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/ragdolls/ragdoll_mark.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/props/pseudo_dynamic_object.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/weapons/explosions/explosion_sfx.hpp"
#include "game/weapons/whole_entity.hpp"

using namespace engine;

namespace Game::Effects {
namespace {

/// The least upward share of the push on a vehicle; the most is 1.
constexpr float kLeastVehicleLift = 0.3f;

// A missing manager, player or transformer counts as not transforming, so the blast goes ahead.
bool PlayerIsTransforming() {
    const auto players = Character::PlayerManager::Instance();
    return players && players->Player && players->Player->Transformer && players->Player->Transformer->transformating;
}

}  // namespace

REGISTER_TYPE(Effect);

DESCRIBE(Explosion) {
    FIELDS(AffectedLayerMask, ExplosionBlockerLayerMask, ExplosionFxPrefab, ExplosionRange, MaxDamage, DamageType,
           ChangeHumanOnRagdoll, MaxForce, ForceMultipliers);
}

// While the hero changes form such a blast does nothing, but it goes back to its pool all the same.
void Explosion::Init(Ref<HitEntity> initiator, const Objects& ignored) {
    if (PlayerIsTransforming()) {
        GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
        return;
    }
    Init(initiator, MaxDamage, ExplosionRange, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float range, float force, const Objects& ignored) {
    // Must come before the call, because ImpactOn reads the member while the blast runs.
    MaxForce = force;
    Init(initiator, maxDamage, range, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float range, const Objects& ignored) {
    explosionInitiator = initiator;
    MaxDamage = maxDamage;
    ExplosionRange = range;
    // The instance is reused, and names left from its last blast would spare those targets now.
    explodedEntities.clear();
    ExplosionSFX::Instance()->Emit(Host().Position(), ExplosionFxPrefab);
    for (const auto& collider : Physics::InSphere(Host().Position(), ExplosionRange, AffectedLayerMask)) {
        // An earlier hit may have sent it to its pool.
        if (collider && collider->Live() && !Contains(ignored, Ref<Object>(collider->Host()))) Affect(*collider);
    }
    GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
}

// Distance runs to the nearest point of the collider's bounds, so a large target is judged by its
// near side and not by its middle. With a range of 10 and a distance of 4 the share is 0.6: 100
// damage becomes 60 and a force of 1000 becomes 600.
Explosion::Impact Explosion::ImpactOn(const Collider& collider) const {
    const Vec3 center = Host().Position();
    const Vec3 nearest = collider.WorldBounds().Nearest(center);
    const float share = 1 - Fraction(0, ExplosionRange, Distance(center, nearest));
    return {nearest, Normalized(nearest - center), MaxForce * share, MaxDamage * share};
}

bool Explosion::IsSheltered(const Impact& impact) const {
    return Physics::CastLine(Host().Position(), impact.position, ExplosionBlockerLayerMask).has_value();
}

// The first kind that matches decides: a prop is only pushed, even if a HitEntity could be found
// too.
void Explosion::Affect(const Collider& collider) {
    const Impact impact = ImpactOn(collider);
    if (const auto prop = collider.Find<PseudoDynamicObject>()) {
        if (!IsSheltered(impact)) prop->ReplaceOnDynamic(impact.direction * impact.force * ForceMultipliers.PDO, kZero);
    } else if (const auto entity = collider.Find<HitEntity>()) {
        HurtEntity(Weapons::WholeEntity(entity), impact);
    } else if (collider.Find<Enemy::RagdollMark>()) {
        PushBody(collider.Find<Body>(), impact, impact.direction * impact.force * ForceMultipliers.ragdoll);
    }
}

// An entity with several colliders in range is hurt once, by the first collider that is not
// sheltered. A sheltered collider is not recorded, so another part of the same entity can still
// take the hit.
void Explosion::HurtEntity(Ref<HitEntity> entity, const Impact& impact) {
    if (!entity || !entity->Enabled() || Contains(explodedEntities, entity) || IsSheltered(impact)) return;
    if (entity.As<Character::Player>() && (!explosionInitiator || explosionInitiator == entity)) return;
    explodedEntities.push_back(entity);
    entity->OnHit(DamageType, explosionInitiator, impact.damage, impact.position, impact.direction, 0);
    // The entity is tested again because OnHit may have removed it.
    if (ChangeHumanOnRagdoll && entity) Throw(*entity, impact);
}

void Explosion::Throw(HitEntity& entity, const Impact& impact) const {
    const Vec3 push = impact.direction * impact.force;
    if (auto* human = dynamic_cast<Character::Human*>(&entity)) {
        // The added kUp gives a small upward part that does not depend on distance or force.
        if (!human->Dead && !human->RDExpInvul())
            human->ReplaceOnRagdoll(true, push * ForceMultipliers.human + kUp, false);
    } else if (auto* person = dynamic_cast<Enemy::HumanoidStatusNPC*>(&entity)) {
        if (!person->Dead && person->Ragdollable) person->ReplaceOnRagdoll(true, push * ForceMultipliers.human + kUp);
    } else if (dynamic_cast<Enemy::RagdollStatus*>(&entity)) {
        PushBody(entity.Find<Body>(), impact, push * ForceMultipliers.ragdoll);
    } else if (const auto* status = dynamic_cast<Vehicle::VehicleStatus*>(&entity)) {
        const auto vehicle = status->rootDrivableVehicle;
        const bool heavy = bool(vehicle.As<Vehicle::DrivableTank>());
        // With an impact force of 600 and the default multipliers a car gets 1200 and a tank 180.
        if (vehicle)
            ThrowVehicle(vehicle->MainRigidbody(), heavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car, impact);
    }
}

void Explosion::ThrowVehicle(Ref<Body> body, float multiplier, const Impact& impact) const {
    const float strength = impact.force * multiplier;
    const Vec3 lift = kUp * Random().Between(kLeastVehicleLift, 1.0f);
    // The axis is level and at right angles to the push; its sign turns with the push's vertical
    // part. A push straight up gives a zero axis and so no spin. The torque is scaled by mass but
    // the force is not, so a heavy vehicle still turns while it flies less far.
    const Vec3 axis = Cross(impact.direction, kUp) * (impact.direction.y < 0 ? 1.0f : -1.0f);
    PushBody(body, impact, (impact.direction + lift) * strength, axis * strength * body->Mass);
}

void Explosion::PushBody(Ref<Body> body, const Impact& impact, Vec3 force, Vec3 torque) const {
    // For bodies with a RagdollMark this is the only shelter test; those that come through
    // HurtEntity have already passed one.
    if (!body || body->Mass < MinMassToBeExploded || IsSheltered(impact)) return;
    body->AddForce(force, Push::Impulse);
    if (torque != kZero) body->AddTorque(torque, Push::Impulse);
}

}  // namespace Game::Effects
