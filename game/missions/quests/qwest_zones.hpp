#pragma once

#include "engine/physics/listeners.hpp"
#include "game/missions/quests/qwest.hpp"

namespace Game::GlobalComponent::Qwest {

/// Where a quest waits for the player to walk in.
class QwestStart final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<QwestStart>& type);

    engine::Ref<Qwest> qwest;

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// A pooled sphere that reports to a task.
class TaskZone : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<TaskZone>& type);

    void SetRadius(float radius);

    engine::Ref<BaseTask> Task;
    /// What shows the zone, made for a radius of 1.
    engine::Ref<engine::Object> Look;
};

/// Reports the player's arrival, and returns to its pool.
class QwestPoint final : public TaskZone {
    void OnTriggerBegin(engine::Collider& other) override;
};

/// Reports the player's arrival in a vehicle.
class QwestVehiclePoint final : public TaskZone {
    void OnTriggerBegin(engine::Collider& other) override;
};

/// Reports that the player leaves.
class QwestBossPoint final : public TaskZone {
    void OnTriggerEnd(engine::Collider& other) override;
};

}  // namespace Game::GlobalComponent::Qwest
