#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

/// The body of a helicopter.
class DrivableHelicopter : public DrivableVehicle {
public:
    static void Describe(engine::Type<DrivableHelicopter>& type);

    // TODO(vehicles): the rest of this kind of body, with its controller
    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    // TODO(vehicles): while a controller is attached, its ground flag
    bool IsGrounded() const { return !controller; }

    /// Blades turning already, and kept turning while nobody drives.
    void ColdStartEngine();
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }
    void SetCurrentBladesRotateSpeed(float speed) { bladesRotateSpeed = speed; }

    engine::Ref<engine::Object> MinigunPoint;
    std::vector<engine::Ref<engine::Object>> RocketsPoints;
    std::vector<engine::Ref<engine::Object>> BigBlade;
    engine::Ref<engine::Object> SmallBlade;

protected:
    void OnFrame() override;

private:
    /// What a cold start gives the blades.
    static constexpr float kColdStartBladesSpeed = 20;
    /// Degrees a second of blade turn for each unit of blade speed.
    static constexpr float kBladeDegreesPerSpeed = 60;
    /// Blade speed lost a second while nobody drives.
    static constexpr float kBladesSpinDown = 4;

    float bladesRotateSpeed = 0;
    bool isColdStart = false;
};

}  // namespace Game::Vehicle
