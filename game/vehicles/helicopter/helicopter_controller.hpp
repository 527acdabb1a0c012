#pragma once

#include "game/vehicles/control/vehicle_controller.hpp"

namespace Game::Vehicle {

class DrivableHelicopter;

/// Flies a helicopter with forces: the lever climbs and sinks, the stick tilts and pushes, and the nose follows the
/// camera. Without input it hovers where it is.
class HelicopterController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";
    static constexpr const char* VerticalMovementAxisName = "Vertical_Heli";
    /// Metres.
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float MaximumHelicopterY = 200;
    /// Seconds after which a helicopter that was left in the air tips over.
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EvacuationForce = 2;

    static void Describe(engine::Type<HelicopterController>& type);

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Copter; }
    void Init(Vehicle::DrivableVehicle& drivableVehicle) override;
    void DeInit(std::function<void()> callbackAfterDeInit) override;
    void Abandon() override;
    void StopVehicle(bool inMoment) override;
    void SetCameraFollowTarget(Vehicle::DrivableVehicle& drivableVehicle) override;
    void OpenCabine(bool open) const;
    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    float VerticalForce() const { return verticalForce; }

    /// Seconds before the controls and the camera take over.
    float EnterInAnimationLength = 5;
    engine::LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1;
    /// Degrees.
    float MaxTiltAngle = 30;
    /// Metres a second squared.
    float VerticalMovementVelocity = 0.2f;
    float MaxVerticalVelocity = 20;
    float VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    /// Degrees a step.
    float MaxBladesRotateSpeed = 20;
    float AvaibleToFlyBladesRotateSpeed = 1;
    float RigidbodyAngularDrag = 2;

protected:
    void OnStep() override;

private:
    engine::Routine Enter(float delay);
    engine::Routine FollowAfter(float delay, engine::Ref<Vehicle::DrivableVehicle> drivableVehicle);
    void SpinBlades();
    void CheckGround();
    void VerticalControl();
    void TiltControl();
    void YawControl();
    void SlowBlades() const;
    void Land();
    static void EvacuationTilt(engine::Ref<engine::Body> body);

    bool isGrounded = true;
    bool avaibleToFly = false;
    engine::Ref<DrivableHelicopter> currentHelicopter;
    float verticalMovementInput = 0;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    engine::Ref<engine::Object> cameraTransform;
    float verticalForce = 0;
    float xTiltAngle = 0;
    float zTiltAngle = 0;
    float zForce = 0;
    float xForce = 0;
    /// Of this drive only: a robot who folds into the helicopter takes control at once.
    float entryDelay = 0;
    std::function<void()> deInitAction;
};

}  // namespace Game::Vehicle
