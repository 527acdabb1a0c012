/*
 * Decides whom a fighter attacks. Sightings and personal grudges fill three lists, and the search
 * goes through them in a fixed order: personal targets, then the main sight list, then the
 * secondary one. Each list is purged when its turn comes, and the first to yield a living
 * candidate ends the search, even if a later list holds someone closer. Distances are squared
 * throughout, including the range handed back to the caller.
 */
#include "engine/physics/collider.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Enemy {

namespace {

bool IsPlayerOrSeatedPlayer(Ref<HitEntity> entity) {
    const auto driver = entity.As<DriverStatus>();
    return driver ? driver->IsPlayer() : bool(entity.As<Character::Player>());
}

/// The vehicle of a driver who cannot be hit through it; anyone else is their own.
Ref<HitEntity> Exposed(Ref<HitEntity> entity) {
    const auto driver = entity.As<DriverStatus>();
    if (!driver || !driver->InArmoredVehicle()) return entity;
    return driver->FindInParents<Vehicle::DrivableVehicle>()->GetVehicleStatus();
}

}  // namespace

bool SmartHumanoidController::IsFriend(const HitEntity& entity) const {
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, entity.Faction) == Relations::Friendly;
}

// A maniac also attacks neutrals, sparing friends alone; anyone else needs an openly hostile
// relation.
bool SmartHumanoidController::AttacksOnSight(const HitEntity& entity) const {
    if (IsFCKingManiac) return !IsFriend(entity);
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, entity.Faction) == Relations::Hostile;
}

void SmartHumanoidController::AddPersonalTarget(Entity target) {
    if (!IsInited() || !target || IsFriend(*target)) return;
    // The personal list outlives sight: RemoveTarget does not touch it, so the grudge lasts until
    // the search purges it.
    AddOnce(personalTargets, target);
    AddTarget(target);
}

void SmartHumanoidController::AddTarget(Entity target, bool toSecondary) {
    // The IsUnder test keeps out entities that hang below the fighter's own root, so he cannot
    // pick himself.
    if (!IsInited() || !target || IsFriend(*target) || target->Host().IsUnder(*rootTransform)) return;
    AddOnce(toSecondary ? secondaryTargetInSightSensor : targetInSightSensor, target);
}

void SmartHumanoidController::RemoveTarget(Entity target, bool fromSightLine) {
    if (!IsInited() || (fromSightLine && target.As<Character::Player>())) return;
    // During RunOut the main list is left as it is. Otherwise the secondary list is tried only if
    // the main one did not hold the target.
    if (currentActionState != ActionState::RunOut && RemoveFirst(targetInSightSensor, target)) return;
    RemoveFirst(secondaryTargetInSightSensor, target);
}

Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& range) {
    range = kInfinity;
    for (Targets* source : {&personalTargets, &targetInSightSensor, &secondaryTargetInSightSensor}) {
        // A personal target may be neutral and is dropped only once friendly, while a sighted one
        // must still qualify for attack on sight. Empty references go first, as both tests
        // dereference.
        std::erase_if(*source, [&](const Entity& entity) {
            return !entity || (source == &personalTargets ? IsFriend(*entity) : !AttacksOnSight(*entity));
        });
        if (const Entity nearest = NearestOf(*source, range)) return Exposed(nearest);
    }
    if (DebugLog) Log::Info("{} has no target", rootTransform->Name());
    return nullptr;
}

// The candidates are taken by value because AddTarget below may append to the very list being
// searched, which would invalidate the loop's iterators.
Ref<HitEntity> SmartHumanoidController::NearestOf(Targets candidates, float& range) {
    Entity nearest;
    for (Entity candidate : candidates) {
        // A seated player is only disabled; a fallen one, like anyone in a pool, is inactive.
        if (!candidate->Live()) {
            if (!IsPlayerOrSeatedPlayer(candidate)) continue;
            candidate = Character::PlayerManager::Instance()->PlayerAsTarget();
            AddTarget(candidate);
        }
        if (!candidate || candidate->Dead) continue;
        // Squared ranges of 25, 9 and 9 select the third candidate, as a tie goes to the later
        // one, and leave range at 9, which is 3 units.
        if (const float squared = SquaredRangeTo(*candidate); squared <= range) {
            nearest = candidate;
            range = squared;
        }
    }
    return nearest;
}

float SmartHumanoidController::SquaredRangeTo(const HitEntity& entity) const {
    const Vec3 here = rootTransform->Position();
    // Measuring to the nearest point of the bounds makes a large target count from its edge and
    // not from its centre.
    const Vec3 there =
        entity.MainCollider ? entity.MainCollider->WorldBounds().Nearest(here) : entity.Host().Position();
    return LengthSquared(there - here);
}

}  // namespace Game::Enemy
