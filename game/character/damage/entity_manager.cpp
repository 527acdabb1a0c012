#include "game/character/damage/entity_manager.hpp"

using namespace engine;

namespace {

void Enter(std::vector<Ref<HitEntity>>& set, Ref<HitEntity> entity) {
    std::erase(set, nullptr);
    AddOnce(set, entity);
}

}  // namespace

void EntityManager::Register(Entity entity) {
    Enter(enemies, entity);
    RemoveFirst(killedEntities, entity);
}

void EntityManager::RegisterPlayer(Entity entity) { Enter(players, entity); }
void EntityManager::RegisterLivingRagdoll(Entity ragdoll) { Enter(livingRagdolls, ragdoll); }
void EntityManager::UnregisterRagdoll(Entity ragdoll) { RemoveFirst(livingRagdolls, ragdoll); }

void EntityManager::OnDeath(Entity entity) {
    // TODO(character): experience and PlayerKillEvent for the player's kills
    Enter(killedEntities, entity);
    RemoveFirst(enemies, entity);
}

Ref<HitEntity> EntityManager::Find(Vec3 position, float radius, const std::string& ignoreTag) const {
    Entity nearest;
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

std::vector<Ref<HitEntity>> EntityManager::ActiveWithin(Vec3 point, float radius) const {
    std::vector<Entity> found = enemies;
    std::erase_if(found, [&](const Entity& entity) {
        return !entity || !entity->Host().ActiveInScene() || Distance(entity->Host().Position(), point) > radius;
    });
    return found;
}
