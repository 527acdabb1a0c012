#include "game/vehicles/ball/ball_car_controller.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

/// Degrees that full steering turns the camera in a physics step.
constexpr float kTurnPerStep = 2;
/// Metres a second above which the ball gets no more drive.
constexpr float kMostDrivenSpeed = 25;
/// Metres below its middle in which the ball looks for the ground.
constexpr float kGroundRay = 2;
/// The most degrees between the view and the way it rolls that still count, and the pull and torque along the view.
constexpr float kWidestAngle = 90;
constexpr float kPull = 45 * 20;
constexpr float kTorque = 10000 * 90;

}  // namespace

DESCRIBE(BallCarController) { FIELDS(jumpPower, GroundLayerMask); }

void BallCarController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    mainCamera = Character::CameraManager::Instance()->ViewCamera->Host();
    lookObject = mainCamera;
    playsGearShift = false;
    CarController::Init(drivableVehicle);
}

void BallCarController::DeInit(std::function<void()> callbackAfterDeInit) {
    CarController::DeInit(std::move(callbackAfterDeInit));
    engineEnabled = true;
}

bool BallCarController::OnGround() const {
    if (!MainRigidbody) return false;
    localObject = MainRigidbody->Host().Position();
    onGround = bool(Physics::CastRay({localObject, -kUp}, kGroundRay, GroundLayerMask));
    return onGround;
}

void BallCarController::BrakeEffect() {
    if (carSpecific) BrakeSound();
}

void BallCarController::OnStep() {
    // The ball rolls rather than drives wheels: this step takes the place of the car's, over the vehicle's own.
    VehicleController::OnStep();  // NOLINT(bugprone-parent-virtual-call)
    if (!IsInitialized) return;
    speed = CalcSpeedKmh();
    const float pedal = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    const bool jump = Character::InputManager::Instance()->GetInput(Character::InputType::Jump, false);
    isBraking = pedal * std::trunc(speed) < 0;
    BrakeEffect();
    const float throttle = engineEnabled ? pedal : 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (!MainRigidbody) return;

    Vec3 yawed = ToEuler(lookObject->LocalRotation());
    yawed.y += kTurnPerStep * steer;
    lookObject->SetLocalRotation(FromEuler(yawed));
    if (!(std::abs(speed) < CalcMaxSpeed(speed < 0) || (throttle < 0 && speed > 0) || (throttle > 0 && speed < 0)))
        return;
    const bool grounded = OnGround();
    if (MainRigidbody->Speed() < kMostDrivenSpeed && grounded) DriveWithLerp(throttle);
    if (jump && grounded) MainRigidbody->AddForce(lookObject->Up() * static_cast<float>(jumpPower), Push::Acceleration);
}

// The ball rolls along the view, the faster the closer its way already is to it.
void BallCarController::DriveWithLerp(float throttle) {
    const Vec3 forward = lookObject->Forward();
    const float angle = Clamp(Angle(forward, MainRigidbody->Velocity()), 0.0f, kWidestAngle);
    const float ease = 1 / (angle + 1);
    MainRigidbody->SetVelocity(Lerp(MainRigidbody->Velocity(), forward * (throttle * kPull * ease), Time::Step()));
    const Vec3 across = MainRigidbody->Host().DirectionToLocal(lookObject->Right());
    MainRigidbody->AddLocalTorque(across * (throttle * kTorque * ease));
}

}  // namespace Game::Vehicle
