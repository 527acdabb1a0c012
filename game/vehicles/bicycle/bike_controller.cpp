/*
 * Turns the player's input into torque, steering, brakes and stamina costs for a bicycle, and
 * throws the rider off after a knock. Each frame the controller reads the input, lets low stamina
 * cancel the throttle, then drives and brakes from the same fields, so the order matters. The
 * animator component reads those fields too, and holds crashed set from mounting until the rider
 * sits, which is what unlocks pedalling. IsInitialized gates the frame updates of both.
 */
#include "game/vehicles/bicycle/bike_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/wheel.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/vehicles/bicycle/drivable_bike.hpp"
#include "game/vehicles/control/two_wheeler_wheels.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::PlayerInteractionsManager;
using Character::Stats::StatsList;

constexpr float kMaxAngularSpeed = 2;
constexpr float kReverseTorqueShare = 1.0f / 5;
constexpr float kLeanInput = 0.3f;
/// Newton metres.
constexpr float kLeanTorque = 5000;
/// Metres up that a rider is thrown, and further when the bike lies on its side.
constexpr float kThrowLift = 2;
// The height of the bike's up vector: 1 when upright, 0 when flat on its side. 0.4 is a tilt of
// about 66 degrees.
constexpr float kLyingUp = 0.4f;

}  // namespace

DESCRIBE(BikeController) {
    FIELDS(EngineTorque, MaxEngineRPM, MinEngineRPM, SteerAngle, maxSpeed, Brake);
    STATE(Speed, MotorInput, brakingNow, steerInput, crashed, reversing, leanInput);
    GETTERS(BothWheelsInTheAir);
}

