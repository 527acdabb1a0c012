/*
 * Drives the aircraft's body from the player's controls. Init resets the throttle and starts
 * Enter, which sets IsInitialized; from then on each step reads the slider, samples the axes,
 * tests for ground, turns the body and pushes it forwards. StopVehicle and DeInit clear the same
 * flag, which brings the steps to a halt. Gravity is switched by hand throughout, according to
 * height and to whether the aircraft is in use.
 */
#include "game/vehicles/aircraft/aircraft_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/controls.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/character/player/player.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/vehicles/aircraft/drivable_aircraft.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::Stats::StatsList;

constexpr float kIdleAngularDrag = 0.05f;

/// A body at rest sleeps, and would not notice that gravity is back.
void SetGravity(Body& body, bool on) {
    // Acts only on a change, so a repeated call with the same value does not wake the body.
    if (body.UseGravity == on) return;
    body.UseGravity = on;
    body.Wake();
}
constexpr float kGroundRayLift = 0.2f;
/// How fast the roll levels without pitch input, a share a second.
constexpr float kLevelRate = 2;

}  // namespace

DESCRIBE(AircraftController) {
    FIELDS(GroundLayerMask, Speed, canFly, RigidbodyAngularDrag);
    STATE(isGrounded, speedValue, maxSpeed, xTiltAngle);
    GETTERS(IsGrounded, InitializedGetter, MaxThrust);
}

void AircraftController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    // Holds OnStep back until Enter has finished, since the fields below are not set yet.
    IsInitialized = false;
    currentAircraft = DrivableVehicle.As<DrivableAircraft>();
    cameraTransform = Character::CameraManager::Instance()->ViewCamera->Host();
    const auto panel = AircraftControlPanel::Instance();
    // The player's stat is added to the panel's base: 100 with a stat of 20 gives 120.
    maxSpeed = panel->DesignerMaxSpeed() + player->stats->GetPlayerStat(StatsList::AircraftSpeed);
    // The slider is shared through the panel, so an earlier setting would otherwise carry over as
    // thrust.
    panel->AircraftSpeedSlider->SetValue(0);
    Start(Enter());
}

Routine AircraftController::Enter() {
    co_await Seconds(EnterInAnimationLength);
    IsInitialized = true;
    MainRigidbody->AngularDrag = RigidbodyAngularDrag;
}

void AircraftController::OnStep() {
    if (!IsInitialized) return;
    ReadThrottle();
    VehicleController::OnStep();
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
    const Object& body = MainRigidbody->Host();
    // The ray starts 0.2 above the body's origin and is 1 long, so it reaches 0.8 below it. It
    // follows the body's own down, not the world's, and so tilts with the aircraft.
    isGrounded = Physics::CastRay({body.Position() + body.Up() * kGroundRayLift, -body.Up()}, GroundCheckRayDistance,
                                  GroundLayerMask, Triggers::Skip)
                     .has_value();
    // Off by default in each step, and turned on again below only at or above the ceiling. At y =
    // 400 the thrust stops and gravity pulls the body down until it is under the limit.
    SetGravity(*MainRigidbody, false);
    Steer();
    if (canFly && body.Position().y < MaximumAricraftY) {
        MainRigidbody->AddForce(body.Forward() * Speed, Push::Acceleration);
    } else if (body.Position().y >= MaximumAricraftY) {
        SetGravity(*MainRigidbody, true);
    }
}

void AircraftController::ReadThrottle() {
    const auto slider = AircraftControlPanel::Instance()->AircraftSpeedSlider;
    speedValue = slider->Value();
    slider->SetMax(maxSpeed);
    Speed = speedValue;
    // The check on maxSpeed guards the division. The pitch follows the throttle: 60 of 120 gives
    // 0.5.
    if (currentAircraft && currentAircraft->EngineSound && maxSpeed > 0)
        currentAircraft->EngineSound->Pitch = speedValue / maxSpeed;
}

void AircraftController::Steer() {
    Object& body = MainRigidbody->Host();
    // Without pitch input the roll eases to level. With a step of 0.02 s the share is 0.04, so a
    // roll of 30 degrees becomes 28.8.
    if (xAccelerationInput == 0) {
        const Vec3 angles = body.LocalEuler();
        xTiltAngle = LerpAngle(angles.z, 0, kLevelRate * Time::Step());
        body.SetLocalEuler({angles.x, angles.y, xTiltAngle});
    }
    // Multiplying on the right turns about the body's own axes. One sideways input drives both
    // roll and yaw, with opposite signs: an axis of 1 is stored as -1, giving a roll of -1 and a
    // yaw of 1.
    body.SetRotation(body.Rotation() * AboutAxis(kRight, -xAccelerationInput) *
                     AboutAxis(kForward, zAccelerationInput) * AboutAxis(kUp, -zAccelerationInput));
}

// Only halts the steps. In this class just Enter sets the flag again, so flying on takes a new
// Init.
void AircraftController::StopVehicle(bool /*inMoment*/) { IsInitialized = false; }

void AircraftController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Stops a pending Enter, which could otherwise set IsInitialized after the pilot has left.
    StopRoutines();
    // Uses the result of the last ground test; gravity and the idle drag come back only for an
    // aircraft that stands on the ground.
    if (isGrounded && MainRigidbody) {
        SetGravity(*MainRigidbody, true);
        MainRigidbody->AngularDrag = kIdleAngularDrag;
    }
    IsInitialized = false;
    xTiltAngle = 0;
    VehicleController::DeInit(callbackAfterDeInit);
}

}  // namespace Game::Vehicle
