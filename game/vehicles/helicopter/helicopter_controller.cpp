/*
 * Turns a pilot's input into forces and torques on a helicopter's body. Init holds control back
 * until the Enter routine sets IsInitialized; from then on OnStep reads the axes, sets the blade
 * speed, looks for the ground and switches gravity before it steers. That order matters, because
 * avaibleToFly and isGrounded decide how far the rest of the step goes. Lift, tilt and side push
 * build up in members from step to step, so DeInit clears them for the next drive.
 */
#include "game/vehicles/helicopter/helicopter_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"
#include "game/vehicles/helicopter/helicopter_specific.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

/// -1, 0 or 1.
float Sign0(float value) { return value == 0 ? 0 : Sign(value); }

/// A body at rest sleeps, and would not notice that gravity is back.
void SetGravity(Body& body, bool on) {
    // OnStep calls this on each step it runs, so an unchanged setting returns early and leaves a
    // resting body asleep.
    if (body.UseGravity == on) return;
    body.UseGravity = on;
    body.Wake();
}

/// The angular drag of a helicopter that nobody flies.
constexpr float kIdleAngularDrag = 0.05f;
/// Metres above the body's origin from which the ground is looked for.
constexpr float kGroundRayLift = 0.2f;
/// Metres ahead of the camera that the nose turns to.
constexpr float kAimMetres = 100;

}  // namespace

DESCRIBE(HelicopterController) {
    FIELDS(EnterInAnimationLength, GroundLayerMask, TiltAngleSpeed, MaxTiltAngle, VerticalMovementVelocity,
           MaxVerticalVelocity, VerticalMovementBrakeForce, SideMovementForce, MaximumSideForce, TorqueForce,
           MaxBladesRotateSpeed, AvaibleToFlyBladesRotateSpeed, RigidbodyAngularDrag);
    STATE(isGrounded, avaibleToFly, verticalForce, xTiltAngle, zTiltAngle, xForce, zForce, entryDelay);
    GETTERS(IsGrounded, InitializedGetter, VerticalForce);
}

// The delay is chosen first because SetCameraFollowTarget and Enter depend on it. IsInitialized is
// cleared after the base Init, whatever that left in it, so that OnStep stays idle until Enter has
// waited.
void HelicopterController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    const auto pilot = Character::PlayerInteractionsManager::CurrentPlayer();
    entryDelay = pilot && pilot->IsTransformer ? 0 : EnterInAnimationLength;
    VehicleController::Init(drivableVehicle);
    IsInitialized = false;
    currentHelicopter = DrivableVehicle.As<DrivableHelicopter>();
    cameraTransform = Character::CameraManager::Instance()->ViewCamera->Host();
    OpenCabine(true);
    if (entryDelay == 0) Host().SetLocalScale({1, 1, 1});
    Start(Enter(entryDelay));
}

Routine HelicopterController::Enter(float delay) {
    co_await Seconds(delay);
    IsInitialized = true;
    MainRigidbody->AngularDrag = RigidbodyAngularDrag;
}

