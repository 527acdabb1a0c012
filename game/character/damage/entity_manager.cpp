/*
 * Tracks registered entities, killed ones, players and living ragdolls, and acts on deaths and
 * alarms. `Register` enters an entity and `OnDeath` moves it to the killed, rewarding the player's
 * kills on the way. A general alarm passes a wait kept per disturber, then reaches nearby
 * characters through the same radius search that the pool clean-up uses. The lists hold references
 * that can become null, so lookups by position check for that before use.
 */
#include "game/character/damage/entity_manager.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;
using namespace Game;
using Enemy::BaseStatusNPC;
using Enemy::RagdollStatus;
using GlobalComponent::PoolManager;

namespace {

constexpr float kRagdollEndSeconds = 0.2f;

// Drops references that have become null, then adds the entity unless it is present, so the list
// holds no duplicates.
void Enter(std::vector<Ref<HitEntity>>& set, Ref<HitEntity> entity) {
    std::erase(set, nullptr);
    AddOnce(set, entity);
}

bool AreFriends(const HitEntity& one, const HitEntity& other) {
    return FactionsManager::Instance()->GetRelations(one.Faction, other.Faction) == Relations::Friendly;
}

bool HeedsEveryAlarm(const BaseStatusNPC& npc) {
    return npc.Faction == Faction::Police ||
           npc.BaseNPC->SpecificNpcLinks->SmartActionType == Enemy::ActionType::Coward;
}

// Takes the reference by value, as the coroutine goes on after the call that started it has
// returned.
Routine EndRagdollSoon(Ref<RagdollStatus> ragdoll) {
    co_await Seconds(kRagdollEndSeconds);
    ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}  // namespace

void EntityManager::Register(Entity entity) {
    Enter(enemies, entity);
    // A reused or resurrected entity must not still count as killed.
    RemoveFirst(killedEntities, entity);
}

void EntityManager::RegisterPlayer(Entity entity) { Enter(players, entity); }
void EntityManager::RegisterLivingRagdoll(Entity ragdoll) { Enter(livingRagdolls, ragdoll); }
void EntityManager::UnregisterRagdoll(Entity ragdoll) { RemoveFirst(livingRagdolls, ragdoll); }

Ref<HitEntity> EntityManager::Player() const {
    for (const Entity& player : players) {
        if (const auto human = player.As<Character::Human>(); human && !human->Remote) return player;
    }
    return nullptr;
}

void EntityManager::OnDeath(Entity entity) {
    const Entity killer = entity->LastHitOwner;
    if (killer.As<Character::Player>() && killer == Character::PlayerInteractionsManager::CurrentPlayer()) {
        // A friendly victim earns no experience but is still announced. Listeners run before the
        // entity moves between the lists below.
        if (!AreFriends(*killer, *entity))
            Character::Stats::LevelManager::Instance()->AddExperience(ToInt(entity->ExperienceForAKill), true);
        PlayerKillEvent(entity);
    }
    Enter(killedEntities, entity);
    RemoveFirst(enemies, entity);
}

void EntityManager::SingleAlarm(Entity disturber, Entity victim) {
    if (const auto npc = victim.As<BaseStatusNPC>(); npc && disturber) npc->OnStatusAlarm(disturber);
}

void EntityManager::OverallAlarm(Entity disturber, Entity victim, Vec3 position, float range) {
    if (!disturber || !MayAlarm(disturber)) return;
    for (const Entity& npc : FindAllClosestNPCs(position, range, true)) {
        if (npc == disturber) continue;
        // Police and cowards react whoever the victim is; others only if they are friendly to one.
        if (HeedsEveryAlarm(*npc.As<BaseStatusNPC>())) SingleAlarm(disturber, npc);
        if (victim && npc != victim && AreFriends(*npc, *victim)) SingleAlarm(disturber, npc);
    }
    // Starts the wait even if nobody was in reach.
    overallCallers[disturber] = Time::Now();
}

// After an alarm at 10 s, one at 11.5 s is refused and one at 12 s passes. A refusal leaves the
// stored time alone, so repeated tries do not lengthen the wait.
bool EntityManager::MayAlarm(Entity disturber) {
    if (const auto last = overallCallers.find(disturber); last != overallCallers.end())
        return Time::Now() - last->second >= CallOverallReloadTime;
    // Reached only by a disturber without an entry, so callbacks do not pile up while it has one.
    // Erasing the entry lets a reused object start without its former wait.
    PoolManager::Instance()->AddBeforeReturnEvent(
        disturber, {disturber, "forget alarm", [this, disturber](Ref<Object>) { overallCallers.erase(disturber); }});
    return true;
}

// Despite the name, the result is not sorted by distance.
std::vector<Ref<HitEntity>> EntityManager::FindAllClosestNPCs(Vec3 position, float radius,
                                                              bool onPlayerSignlineOnly) const {
    std::vector<Entity> found = ActiveWithin(position, radius);
    std::erase_if(found, [&](const Entity& entity) {
        if (!entity.As<BaseStatusNPC>() || entity->Faction == Faction::Player) return true;
        return onPlayerSignlineOnly && !Character::PlayerManager::Instance()->OnPlayerSignline(*entity, radius);
    });
    return found;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    const auto pools = PoolManager::Instance();
    // Walks a copy, so a return to the pool may change the registry meanwhile.
    for (const Entity& entity : ActiveWithin(point, radius)) {
        if (entity.As<BaseStatusNPC>()) pools->ReturnToPool(entity);
        // For a vehicle it is the parent of the status's object that goes back.
        if (entity.As<Vehicle::VehicleStatus>()) pools->ReturnToPool(entity->Host().Parent());
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const Entity& ragdoll : livingRagdolls) {
        if (!ragdoll || !ragdoll->Host().ActiveInScene()) continue;
        if (Distance(ragdoll->Host().Position(), point) > radius)
            ragdoll->Start(EndRagdollSoon(ragdoll.As<RagdollStatus>()));
    }
}

Ref<HitEntity> EntityManager::Find(Vec3 position, float radius, const std::string& ignoreTag) const {
    Entity nearest;
    // Comparing squares avoids roots. With a radius of 10 it starts at 100; an entity 6 away
    // lowers it to 36, and a later one at the same distance does not replace it.
    float nearestSquared = radius * radius;
    for (const Entity& entity : enemies) {
        if (!entity || entity->Host().Tag() == ignoreTag) continue;
        const float squared = LengthSquared(entity->Host().Position() - position);
        if (squared >= nearestSquared) continue;
        nearest = entity;
        nearestSquared = squared;
    }
    return nearest;
}

// An entity exactly at `radius` is kept. The null test comes first, because the others
// dereference.
std::vector<Ref<HitEntity>> EntityManager::ActiveWithin(Vec3 point, float radius) const {
    std::vector<Entity> found = enemies;
    std::erase_if(found, [&](const Entity& entity) {
        return !entity || !entity->Host().ActiveInScene() || Distance(entity->Host().Position(), point) > radius;
    });
    return found;
}
