#pragma once

#include "game/vehicles/car/car_controller.hpp"

namespace Game::Vehicle {

class MotorcycleSpecific;
class SimpleWheelController;

/// Rides a motorcycle: steers the front wheel and the handlebar, drives the rear wheel, leans into turns, and throws
/// the rider off on a hard knock or when both wheels leave the ground. Gears, sound and lights are the car's.
class MotorcycleController final : public CarController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";
    static constexpr const char* LeanAxisName = "Lean";
    /// Kilograms.
    static constexpr float BikeMass = 500;
    /// Metres a second of an impact that throws the rider off.
    static constexpr float DropSpeed = 15;
    static constexpr float DropFromTimeOut = 0.05f;
    static constexpr float LeanRate = 4;
    static constexpr float SteerSpeedRate = 0.25f;
    /// Kilometres an hour below which reverse gets torque.
    static constexpr float kReverseTopSpeed = 10;

    static void Describe(engine::Type<MotorcycleController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Motorbike; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Abandon() override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);
    engine::Ref<engine::Wheel> FrontWheel() const { return FrontWheelCollider; }
    engine::Ref<engine::Wheel> RearWheel() const { return RearWheelCollider; }

    float EngineTorque = 1500;
    float MaxEngineRPM = 6000;
    float MinEngineRPM = 1000;
    /// Degrees.
    float SteerAngle = 40;
    /// Kilometres an hour.
    float maxSpeed = 180;
    float Brake = 2500;

protected:
    void OnFrame() override;
    void OnStep() override;
    void OnLateFrame() override;

private:
    void ReadInputs();
    void Drive();
    void ApplyBrakes();
    bool AnyWheelGrounded() const;
    engine::Routine ThrowOff();
    void Forget();

    engine::Ref<engine::Wheel> FrontWheelCollider;
    engine::Ref<engine::Wheel> RearWheelCollider;
    engine::Ref<SimpleWheelController> FrontWheelController;
    engine::Ref<SimpleWheelController> RearWheelController;
    float MotorInput = 0;
    float steerInput = 0;
    bool crashed = false;
    bool reversing = false;
    float leanInput = 0;
    engine::Ref<engine::Object> helm;
    engine::Vec3 helmStartRotation;
    engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    float helmAngleMultiplier = 1;
    float leanAngle = 0;
};

}  // namespace Game::Vehicle
