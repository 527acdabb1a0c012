/*
 * Turns the player's axes into the motion of a motorcycle and ends the ride when the rider is
 * knocked off. Each frame reads the input into MotorInput, steerInput and reversing, then drives,
 * shifts gears and brakes from them; the physics step pitches the body and the late frame rolls it
 * into the turn. All three updates depend on IsInitialized, which Forget clears once it has
 * released the wheels. Impacts arrive through DropFromSpeed and, if hard enough, start ThrowOff.
 */
#include "game/vehicles/motorcycle/motorcycle_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/body.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/shop/equipment/stuff_helper.hpp"
#include "game/ui/hud/danger_indicator.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/two_wheeler_wheels.hpp"
#include "game/vehicles/motorcycle/motorcycle_specific.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::PlayerInteractionsManager;
using Character::Stats::StatsList;

/// Radians a second.
constexpr float kMaxAngularSpeed = 2;
/// Newtons of push for each unit of throttle.
constexpr float kPushForce = 1000;
/// Newton metres of leaning with a wheel on the ground, and in the air.
constexpr float kGroundLeanTorque = 2000;
constexpr float kAirLeanTorque = 5000;
constexpr float kReverseTorqueShare = 0.25f;
/// Metres up that the rider is thrown.
constexpr float kThrowLift = 1;

}  // namespace

DESCRIBE(MotorcycleController) {
    FIELDS(EngineTorque, MaxEngineRPM, MinEngineRPM, SteerAngle, maxSpeed, Brake);
    STATE(MotorInput, steerInput, crashed, reversing, leanInput, leanAngle);
    GETTERS(FrontWheel, RearWheel);
}

void MotorcycleController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    // The car part goes first, as the lines below already use VehicleSpecific, MainRigidbody and
    // player.
    CarController::Init(drivableVehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    leanAngle = motorcycleSpecific->MaxLeanAngle;
    // Runs after a delay, so it looks up the seat model and the player's skin afresh and gives up
    // if either is gone by then.
    After(motorcycleSpecific->GetOutAnimationTime, "hands", [this] {
        const auto hands = motorcycleSpecific ? motorcycleSpecific->HandsController : nullptr;
        const auto skin = Character::PlayerManager::Instance()->CurrentStuffHelper;
        if (!hands || !skin) return;
        hands->SetArms(skin->LeftUpperArm, skin->LeftForeArm, skin->RightUpperArm, skin->RightForeArm);
        hands->spine.spineTransform = skin->Spine;
        hands->spine.chestTransform = skin->Chest;
    });
    helm = motorcycleSpecific->Helm;
    // Converts degrees of the wheel into degrees of the handlebar: a HelmAngle of 20 with a
    // SteerAngle of 40 gives 0.5, so full lock turns the bar by 20. SteerAngle must not be zero.
    helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
    if (helm) helmStartRotation = helm->LocalEuler();

    MainRigidbody->Locks = {.Z = true};
    MainRigidbody->Mass = BikeMass;
    MainRigidbody->MaxAngularSpeed = kMaxAngularSpeed;
    // Fills both wheel references, which are used without a test from here on, so the body needs a
    // front and a rear wheel.
    SortBikeWheels(drivableVehicle.Find<SteeringWheels>(), MainRigidbody->FindAllInChildren<Wheel>(),
                   FrontWheelCollider, RearWheelCollider);
    FrontWheelController = FrontWheelCollider->Find<SimpleWheelController>();
    RearWheelController = RearWheelCollider->Find<SimpleWheelController>();
    if (FrontWheelController && motorcycleSpecific->FrontWheelPoint)
        FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    for (const auto& wheel : {FrontWheelController, RearWheelController}) {
        if (wheel) wheel->ResetWheelCollider();
    }
    // Replaces the described value with the vehicle's own limit scaled by the player's skill.
    // Steering and leaning divide by it, so it must not be zero.
    maxSpeed = drivableVehicle.MaxSpeed * player->stats->GetPlayerStat(StatsList::DrivingMaxSpeed);
    crashed = false;
}

