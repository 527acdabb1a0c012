/*
 * Sets steering, brake and motor values on lists of wheels, and keeps a wheel's model on its hub.
 * OnFrame places the model. Resize runs more slowly, through the updater that OnStep advances, and
 * moves the radius between the bounds taken in OnCreate.
 */
#include "game/vehicles/car/wheels.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(SteeringWheels) { FIELDS(Wheels); }

DESCRIBE(SimpleWheelController) { FIELDS(Wheel, WheelModel, WheelPoint, IsBikeWheel); }

void SteeringWheels::Steer(float degrees) const {
    for (const auto& wheel : Wheels) wheel->SteerAngle = degrees;
}

void SimpleWheelController::OnCreate() {
    constexpr float kGreatestGrowth = 1.5f;
    if (!WheelModel) WheelModel = Host().Child(0);
    if (!Wheel) Wheel = Find<engine::Wheel>();
    startWheelRadius = Wheel->Radius;
    maxWheelRadius = kGreatestGrowth * startWheelRadius;
}

void SimpleWheelController::OnFrame() {
    Vec3 position = Wheel->HubPosition();
    // A grounded bike wheel takes only its height from the hub and the rest from WheelPoint; in
    // the air it sits on the point itself.
    if (IsBikeWheel && WheelPoint)
        position = Wheel->Grounded() ? WithY(WheelPoint->Position(), position.y) : WheelPoint->Position();
    WheelModel->SetPose(position, Wheel->HubRotation());
}

void SimpleWheelController::Resize() {
    if (Wheel->Grounded()) {
        // Shrinks twice as fast as it grows, and never below the first radius. A radius of 0.4 may
        // grow to about 0.6.
        Wheel->Radius = std::max(Wheel->Radius - 2 * Time::Step(), startWheelRadius);
    } else if (Wheel->Radius < maxWheelRadius) {
        Wheel->Radius += Time::Step();
    }
}

void SetBrakeTorque(const std::vector<Ref<Wheel>>& wheels, float torque) {
    for (const auto& wheel : wheels) wheel->BrakeTorque = torque;
}

void SetMotorTorque(const std::vector<Ref<Wheel>>& wheels, float torque) {
    for (const auto& wheel : wheels) wheel->MotorTorque = torque;
}

bool AnyGrounded(const std::vector<Ref<Wheel>>& wheels) {
    return std::any_of(wheels.begin(), wheels.end(), [](const auto& wheel) { return wheel->Grounded(); });
}

}  // namespace Game::Vehicle
