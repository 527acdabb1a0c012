#include "game/vehicles/car/car_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::Stats::StatsList;

/// Degrees.
constexpr float SteerMaxAngle = 30;
/// Newtons and newton metres; each is multiplied by the length of a step.
constexpr float EngineTorque = 30000;
constexpr float PullForce = 800000;
constexpr float RotateForce = 1000;
constexpr float StabilizationForce = 3000000;
/// Newton metres: of a car that was left or has sunk, and of the brake pedal.
constexpr float BrakeTorque = 100;
constexpr float kPedalBrakeTorque = 800000;

}  // namespace

DESCRIBE(CarController) {
    FIELDS(ScratchParticles, standartFrictionMaterial);
    STATE(speed, currGear, gearEffect, isBraking);
}

void CarController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    VehicleController::Init(drivableVehicle);
    wheels = MainRigidbody->FindAllInChildren<Wheel>();
    steerWheels = MainRigidbody->FindInChildren<SteeringWheels>();
    SetBrakeTorque(wheels, 0);
    carSpecific = VehicleSpecific.As<CarSpecific>();
    if (carSpecific) SetUpSounds();
    SetUpGears();
}

void CarController::Animate(Ref<Vehicle::DrivableVehicle> drivableVehicle) {
    if (carSpecific && drivableVehicle->AnimateGetInOut) carSpecific->AnimateDoor(VehicleDoor::LeftDoor, true);
}

void CarController::DeInit(std::function<void()> callbackAfterDeInit) {
    LetGoOfWheels();
    if (!carSpecific || !carSpecific->CarAnimator || !DrivableVehicle->AnimateGetInOut)
        return VehicleController::DeInit(callbackAfterDeInit);
    carSpecific->AnimateDoor(VehicleDoor::LeftDoor, false);
    After(carSpecific->GetOutAnimationTime, "DeferredDeInit",
          [this, callbackAfterDeInit] { VehicleController::DeInit(callbackAfterDeInit); });
}

void CarController::Abandon() {
    if (IsInitialized) LetGoOfWheels();
    VehicleController::Abandon();
}

// Wheels keep their torque, and the last throttle is stronger than the brake of a car that was left.
void CarController::LetGoOfWheels() {
    StopVehicle(false);
    SetMotorTorque(wheels, 0);
    if (EngineAudioSource) EngineAudioSource->Stop();
    if (BrakeAudioSource) BrakeAudioSource->Stop();
    IsInitialized = false;
    wheels.clear();
    steerWheels = nullptr;
}

void CarController::StopVehicle(bool inMoment) {
    if (inMoment) MainRigidbody->SetVelocity(kZero);
    SetBrakeTorque(wheels, BrakeTorque);
    if (const auto hull = DrivableVehicle->GetVehicleStatus()->MainCollider) hull->Material = standartFrictionMaterial;
}

void CarController::Drowning() {
    if (!IsInitialized) return;
    VehicleController::Drowning();
    if (EngineAudioSource) EngineAudioSource->Stop();
    SetBrakeTorque(wheels, BrakeTorque);
}

bool CarController::EnabledToExit() const { return AnyGrounded(wheels); }

bool CarController::OnGround() const {
    return std::all_of(wheels.begin(), wheels.end(), [](const auto& wheel) { return wheel->Grounded(); });
}

float CarController::CalcMaxSpeed(bool isReverse) const {
    return DrivableVehicle->MaxSpeed / (isReverse ? 2 : 1) * player->stats->GetPlayerStat(StatsList::DrivingMaxSpeed);
}

float CarController::CalcSpeedKmh() const { return DrivableVehicle->Speed(); }

void CarController::OnFrame() {
    if (IsInitialized && steerWheels) steerWheels->Steer(Controls::GetAxis(SteerAxeName) * SteerMaxAngle);
}

void CarController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized) return;
    speed = CalcSpeedKmh();
    const float pedal = Controls::GetAxis(ThrottleAxeName);
    isBraking = pedal * std::trunc(speed) < 0;
    BrakeEffect();

    const float throttle = engineEnabled ? pedal : 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || throttle * speed < 0) Pull(throttle);
    MainRigidbody->AddLocalTorque(kUp * (Sign(speed) * Controls::GetAxis(SteerAxeName) * RotateForce * Time::Step()));
    DrivableVehicle->ApplyStabilization(Time::Step() * StabilizationForce);
}

void CarController::Pull(float throttle) {
    if (OnGround()) {
        const float strength = DrivableVehicle->Acceleration * player->stats->GetPlayerStat(StatsList::CarAcceleration);
        MainRigidbody->AddLocalForce(kForward * (throttle * PullForce * Time::Step() * gearEffect * strength));
    }
    if (wheels.empty()) return;
    SetMotorTorque(wheels, isBraking ? 0 : Time::Step() * throttle * EngineTorque / Count(wheels));
    SetBrakeTorque(wheels, isBraking ? kPedalBrakeTorque : 0);
}

void CarController::Particles(const Collision& collision) {
    /// Metres a second, and the cosine of the steepest impact that still is a scrape.
    constexpr float minScratchVelocity = 3;
    constexpr float normalizedImpactAngle = 0.7f;
    constexpr float kSparkSeconds = 1;
    if (!ScratchParticles || collision.contacts.empty()) return;
    const Contact& contact = collision.contacts.front();
    const Vec3 velocity = collision.relativeVelocity;
    const Vec3 along = Normalized(Across(velocity, contact.normal));
    if (Dot(along, velocity) <= minScratchVelocity || Dot(along, Normalized(velocity)) <= normalizedImpactAngle) return;

    const auto pools = GlobalComponent::PoolManager::Instance();
    pools->ReturnToPoolWithDelay(pools->GetFromPool(ScratchParticles, contact.point, Facing(along + velocity)),
                                 kSparkSeconds);
}

void CarController::OnHit(Vec3 point) const {
    PointSoundManager::Instance()->PlaySoundAtPoint(point, "Hit");
    DrivableVehicle->GetVehicleStatus()->SpecifficEffect(point);
}

}  // namespace Game::Vehicle
