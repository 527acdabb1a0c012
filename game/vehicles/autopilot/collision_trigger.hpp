#pragma once

#include "engine/physics/listeners.hpp"

namespace Game::Vehicle {

class Autopilot;

/// One of the boxes with which an autopilot feels its way.
class CollisionTrigger final : public engine::Component, public engine::TriggerListener {
public:
    enum class Sensor { Front, Right, Left, RightBlocking, LeftBlocking };

    static void Describe(engine::Type<CollisionTrigger>& type);

    void OnTriggerBegin(engine::Collider& other) override { OnTriggerContinue(other); }
    void OnTriggerContinue(engine::Collider& other) override;

    Sensor SensorType = Sensor::Front;

private:
    engine::Ref<Autopilot> autopilot;
};

}  // namespace Game::Vehicle
