#pragma once

#include "engine/physics/wheel.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::Vehicle {

/// Lists the wheels of a body that steer.
class SteeringWheels final : public engine::Component {
public:
    static void Describe(engine::Type<SteeringWheels>& type);

    void Steer(float degrees) const;

    std::vector<engine::Ref<engine::Wheel>> Wheels;
};

/// Keeps a wheel's model on its hub, and lets a wheel in the air grow so that it finds the ground again.
class SimpleWheelController final : public engine::Component {
public:
    static void Describe(engine::Type<SimpleWheelController>& type);

    void ResetWheelCollider() { Wheel->Radius = startWheelRadius; }

    engine::Ref<engine::Wheel> Wheel;
    engine::Ref<engine::Object> WheelModel;
    engine::Ref<engine::Object> WheelPoint;
    bool IsBikeWheel = false;

private:
    static constexpr float kResizeSeconds = 0.1f;

    void OnCreate() override;
    void OnStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void OnFrame() override;
    void Resize();

    float maxWheelRadius = 0;
    float startWheelRadius = 0;
    SlowUpdateProc slowUpdate{[this] { Resize(); }, kResizeSeconds};
};

void SetBrakeTorque(const std::vector<engine::Ref<engine::Wheel>>& wheels, float torque);
void SetMotorTorque(const std::vector<engine::Ref<engine::Wheel>>& wheels, float torque);
bool AnyGrounded(const std::vector<engine::Ref<engine::Wheel>>& wheels);

}  // namespace Game::Vehicle