// The base class runs first, because its body, player and vehicle are used below. IsInitialized is
// set last, so no frame update works on a half-prepared bike.
void BikeController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    MainRigidbody->Locks = {.Z = true};
    MainRigidbody->Mass = BikeMass;
    MainRigidbody->MaxAngularSpeed = kMaxAngularSpeed;
    SortBikeWheels(drivableVehicle.Find<SteeringWheels>(), MainRigidbody->FindAllInChildren<Wheel>(),
                   FrontWheelCollider, RearWheelCollider);
    if (const auto animation = Find<BikeAnimatorController>()) {
        const auto bike = DrivableVehicle.As<DrivableBike>();
        animation->Init(bike ? bike->animator() : nullptr);
    }
    maxSpeed = drivableVehicle.MaxSpeed * player->stats->GetPlayerStat(StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

float BikeController::CalcSpeedKmh() const { return DrivableVehicle->Speed(); }

bool BikeController::BothWheelsInTheAir() const {
    return FrontWheelCollider && !FrontWheelCollider->Grounded() && !RearWheelCollider->Grounded();
}

void BikeController::OnFrame() {
    if (!IsInitialized) return;
    ReadInputs();
    Pedal();
    if (std::abs(leanInput) > kLeanInput && MotorInput > 0)
        MainRigidbody->AddLocalTorque(kRight * (leanInput * kLeanTorque));
    Drive();
    ApplyBrakes();
}

void BikeController::ReadInputs() {
    leanInput = Controls::GetAxis(LeanAxisName);
    if (Controls::GetButtonDown(JumpAxisName)) Jump();
    if (crashed) {
        MotorInput = steerInput = 0;
        reversing = false;
        return;
    }
    MotorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    // Pulling back counts as reversing only once the bike already rolls backwards. While it rolls
    // forward this stays false, and Drive gives no torque for the input.
    reversing = MotorInput < 0 && MainRigidbody->Host().DirectionToLocal(MainRigidbody->Velocity()).z < 0;
}

void BikeController::Pedal() {
    auto& stamina = player->Stamina();
    if (MotorInput > 0) {
        stamina.Change(-StaminaPerSecond * Time::Delta());
    } else {
        stamina.DoFixedUpdate();
    }
    // At 10 stamina or less the throttle is cleared before Drive sees it. The input is read afresh
    // next frame, so holding the pedal keeps costing stamina instead of letting it recover.
    if (stamina.Current <= kTiredStamina && MotorInput > 0) MotorInput = 0;
}

void BikeController::Drive() {
    Speed = CalcSpeedKmh();
    FrontWheelCollider->SteerAngle = steerInput * SteerAngle;
    if (Speed > maxSpeed) {
        RearWheelCollider->MotorTorque = 0;
    } else if (!reversing) {
        RearWheelCollider->MotorTorque = EngineTorque * Clamp(MotorInput, 0, 1);
    }
    // Reverse replaces whatever was chosen above. Full back input passes -1 * 1500 / 5 = -300 to
    // ReverseTorque, together with the speed.
    if (reversing)
        RearWheelCollider->MotorTorque =
            ReverseTorque(Speed, kReverseTopSpeed, MotorInput * EngineTorque * kReverseTorqueShare);
}

void BikeController::ApplyBrakes() {
    brakingNow = BrakeBikeWheels(*FrontWheelCollider, *RearWheelCollider, MotorInput, reversing, Brake);
}

void BikeController::OnLateFrame() {
    // With both wheels off the ground the bike keeps whatever roll it has. One wheel on the ground
    // is enough to have the roll zeroed, with pitch and heading kept.
    if (!IsInitialized || (!FrontWheelCollider->Grounded() && !RearWheelCollider->Grounded())) return;
    Object& body = MainRigidbody->Host();
    const Vec3 angles = Host().Euler();
    body.SetEuler({angles.x, angles.y, 0});
}

void BikeController::Jump() {
    // The push is 160000 / 500 = 320 metres a second squared while it acts, so it must not repeat
    // in the air: the rear wheel has to touch the ground.
    if (!IsInitialized || !RearWheelCollider->Grounded()) return;
    player->Stamina().Change(-StaminaPerJump);
    MainRigidbody->AddForce(kUp * jumpForce);
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    if (std::abs(relativeSpeed) >= DropSpeed || BothWheelsInTheAir()) DropFrom();
}

void BikeController::DropFrom() {
    if (Host().ActiveInScene()) Start(ThrowOff());
}

Routine BikeController::ThrowOff() {
    crashed = true;
    co_await Seconds(DropFromTimeOut);
    // The ride may have ended during the wait, and then there is no rider left to throw.
    if (!IsInitialized) co_return;
    const auto riding = PlayerInteractionsManager::Instance();
    // The tilt is read and the player lifted while he is still a child of the bike, because his
    // local position is relative to it. Only then is he detached.
    const float up = Host().Up().y;
    player->Host().SetLocalPosition(kUp * kThrowLift);
    if (up < kLyingUp) player->Host().Move(kUp * kThrowLift);
    player->Host().SetParent(nullptr);
    riding->SwitchSkeletons(false, false);
    player->ResetRotation();
    player->ReplaceOnRagdoll(true, false);
    if (const auto ragdoll = player->CurrentRagdoll()) {
        const Vec3 angles = ragdoll->Euler();
        ragdoll->SetEuler({angles.x, angles.y, 0});
    }
    MainRigidbody->Locks = {};
    riding->GetOutFromVehicle(true);
}

void BikeController::DeInit(std::function<void()> callbackAfterDeInit) {
    Forget();
    VehicleController::DeInit(callbackAfterDeInit);
}

void BikeController::Abandon() {
    if (FrontWheelCollider) Forget();
    VehicleController::Abandon();
}

// Gives back the locks, centre of mass and wheels, since the body outlives the ride. DeInit and
// Abandon both call it before the base does its part.
void BikeController::Forget() {
    MainRigidbody->Locks = {};
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MotorInput = 0;
    ReleaseBikeWheels(FrontWheelCollider, RearWheelCollider, Brake);
    if (const auto animation = Find<BikeAnimatorController>()) animation->DeInit();
    IsInitialized = false;
}

DESCRIBE(BikeAnimatorController) {
    FIELDS(TimeToSit);
    STATE(sit, isTweaking, tweakingTimer);
    METHODS(SetSteerAnimationState, SetSpeedAnimationState, SetDirectionAnimationState, SetReversAnimationState,
            SetSitAnimationState, SetEnterAnimationState);
}

void BikeAnimatorController::Init(Ref<Animator> anim) {
    tweakingTimer = 0;
    bikeController = Find<BikeController>();
    bikeController->crashed = true;
    animator = anim;
    if (animator) animator->SetEnabled(true);
}

void BikeAnimatorController::DeInit() {
    // A mounting still under way must not clear crashed or set Sit after the ride is over.
    StopRoutines();
    if (animator) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    sit = isTweaking = false;
}

void BikeAnimatorController::OnFrame() {
    if (!bikeController || !bikeController->IsInitialized) return;
    if (PlayerInteractionsManager::Instance()->inVehicle && !sit) {
        Start(SitDown());
        sit = true;
    }
    if (!animator) return;
    // Steering of -1 to 1 becomes 0 to 1, with 0.5 for straight ahead. Direction is cut to a whole
    // number, so 0.9 counts as 0. Half of maxSpeed gives a Speed of 2.
    SetSteerAnimationState((bikeController->steerInput + 1) * 0.5f);
    SetDirectionAnimationState(static_cast<int>(bikeController->MotorInput));
    SetSpeedAnimationState(bikeController->Speed * maxAnimatorSpid / bikeController->maxSpeed);
    SetReversAnimationState(bikeController->reversing);
}

void BikeAnimatorController::Write(const char* parameter, float value) const {
    if (animator) animator->SetFloat(parameter, value);
}
void BikeAnimatorController::Write(const char* parameter, int value) const {
    if (animator) animator->SetInt(parameter, value);
}
void BikeAnimatorController::Write(const char* parameter, bool value) const {
    if (animator) animator->SetBool(parameter, value);
}

Routine BikeAnimatorController::SitDown() {
    isTweaking = true;
    // Outlasts the 0.3 second skeleton blend in OnLateFrame by two frames, so that Enter follows
    // the switch of skeletons. With frames of 0.02 seconds, pedalling starts after about 0.34 + 1
    // = 1.34 seconds.
    co_await Seconds(tweakingTimeout + 2 * Time::Delta());
    SetEnterAnimationState(true);
    co_await Seconds(TimeToSit);
    SetSitAnimationState(true);
    bikeController->crashed = false;
}

void BikeAnimatorController::OnLateFrame() {
    if (!isTweaking) return;
    const auto riding = PlayerInteractionsManager::Instance();
    tweakingTimer += Time::Delta();
    riding->TweakingSkeleton(riding->CharacterHips(), riding->DriverHips(), tweakingTimer / tweakingTimeout);
    if (tweakingTimer < tweakingTimeout) return;
    riding->SwitchSkeletons(true, true);
    tweakingTimer = 0;
    isTweaking = false;
}

}  // namespace Game::Vehicle
