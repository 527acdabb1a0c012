#pragma once

#include "game/vehicles/control/vehicle_controller.hpp"

namespace Game::Vehicle {

class DrivableAircraft;

/// Flies an aeroplane as a game does: no gravity, the stick turns the body directly, the throttle slider pushes it
/// forwards, and above the ceiling it sinks.
class AircraftController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float EnterInAnimationLength = 0;
    static constexpr float MaximumAricraftY = 400;

    static void Describe(engine::Type<AircraftController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Aircraft; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    float MaxThrust() const { return maxSpeed; }

    engine::LayerMask GroundLayerMask;
    /// Metres a second squared of thrust; the slider's value while flying.
    float Speed = 50;
    bool canFly = true;
    float RigidbodyAngularDrag = 2;

protected:
    void OnStep() override;

private:
    engine::Routine Enter();
    void ReadThrottle();
    void Steer();

    bool isGrounded = true;
    engine::Ref<DrivableAircraft> currentAircraft;
    float verticalMovementInput = 0;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    engine::Ref<engine::Object> cameraTransform;
    float xTiltAngle = 0;
    float speedValue = 0;
    float maxSpeed = 0;
};

}  // namespace Game::Vehicle
