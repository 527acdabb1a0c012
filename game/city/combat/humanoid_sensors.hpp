#pragma once

#include "engine/physics/listeners.hpp"

namespace Game::Enemy {

class SmartHumanoidController;

/// One of three small triggers round a fighter's body that tell it where its way is blocked.
class SmartHumanoidCollisionTrigger final : public engine::Component, public engine::TriggerListener {
public:
    enum class HumanoidSensorType { Front, Right, Left };

    static void Describe(engine::Type<SmartHumanoidCollisionTrigger>& type);

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    engine::Ref<SmartHumanoidController> HumanoidController;

private:
    void OnTriggerContinue(engine::Collider& other) override;
};

/// A fighter's sight: whoever enters this trigger may become its target.
class NPCSensor final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<NPCSensor>& type);

    bool DebugLog = false;
    engine::Ref<SmartHumanoidController> SmartNpcController;

private:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
};

}  // namespace Game::Enemy
