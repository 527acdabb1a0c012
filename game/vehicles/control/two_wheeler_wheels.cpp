/*
 * Holds the brake and drive rules of a two-wheeler as free functions without state: the caller
 * keeps the two wheel references and passes in throttle, speed and brake strength.
 */
#include "game/vehicles/control/two_wheeler_wheels.hpp"

using namespace engine;

namespace Game::Vehicle {

// If no steering wheel is listed, every wheel goes to `rear` and `front` stays as it was. Of
// several rear wheels the last one wins.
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
    // With a brake of 50, a throttle of 0.02 puts 2 on both wheels, and -0.5 while rolling ahead
    // puts 5 in front and 25 at the rear.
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

// Both references must be set on entry; they are null afterwards.
void ReleaseBikeWheels(Ref<Wheel>& front, Ref<Wheel>& rear, float brake) {
    rear->MotorTorque = 0;
    front->BrakeTorque = rear->BrakeTorque = brake;
    front = rear = nullptr;
}

}  // namespace Game::Vehicle
