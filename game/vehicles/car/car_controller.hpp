#pragma once

#include "game/vehicles/control/vehicle_controller.hpp"

namespace engine {
class Sound;
class Surface;
class Wheel;
}  // namespace engine

namespace Game::Vehicle {

class CarSpecific;
class SteeringWheels;

/// Drives a car by the two axes of the controls. Its gears are for the ear, and for a dip in the pull at each upshift.
class CarController : public VehicleController {
public:
    static constexpr const char* SteerAxeName = "Horizontal";
    static constexpr const char* ThrottleAxeName = "Vertical";

    static void Describe(engine::Type<CarController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Car; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void Animate(engine::Ref<Vehicle::DrivableVehicle> drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Abandon() override;
    void StopVehicle(bool inMoment) override;
    /// Sparks where the body scrapes along something.
    void Particles(const engine::Collision& collision) override;
    bool EnabledToExit() const override;
    void Drowning() override;

    /// Kilometres an hour.
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    /// Whether every wheel is.
    virtual bool OnGround() const;
    void OnHit(engine::Vec3 point) const;

    engine::Ref<engine::Object> ScratchParticles;
    engine::Ref<engine::Surface> standartFrictionMaterial;

protected:
    static constexpr int GearsCount = 6;

    void OnFrame() override;
    void OnStep() override;
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void ShiftGears(float throttle);
    virtual void BrakeEffect();
    /// The squeal of brakes on the ground.
    void BrakeSound();
    void ProceedEngineSound(int gear);

    /// Kilometres an hour, negative in reverse.
    float speed = 0;
    engine::Ref<CarSpecific> carSpecific;
    std::vector<engine::Ref<engine::Wheel>> wheels;
    engine::Ref<SteeringWheels> steerWheels;
    int currGear = 0;
    /// The span of speeds of one gear.
    float speedToNextGear = 0;
    /// The share of the full pull: halved by an upshift, it recovers towards 1.
    float gearEffect = 0;
    bool isBraking = false;
    bool playsGearShift = true;

private:
    void SetUpSounds();
    void SetUpGears();
    void Pull(float throttle);
    void LetGoOfWheels();
    void ShiftTo(int gear);

    std::vector<engine::Ref<engine::Sound>> engineSounds;
    engine::Ref<engine::Sound> gearShiftSound;
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0;
    float averageSpeed = 0;
    bool reducePitch = false;
};

}  // namespace Game::Vehicle
