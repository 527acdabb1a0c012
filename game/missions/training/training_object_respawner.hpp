#pragma once

#include "game/foundation/respawners/object_respawner.hpp"

/// Keeps a practice object, such as a target dummy, standing in the training area: one that is knocked too far away
/// goes back to its pool, and a new one takes its place.
class TrainingObjectRespawner final : public ObjectRespawner {
public:
    static void Describe(engine::Type<TrainingObjectRespawner>& type);

    /// No spawn while a solid collider is within `radius` of the spawn point, or the last loss is too recent.
    bool CanSpawn() const;

    float maxDistance = 10;
    /// 0 is no limit.
    int MaxNumberForSpawn = 0;
    engine::Vec3 offset{0, 1, 0};
    engine::Vec3 positionForSpawn;
    float radius = 1;
    int curSpawnNumber = 0;
    /// Seconds between two looks at the object.
    float CheckSeconds = 2;

private:
    void OnCreate() override {}
    void OnStart() override;
    void OnEnable() override;

    void CheckState();
    void SpawnHere();
    void SetUpNpc() const;

    bool setUp = false;
};
