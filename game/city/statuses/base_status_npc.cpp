/*
 * Turns hits, collisions and sudden speed into alarms, damage, knockdowns and death for a pooled
 * character. A hard collision becomes a hit owned by the driver of the other vehicle and, if
 * survived, a call to OnCollisionSpecific. A slow update derives the speed from successive
 * positions and calls the same hook without a collision. Death runs the base handling, drops loot
 * and hands the object to the pool last.
 */
#include "game/city/statuses/base_status_npc.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/pickups/pick_up_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Enemy {

using GlobalComponent::PickUpManager;

namespace {

constexpr float AlarmShoutRange = 20;
constexpr float OnBackCollisionRelativeForceCouter = 2;
constexpr float OnBigDynamicCollisionForceCounter = 3;
constexpr float OnCollisionKnockingTreshold = 10;
constexpr float OnCollisionDamageCounter = 1;
constexpr float kFromBehindCosine = 0.2f;
/// Metres a second.
constexpr float MinVelocityToFall = 8;
// Seconds after enabling in which CheckSpeed cannot knock the character down. With checks 1 s
// apart the timer runs 2, 1, 0, so the third check is the first that can.
constexpr float CheckSpeedTime = 2;
constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;
constexpr float kHealthPackChance = 4.0f / 11;

// Null for a collider outside a drivable vehicle; the hit then has no owner and raises no alarm.
Ref<HitEntity> DriverOf(const Collider& collider) {
    const auto vehicle = collider.FindInParents<Vehicle::DrivableVehicle>();
    return vehicle ? vehicle->CurrentDriver : nullptr;
}

bool PlayerNeedsHealth() {
    const CharacterStat& health = *Character::PlayerManager::Hero().Health;
    return health.Current <= MinPlayerHealthProcentForHealthPack * health.Max;
}

}  // namespace

DESCRIBE(BaseStatusNPC) { STATE(BaseNPC); }

void BaseStatusNPC::OnCreate() {
    BaseNPC = Find<Enemy::BaseNPC>();
    isTransformer = bool(Find<Character::Transformer>());
}

void BaseStatusNPC::OnEnable() {
    checkSpeedTimer = CheckSpeedTime;
    // A reused object may wake far from where it was last measured, and the stale position would
    // read as a huge speed.
    lastPosition = Host().Position();
}

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber) { BaseNPC->OnAlarm(disturber); }

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // Goes out before the damage, so the alarm starts where the character was struck even if the
    // hit kills it.
    if (owner) EntityManager::Instance()->OverallAlarm(owner, this, Host().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

float BaseStatusNPC::ImpactOf(const Collision& collision) const {
    // Just the velocity along the contact normal counts, so a graze weighs little. An impact of 4
    // stays below the threshold of 10; against a BigDynamic object it is 12, and 24 if that also
    // comes from behind.
    float impact = std::abs(Dot(collision.relativeVelocity, collision.contacts.at(0).normal));
    if (collision.collider->Host().Layer() == Layers::Named("BigDynamic")) impact *= OnBigDynamicCollisionForceCounter;
    if (Dot(Host().Forward(), Normalized(collision.relativeVelocity)) > kFromBehindCosine)
        impact *= OnBackCollisionRelativeForceCouter;
    return impact;
}

void BaseStatusNPC::OnCollisionBegin(const Collision& collision) {
    const float impact = ImpactOf(collision);
    if (impact < OnCollisionKnockingTreshold) return;
    const Contact& contact = collision.contacts.at(0);
    OnHit(DamageType::Collision, DriverOf(*collision.collider), impact * OnCollisionDamageCounter, contact.point,
          Normalized(contact.normal));
    if (!Dead) OnCollisionSpecific(&collision);
}

void BaseStatusNPC::CheckSpeed() {
    const float seconds = slowUpdateProc.DeltaTime();
    // An average between two checks: 9 m in 1 s gives 9, which is above the limit of 8.
    const float speed = Length(Flat(Host().Position() - lastPosition)) / seconds;
    lastPosition = Host().Position();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= seconds;
    } else if (speed > MinVelocityToFall) {
        OnCollisionSpecific(nullptr);
    }
}

void BaseStatusNPC::OnDie() {
    // Keeps a second call from dropping loot and returning the object twice.
    if (Dead) return;
    // Whoever hears of the death may move the body to its pool.
    const Vec3 dropPosition = Host().Position() + Host().Right();
    HitEntity::OnDie();
    DropPickup(dropPosition);
    GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
}

void BaseStatusNPC::DropPickup(Vec3 position) {
    const auto pickUps = PickUpManager::Instance();
    // A player low on health rules out money and energy, even when the roll for a health pack
    // fails.
    if (PlayerNeedsHealth()) {
        if (Random().Chance(kHealthPackChance))
            pickUps->GenerateHealthPackOnPoint(position, PickUpManager::HealthPackType::Random);
    } else if (!Managers::GameManager::Instance()->IsTransformersGame) {
        pickUps->GenerateMoneyOnPoint(position);
    } else if (isTransformer) {
        pickUps->GenerateEnergyOnPoint(position);
    }
}

}  // namespace Game::Enemy
