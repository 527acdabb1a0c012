#pragma once

#include "game/vehicles/car/car_controller.hpp"

namespace Game::Vehicle {

/// Rolls the ball where the camera looks: the steering turns the camera, and the ball can jump.
class BallCarController final : public CarController {
public:
    static void Describe(engine::Type<BallCarController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Ball; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    /// Whether there is ground within 2 m below its middle.
    bool OnGround() const override;

    /// A velocity change upwards, in metres a second.
    int jumpPower = 250;
    engine::LayerMask GroundLayerMask;

protected:
    void OnFrame() override {}
    void OnStep() override;
    void BrakeEffect() override;

private:
    void DriveWithLerp(float throttle);

    mutable bool onGround = true;
    /// Where the last look for the ground began.
    mutable engine::Vec3 localObject;
    engine::Ref<engine::Object> mainCamera;
    engine::Ref<engine::Object> lookObject;
};

}  // namespace Game::Vehicle
