#pragma once

#include "game/vehicles/control/vehicle_controller.hpp"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

namespace Game::Vehicle {

class SharkSpecific;

/// Swims the shark: under water the stick turns it and two buttons give thrust; out of it the shark falls nose first,
/// and on land it hurts.
class SharkController final : public VehicleController {
public:
    static constexpr const char* VerticalRotationAxisName = "Vertical";
    static constexpr const char* HorizontalRotationAxisName = "Horizontal";

    static void Describe(engine::Type<SharkController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Shark; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void StopVehicle(bool inMoment) override;

    /// The thrust of a sprint before the player's upgrades, as an acceleration.
    float maxSpeedValue = 40;
    /// Degrees a step at full input.
    float TurnAngleSpeed = 1;
    float MaxTurnAngleVertical = 45;
    /// Each a second.
    float staminaPerSwim = 100;
    float waterDamage = 50;
    /// The speed of the swimming animation.
    float bubblesRate = 1;
    /// Bubbles a second.
    float bubbleEmissionRate = 5;

    /// Pitch and heading in degrees; the pitch is positive nose down.
    float verticalAngle = 0;
    float horizontalAngle = 0;
    float speedValue = 0;
    bool swim = false;
    bool sprint = false;

protected:
    void OnFrame() override;
    void OnStep() override;

private:
    void TakeHeading();
    void Bubbles();
    void Swim();
    void OutOfWater();
    bool InWater() const;

    engine::Ref<engine::Animator> animator;
    engine::Ref<SharkSpecific> sharkSpecific;
    engine::Ref<engine::Particles> bubbleParticleSystem;
    float maxSpeed = 0;
    float VerticalRotationInput = 0;
    float HorizontalRotationInput = 0;
    engine::Vec3 velX;
};

}  // namespace Game::Vehicle