// One trigger starts both movements; the bool set just before it tells opening from closing.
void HelicopterController::OpenCabine(bool open) const {
    if (player && player->IsTransformer) return;
    const auto specific = VehicleSpecific.As<HelicopterSpecific>();
    if (!specific || !specific->CabinAnimator || !DrivableVehicle || !DrivableVehicle->AnimateGetInOut) return;
    specific->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, open);
    specific->CabinAnimator->Raise(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::SetCameraFollowTarget(Vehicle::DrivableVehicle& drivableVehicle) {
    if (entryDelay == 0) return VehicleController::SetCameraFollowTarget(drivableVehicle);
    Start(FollowAfter(entryDelay, drivableVehicle));
}

Routine HelicopterController::FollowAfter(float delay, Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    co_await Seconds(delay);
    // The pilot may have left or changed vehicles during the wait, so the camera follows only if
    // this vehicle still exists and is still the driven one.
    if (drivableVehicle && DrivableVehicle == drivableVehicle)
        VehicleController::SetCameraFollowTarget(*drivableVehicle);
}

void HelicopterController::OnStep() {
    if (!IsInitialized) return;
    VehicleController::OnStep();
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
    SpinBlades();
    CheckGround();
    SetGravity(*MainRigidbody, !avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    // The lever is handled before this test so that a landed helicopter can lift off; tilt and
    // side push then start from zero.
    if (isGrounded) {
        xForce = zForce = xTiltAngle = zTiltAngle = 0;
        return;
    }
    TiltControl();
    YawControl();
}

// The engine gives full speed or none, without a run-up. By default 20 passes the threshold of 1
// and allows flight; 0 does not, and OnStep then brings gravity back.
void HelicopterController::SpinBlades() {
    const float speed = Clamp(engineEnabled ? MaxBladesRotateSpeed : 0, 0, MaxBladesRotateSpeed);
    currentHelicopter->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

// The ray follows the body's own down axis. It starts 0.2 above the origin and is 1 long, so it
// reaches 0.8 below the origin.
void HelicopterController::CheckGround() {
    const Object& body = MainRigidbody->Host();
    isGrounded = Physics::CastRay({body.Position() + body.Up() * kGroundRayLift, -body.Up()}, GroundCheckRayDistance,
                                  GroundLayerMask, Triggers::Skip)
                     .has_value();
}

void HelicopterController::VerticalControl() {
    const float input = Sign0(verticalMovementInput);
    const float force = Sign0(verticalForce);
    // A force that rounds to 0 in tenths takes the lever in either direction; without that, a
    // start from 0 would land in the braking branch and stay at 0. With a force of 3 and a step of
    // 0.02 s, lever 1 gives 3.2, while lever -1 brakes to 3 * (1 - 0.12) = 2.64.
    if (input != 0 && (input == force || Round(verticalForce * 10) == 0)) {
        verticalForce += VerticalMovementVelocity * verticalMovementInput;
    } else if (input != 0) {
        verticalForce = Lerp(verticalForce, 0, Time::Step() * VerticalMovementBrakeForce);
    } else {
        verticalForce = Lerp(verticalForce, 0, Time::Step());
    }
    verticalForce = Clamp(verticalForce, -MaxVerticalVelocity, MaxVerticalVelocity);
    // The ceiling has the last word over the lever: at this height or above, the full push goes
    // down.
    if (MainRigidbody->Host().Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    MainRigidbody->AddForce(MainRigidbody->Host().Up() * verticalForce, Push::Acceleration);
}

// Each input tilts about one axis and pushes along the other. Horizontal at 1 arrives as
// zAccelerationInput -1, so with the defaults a step lowers zTiltAngle by 1 and raises xForce by
// 0.5. Releasing an axis eases its tilt and push back towards 0.
void HelicopterController::TiltControl() {
    xTiltAngle = Clamp(xTiltAngle + xAccelerationInput * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = Clamp(zTiltAngle + zAccelerationInput * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
    zForce = Clamp(zForce + SideMovementForce * xAccelerationInput, -MaximumSideForce, MaximumSideForce);
    xForce = Clamp(xForce - SideMovementForce * zAccelerationInput, -MaximumSideForce, MaximumSideForce);
    if (xAccelerationInput == 0) {
        xTiltAngle = LerpAngle(xTiltAngle, 0, Time::Step());
        zForce = Lerp(zForce, 0, Time::Step());
    }
    if (zAccelerationInput == 0) {
        zTiltAngle = LerpAngle(zTiltAngle, 0, Time::Step());
        xForce = Lerp(xForce, 0, Time::Step());
    }
    Object& body = MainRigidbody->Host();
    body.SetLocalEuler({xTiltAngle, body.LocalEuler().y, zTiltAngle});
    MainRigidbody->AddForce(body.DirectionToWorld({xForce, 0, zForce}), Push::Acceleration);
}

// The sideways share of the distance to the aim point scales the torque: a local x of 50 at a
// distance of 100 gives 0.5 * 200000 = 100000. The length test avoids a division by 0.
void HelicopterController::YawControl() {
    const Vec3 aim = cameraTransform->Position() + cameraTransform->Forward() * kAimMetres;
    const Vec3 local = MainRigidbody->Host().PointToLocal(aim);
    const float share = Length(local) > 0 ? local.x / Length(local) : 0;
    const float torque = std::abs(share) * TorqueForce;
    MainRigidbody->AddLocalTorque(kUp * (share > 0 ? torque : -torque));
}

void HelicopterController::StopVehicle(bool /*inMoment*/) {
    IsInitialized = false;
    SlowBlades();
}

void HelicopterController::SlowBlades() const {
    if (currentHelicopter)
        currentHelicopter->SetCurrentBladesRotateSpeed(
            std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::Land() {
    SetGravity(*MainRigidbody, true);
    MainRigidbody->AngularDrag = kIdleAngularDrag;
}

void HelicopterController::DeInit(std::function<void()> callbackAfterDeInit) {
    // An Enter routine that is still waiting would otherwise hand over control after the pilot has
    // left.
    StopRoutines();
    if (isGrounded) {
        Land();
        SlowBlades();
    } else {
        // The helicopter that was left, even once this controller has forgotten it.
        After(JumpOutFromHelicopterAnimationLenght, "EvacuationTilt", [body = MainRigidbody] { EvacuationTilt(body); });
    }
    IsInitialized = false;
    verticalForce = xForce = zForce = xTiltAngle = zTiltAngle = 0;
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    const auto specific = VehicleSpecific.As<HelicopterSpecific>();
    // The base DeInit waits for the get-out animation. std::exchange empties deInitAction as it
    // passes it on, so the callback is handed over once; after Abandon an empty one goes instead.
    After(specific ? specific->GetOutAnimationTime : 0, "DeferredDeInit",
          [this] { VehicleController::DeInit(std::exchange(deInitAction, nullptr)); });
}

void HelicopterController::Abandon() {
    deInitAction = nullptr;
    VehicleController::Abandon();
}

void HelicopterController::EvacuationTilt(Ref<Body> body) {
    if (!body) return;
    SetGravity(*body, true);
    body->AngularDrag = kIdleAngularDrag;
    body->AddForce(body->Host().Right() * EvacuationForce, Push::VelocityChange);
    body->AddTorque(-body->Host().Forward() * EvacuationForce, Push::Acceleration);
}

}  // namespace Game::Vehicle
