#pragma once

#include "game/character/damage/hit_entity.hpp"

/// The run's registry of hit entities. It rewards the player's kills and spreads alarms.
///
/// Pooled entities stay registered while they wait inactive, and those of unloaded scenes until the next one registers.
class EntityManager {
public:
    using Entity = engine::Ref<HitEntity>;

    static EntityManager* Instance() { return &*instance; }

    void Register(Entity entity);
    void RegisterPlayer(Entity entity);
    /// `ragdoll` is a `RagdollStatus`.
    void RegisterLivingRagdoll(Entity ragdoll);
    void UnregisterRagdoll(Entity ragdoll);
    bool EntityWasKilled(Entity entity) const { return engine::Contains(killedEntities, entity); }
    /// The first registered player that is a local humanoid, or none.
    Entity Player() const;

    void OnDeath(Entity entity);

    void SingleAlarm(Entity disturber, Entity victim);
    /// Alerts the characters around a point that see the player; at most once in two seconds for one disturber.
    void OverallAlarm(Entity disturber, Entity victim, engine::Vec3 position, float range);
    /// Each is a `BaseStatusNPC`.
    std::vector<Entity> FindAllClosestNPCs(engine::Vec3 position, float radius, bool onPlayerSignlineOnly) const;
    /// The nearest entity strictly within `radius` whose object does not have the tag.
    Entity Find(engine::Vec3 position, float radius, const std::string& ignoreTag) const;

    void ReturnToPoolAllEnemiesAroundPoint(engine::Vec3 point, float radius);
    /// Despite its name, ends the ragdolls outside the radius.
    void ReturnAllLivingRagdollsAroundPoint(engine::Vec3 point, float radius);

    /// For every kill by the player, friends included.
    engine::Signal<Entity> PlayerKillEvent;

private:
    static constexpr float CallOverallReloadTime = 2;

    static inline engine::PerRun<EntityManager> instance;

    std::vector<Entity> ActiveWithin(engine::Vec3 point, float radius) const;
    bool MayAlarm(Entity disturber);

    std::vector<Entity> enemies;
    std::vector<Entity> players;
    std::vector<Entity> killedEntities;
    std::vector<Entity> livingRagdolls;
    std::map<Entity, float> overallCallers;
};