// After `DeInit` the wheels are forgotten while the door may still be closing: every update asks first.
void MotorcycleController::OnFrame() {
    if (!IsInitialized) return;
    // Comes first because the calls below work from the inputs it stores. The speed it uses is the
    // one Drive set a frame earlier.
    ReadInputs();
    player->Stamina().DoFixedUpdate();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    ApplyBrakes();
    BrakeEffect();
}

void MotorcycleController::ReadInputs() {
    const auto& body = *DrivableVehicle;
    if (body.DeepInWater && body.WaterSensor && body.WaterSensor->InWater()) {
        // Deep water cuts the engine and leaves before the axes are read, so steerInput, leanInput
        // and reversing keep their last values.
        MotorInput = 0;
        if (EngineAudioSource) EngineAudioSource->Stop();
        UI::DangerIndicator::Instance()->Activate("You are drowning.");
        return;
    }
    leanInput = Controls::GetAxis(LeanAxisName);
    if (crashed) {
        MotorInput = steerInput = 0;
        return;
    }
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    const float steer = Controls::GetAxis(SteerAxeName);
    // The handlebar answers more slowly at speed: with a frame of 0.02 s the rate is 0.08 at a
    // standstill and 0.06 at top speed. Once the axis is released it returns to the middle five
    // times as fast.
    float rate = Time::Delta() * LeanRate * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    if (steer == 0) rate *= 5;
    steerInput = Lerp(steerInput, steer, rate);
    // Pulling back means reverse only when the motorcycle has almost stopped or already rolls
    // backwards. At 5 m/s forwards it stays false, and the same input is left to the brakes.
    reversing = MotorInput < 0 && MainRigidbody->Host().DirectionToLocal(MainRigidbody->Velocity()).z < 0.1f;
}

bool MotorcycleController::AnyWheelGrounded() const {
    return FrontWheelCollider->Grounded() || RearWheelCollider->Grounded();
}

void MotorcycleController::Drive() {
    for (const auto& wheel : {FrontWheelController, RearWheelController}) {
        if (wheel) wheel->ResetWheelCollider();
    }
    // Taken before the steering and the speed limit below, which both depend on it.
    speed = CalcSpeedKmh();
    // The lock narrows by up to a quarter as speed rises: 40 degrees at rest, 35 at 90 of 180
    // km/h, 30 at 180.
    const float steer = SteerAngle * steerInput * (1 - SteerSpeedRate * std::abs(speed) / maxSpeed);
    FrontWheelCollider->SteerAngle = steer;
    if (helm) helm->SetLocalEuler(helmStartRotation + Vec3{0, 0, steer * helmAngleMultiplier});

    if (speed > maxSpeed) {
        RearWheelCollider->MotorTorque = 0;
    } else if (!reversing) {
        const float strength = DrivableVehicle->Acceleration * player->stats->GetPlayerStat(StatsList::CarAcceleration);
        const float throttle = Controls::GetAxis(ThrottleAxeName);
        // The extra push on the body needs a wheel on the ground, so the throttle cannot speed the
        // motorcycle up in the air.
        const float push = throttle > 0 && AnyWheelGrounded() ? strength * throttle : 0;
        // A negative input is clamped to zero, so pulling back while still rolling forwards gives
        // no backward torque here. The gear factor is held between 0.1 and 2, which limits the
        // torque to 3000 for an EngineTorque of 1500.
        RearWheelCollider->MotorTorque = EngineTorque * Clamp(MotorInput, 0, 1) * Clamp(gearEffect, 0.1f, 2);
        MainRigidbody->AddForce(MainRigidbody->Host().Forward() * (kPushForce * push));
    }
    // Full reverse input asks for -1 * 1500 * 0.25 = -375, and ReverseTorque weighs that against
    // the present speed.
    if (reversing)
        RearWheelCollider->MotorTorque =
            ReverseTorque(speed, kReverseTopSpeed, MotorInput * EngineTorque * kReverseTorqueShare);
}

