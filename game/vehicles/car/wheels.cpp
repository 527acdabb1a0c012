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
    if (IsBikeWheel && WheelPoint)
        position = Wheel->Grounded() ? WithY(WheelPoint->Position(), position.y) : WheelPoint->Position();
    WheelModel->SetPose(position, Wheel->HubRotation());
}

void SimpleWheelController::Resize() {
    if (Wheel->Grounded()) {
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

void SortBikeWheels(const Ref<SteeringWheels>& steering, const std::vector<Ref<Wheel>>& wheels, Ref<Wheel>& front,
                    Ref<Wheel>& rear) {
    for (const auto& wheel : wheels)
        (steering && !steering->Wheels.empty() && steering->Wheels.front() == wheel ? front : rear) = wheel;
}

bool BrakeBikeWheels(Wheel& front, Wheel& rear, float throttle, bool reversing, float brake) {
    // The throttle that counts as none, and the braking that it gives, as a share of `brake`.
    constexpr float kDeadThrottle = 0.05f;
    constexpr float kEngineBrakeShare = 1.0f / 25;
    constexpr float kFrontBrakeShare = 1.0f / 5;
    if (std::abs(throttle) <= kDeadThrottle) {
        front.BrakeTorque = rear.BrakeTorque = brake * kEngineBrakeShare;
        return false;
    }
    if (throttle >= 0 || reversing) {
        front.BrakeTorque = rear.BrakeTorque = 0;
        return false;
    }
    front.BrakeTorque = std::abs(throttle) * kFrontBrakeShare * brake;
    rear.BrakeTorque = std::abs(throttle) * brake;
    return true;
}

float ReverseTorque(float speedKmh, float topSpeedKmh, float torque) {
    return std::abs(speedKmh) < topSpeedKmh ? torque : 0;
}

void ReleaseBikeWheels(Ref<Wheel>& front, Ref<Wheel>& rear, float brake) {
    rear->MotorTorque = 0;
    front->BrakeTorque = rear->BrakeTorque = brake;
    front = rear = nullptr;
}

}  // namespace Game::Vehicle
