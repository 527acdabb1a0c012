#pragma once

#include "game/foundation/sectors/stash_manager.hpp"

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem, Boss };

/// A point that keeps one pick-up, character or vehicle alive. It spawns only when it is enabled, as by its sector.
class ObjectRespawner : public engine::Component, public Game::GlobalComponent::Stashable {
public:
    static void Describe(engine::Type<ObjectRespawner>& type);

    void SetIsTaken(bool val) { isTaken = val; }
    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }

    engine::Ref<engine::Object> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    /// Seconds after its object was taken or killed.
    float RespawnTime = 60;
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    /// Its character strolls off along the pavements instead of standing here.
    bool SpawnWalkingNpc = false;
    /// A collection item that was collected.
    bool isTaken = false;
    bool DebugVal = false;

protected:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::Object> controlledObject;
    float lostControllTime = 0;

private:
    void Spawn();
    void SetUpNpc() const;
    bool WasUsedUp() const;
};

/// A respawner whose template can be exchanged.
class ControlableObjectRespawner final : public ObjectRespawner {
public:
    /// `None` keeps the type. Without `instantReturn` an object that is alive stays until it returns by itself.
    void SetNewObject(engine::Ref<engine::Object> newObject, RespawnedObjectType newObjectType, bool instantReturn);
    engine::Ref<engine::Object> GetControlledObject() const { return controlledObject; }
};