void MotorcycleController::ApplyBrakes() {
    isBraking = BrakeBikeWheels(*FrontWheelCollider, *RearWheelCollider, MotorInput, reversing, Brake);
    // Helps the wheel brakes by pushing the body itself: an input of -0.5 with a Brake of 2500
    // gives 1250 N backwards. In the air there is nothing to brake against.
    if (isBraking && AnyWheelGrounded())
        MainRigidbody->AddForce(MainRigidbody->Host().Forward() * (MotorInput * Brake));
}

void MotorcycleController::OnStep() {
    // Input up to half way is ignored. Beyond it the torque turns the body about its right axis,
    // raising or lowering the nose: 0.6 gives 1200 on the ground and 3000 in the air.
    if (!IsInitialized || std::abs(leanInput) <= 0.5f) return;
    const float torque = AnyWheelGrounded() ? kGroundLeanTorque : kAirLeanTorque;
    MainRigidbody->AddLocalTorque(kRight * (leanInput * torque));
}

void MotorcycleController::OnLateFrame() {
    // Roll is locked for the physics, so the lean is written straight into the rotation, and only
    // while a wheel touches the ground and the body is not upside down.
    if (!IsInitialized || !AnyWheelGrounded() || MainRigidbody->Host().Up().y <= 0) return;
    // Above speedToNextGear the lean depends on steering alone; below it, it also grows with
    // speed. At full steer with a leanAngle of 35, 45 of 180 km/h gives a target of -8.75 degrees.
    const float target =
        speed > speedToNextGear ? -leanAngle * steerInput : -(speed * leanAngle * steerInput) / maxSpeed;
    Object& body = MainRigidbody->Host();
    const Vec3 angles = body.Euler();
    body.SetEuler({angles.x, angles.y, LerpAngle(angles.z, target, Time::Delta() * LeanRate)});
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    if (!IsInitialized) return;
    // With both wheels off the ground any reported impact throws the rider, however weak.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    if (PlayerInteractionsManager::Instance()->IsPossibleGetOut() && Host().ActiveInScene()) Start(ThrowOff());
}

Routine MotorcycleController::ThrowOff() {
    // Tested again inside the routine, since the ride may already have ended when it runs.
    if (IsInitialized) {
        const auto riding = PlayerInteractionsManager::Instance();
        // Read before the rider is detached, so that the ragdoll flies on with the speed the
        // motorcycle had.
        const Vec3 velocity = MainRigidbody->Velocity();
        MainRigidbody->Locks = {};
        // Lifts the rider clear of the body before the ragdoll takes over. Leaving the vehicle
        // comes last, after the rider has been unparented and replaced.
        player->Host().Move(kUp * kThrowLift);
        player->Host().SetParent(nullptr);
        riding->ResetCharacterHipsParent();
        player->ReplaceOnRagdoll(true, velocity, false);
        if (MainRigidbody) MainRigidbody->Locks = {};
        riding->GetOutFromVehicle(true);
    }
    co_await Seconds(DropFromTimeOut);
}

void MotorcycleController::DeInit(std::function<void()> callbackAfterDeInit) {
    // Must come before the car part, because it still needs the rigid body and the wheels.
    Forget();
    CarController::DeInit(callbackAfterDeInit);
}

void MotorcycleController::Abandon() {
    // The wheel reference tells whether there is still something to release, so an Abandon after
    // DeInit does not undo the set-up twice.
    if (FrontWheelCollider) Forget();
    CarController::Abandon();
}

void MotorcycleController::Forget() {
    if (helm) helm->SetLocalEuler(helmStartRotation);
    if (FrontWheelController) FrontWheelController->WheelPoint = nullptr;
    // Undoes what the ride changed: handlebar, wheel point and centre of mass go back first, and
    // clearing IsInitialized at the end stops the three updates from using the released wheels.
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MotorInput = 0;
    ReleaseBikeWheels(FrontWheelCollider, RearWheelCollider, Brake);
    FrontWheelController = RearWheelController = nullptr;
    IsInitialized = false;
}

}  // namespace Game::Vehicle
