#pragma once

#include "game/missions/tasks/base_task.hpp"

namespace Game::GlobalComponent::Qwest {

class TaskZone;

/// A task that keeps a trigger zone at a point while it is current.
class PointTask : public BaseTask {
public:
    static void Describe(engine::Type<PointTask>& type);

    engine::Vec3 PointPosition;

protected:
    /// Takes the zone from its pool and makes it the task's target.
    TaskZone& PlaceZone(engine::Ref<engine::Object> prefab);
    void Release() override;

    engine::Ref<TaskZone> point;
};

/// Get to a point, by any means.
class ReachPointTask final : public PointTask {
public:
    static void Describe(engine::Type<ReachPointTask>& type);

    void TaskStart() override;
    void PointReachedEvent(engine::Vec3 position, BaseTask* task) override;

    float AdditionalPointRadius = 0;
};

/// Beat the city's boss without dying or leaving the zone.
class BossTask final : public PointTask {
public:
    static void Describe(engine::Type<BossTask>& type);

    void TaskStart() override;
    void NpcKilledEvent(engine::Vec3 position, Faction npcFaction, engine::Ref<HitEntity> victim,
                        engine::Ref<HitEntity> killer) override;
    void PlayerLeaveZoneEvent(engine::Vec3 position, BaseTask* task) override;
    void PlayerDeadEvent(DethType deathKind) override;

    float PointRadius = 0;

private:
    void Release() override;
};

}  // namespace Game::GlobalComponent::Qwest
