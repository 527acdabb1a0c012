/*
 * Drives a tank by giving each side's wheels their own torque, and makes the visible wheels,
 * tracks and engine sound follow. Init copies the parts from the tank, joins the wheels into one
 * list and takes slip effects from the pool; LetGo gives back what Init took. Each physics step
 * applies torque and brakes, then reads the controls and measures the speed for the next step.
 * Each frame places the wheels and track bones on the ground and scrolls the tracks by the wheel
 * angles gathered there.
 */
#include "game/vehicles/tank/tank_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Character::Stats::StatsList;
using GlobalComponent::PoolManager;

constexpr const char* SteerAxeName = "Horizontal";
constexpr const char* ThrottleAxeName = "Vertical";
/// Radians a second.
constexpr float MaxAngularVelocity = 5;
/// Degrees a frame for each turn a minute, per second.
constexpr float RpmMultipler = 6;
constexpr float OffsetReducer = 1000;
/// Turns a minute above which a wheel gets no more torque.
constexpr float MaxWheelRpm = 1000;
constexpr float SmoothBrakeTorqueReducer = 5;
constexpr float SmoothBrakeSpeed = 25;
constexpr float MinSpeedToHardBrake = 50;
constexpr float SpeedToReversing = 50;
constexpr float AccelerationReducer = 10;
constexpr float ToShowSpeedMultipler = 3;
constexpr float EngineRpmMultipler = 5;
constexpr float DeInitBrakeMultipler = 10;
constexpr float MoveDownRpm = -10;
/// Display speed below which reverse gets torque.
constexpr float kReverseTopSpeed = 30;
/// Radians a second of yaw above which the tracks no longer add a turn on the spot.
constexpr float kPivotYawRate = 1;
constexpr int kPivotWheel = 2;

// Five wheels give index 2 and six give index 3; an empty list gives 0, which MiddleAngle must not
// use as an index.
int Middle(const std::vector<float>& angles) { return static_cast<int>(angles.size()) / 2; }
float MiddleAngle(const std::vector<float>& angles) { return angles.empty() ? 0 : angles[Middle(angles)]; }

}  // namespace

DESCRIBE(TankController) {
    FIELDS(TrackOffset, TrackScrollSpeedMultipler, EngineTorqueCurve, EngineTorque, BrakeTorque, MinEngineRPM,
           MaxEngineRPM, MaxSpeed, SteerTorque, EngineRunningAudioClip, WheelSlipPrefab);
    STATE(reversing, speed, engineRPM, motorInput, steerInput, slipEffects);
    GETTERS(EngineEnabled, DisplaySpeed);
}

void TankController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    // LetGo and DisableEngine clear this, so each entry has to set it again.
    engineEnabled = true;
    VehicleController::Init(drivableVehicle);
    auto& sounds = SoundManager::instance();
    currentVolume = sounds.GetSoundValue();
    // Removed before it is added, so that a second entry does not leave two handlers under one
    // name.
    sounds.GameSoundChanged.Remove(this, "volume");
    sounds.AddValueChangeByType(SoundManager::SoundType::GameSound, {this, "volume", [this, &sounds](float value) {
                                                                         currentVolume = sounds.GetSoundValue() * value;
                                                                     }});
    if (EngineAudioSource) {
        EngineAudioSource->Loop = true;
        EngineAudioSource->Volume = currentVolume;
        EngineAudioSource->SetClip(EngineRunningAudioClip);
        EngineAudioSource->Play();
    }
    // The wheel list, the slip effects and the angle lists below are all built from these parts,
    // so the copy comes first.
    CopyTrackParts();
    // A vehicle limit of 60 and a stat of 1.5 give 90. It is compared with the display speed,
    // which is three times the body's speed.
    MaxSpeed = drivableVehicle.MaxSpeed * player->stats->GetPlayerStat(StatsList::DrivingMaxSpeed);
    // The left side goes first, so the front of the list, which Brake and ReadInputs consult, is
    // the first left wheel if there is one.
    allWheelColliders = WheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), WheelCollidersRight.begin(), WheelCollidersRight.end());
    TakeSlipEffects();
    MainRigidbody->MaxAngularSpeed = MaxAngularVelocity;
    rotationValueLeft.assign(WheelCollidersLeft.size(), 0);
    rotationValueRight.assign(WheelCollidersRight.size(), 0);
}

void TankController::CopyTrackParts() {
    const auto tank = DrivableVehicle.As<DrivableTank>();
    // For any other vehicle the part lists stay as they are.
    if (!tank) return;
    WheelTransformLeft = tank->WheelTransformLeft;
    WheelTransformsRight = tank->WheelTransformsRight;
    WheelCollidersLeft = tank->WheelCollidersLeft;
    WheelCollidersRight = tank->WheelCollidersRight;
    UselessGearTransformsLeft = tank->UselessGearTransformsLeft;
    UselessGearTransformsRight = tank->UselessGearTransformsRight;
    TrackBoneTransformsLeft = tank->TrackBoneTransformsLeft;
    TrackBoneTransformsRight = tank->TrackBoneTransformsRight;
    TrackObjectLeft = tank->TrackObjectLeft;
    TrackObjectRight = tank->TrackObjectRight;
    ExhaustGasPoint = tank->ExhaustGasPoint;
}

// Each entry takes an effect for every wheel, so each exit gives them back, or the pool runs dry.
void TankController::TakeSlipEffects() {
    if (!WheelSlipPrefab) return;
    const auto pools = PoolManager::Instance();
    for (const auto& wheel : allWheelColliders) {
        const auto effect =
            pools->GetFromPool(WheelSlipPrefab, wheel->Host().Position(), MainRigidbody->Host().Rotation());
        // As a child of the wheel, the effect moves along with it.
        effect->SetParent(wheel->Host());
        slipEffects.push_back(effect);
    }
}

void TankController::ReturnSlipEffects() {
    const auto pools = PoolManager::Instance();
    // The list is emptied before the loop, so a second call returns nothing twice.
    for (const auto& effect : std::exchange(slipEffects, {})) pools->ReturnToPool(effect);
}

void TankController::DeInit(std::function<void()> callbackAfterDeInit) {
    LetGo();
    VehicleController::DeInit(callbackAfterDeInit);
}

void TankController::Abandon() {
    LetGo();
    VehicleController::Abandon();
}

// Common end of DeInit and Abandon. Motor torque goes to zero and the brakes to ten times their
// normal torque, which holds the tank once nobody drives it.
void TankController::LetGo() {
    engineEnabled = false;
    if (EngineAudioSource) EngineAudioSource->Stop();
    SetMotorTorque(allWheelColliders, 0);
    SetBrakeTorque(allWheelColliders, BrakeTorque * DeInitBrakeMultipler);
    ReturnSlipEffects();
    // The handler holds a pointer to this controller, so it must not stay subscribed.
    SoundManager::instance().GameSoundChanged.Remove(this, "volume");
}

// OnStep no longer drives after this, while OnFrame goes on placing the wheels and tracks.
void TankController::DisableEngine() {
    engineEnabled = false;
    if (EngineAudioSource) EngineAudioSource->Stop();
}

void TankController::Drowning() {
    DisableEngine();
    // This torque stays on, because OnStep returns before Brake once the engine is off.
    SetBrakeTorque(allWheelColliders, BrakeTorque);
}

void TankController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized || !engineEnabled) return;
    TurnGears(UselessGearTransformsLeft, WheelCollidersLeft, rotationValueLeft);
    TurnGears(UselessGearTransformsRight, WheelCollidersRight, rotationValueRight);
    Pull();
    TurnOnTheSpot();
    Brake();
    // Read after the forces, so Pull, TurnOnTheSpot and Brake work with the input and speed of the
    // step before, while PlayEngine gets the new ones.
    ReadInputs();
    PlayEngine();
}

void TankController::TurnGears(const Parts& gears, const Wheels& side, const std::vector<float>& angles) const {
    if (side.empty()) return;
    for (int i = 0; i < Count(gears); ++i) {
        // Gears beyond the last wheel share it: with three wheels, gears 3 and 4 use wheel 2.
        const Wheel& wheel = *side[std::min<std::size_t>(i, side.size() - 1)];
        // Each gear takes the angle of the side's middle wheel, so the whole side turns as one.
        gears[i]->SetRotation(wheel.Host().Rotation() * FromEuler(MiddleAngle(angles), wheel.SteerAngle, 0));
    }
}

void TankController::Pull() {
    if (speed > MaxSpeed) {
        SetMotorTorque(allWheelColliders, 0);
        return;
    }
    PullSide(WheelCollidersLeft, 1);
    PullSide(WheelCollidersRight, -1);
}

void TankController::PullSide(const Wheels& side, float sign) const {
    for (const auto& wheel : side) {
        if (reversing) {
            // Both sides get the same negative torque here; steering in reverse is left to
            // TurnOnTheSpot.
            wheel->MotorTorque = speed < kReverseTopSpeed ? motorInput * EngineTorque : 0;
        } else if (wheel->Grounded() && std::abs(wheel->Rpm()) < MaxWheelRpm) {
            // Throttle and steering share one range. Full throttle with full right gives the left
            // side 1 and the right side 0; with no throttle they get 1 and -1, and the tank turns
            // in place.
            const float input = Clamp(Clamp(motorInput, 0, 1) + Clamp(steerInput * sign, -1, 1), -1, 1);
            wheel->MotorTorque = EngineTorque * input * EngineTorqueCurve.At(speed);
        } else {
            wheel->MotorTorque = 0;
        }
    }
}

void TankController::TurnOnTheSpot() {
    // The count is tested first because a side may have fewer than three wheels.
    const auto grounded = [](const Wheels& side) { return Count(side) > kPivotWheel && side[kPivotWheel]->Grounded(); };
    const float yawRate = MainRigidbody->Host().DirectionToLocal(MainRigidbody->AngularVelocity()).y;
    // Needs ground under the third wheel of either side, and stops adding torque once the yaw is
    // fast enough, which limits the turn.
    if (!(grounded(WheelCollidersLeft) || grounded(WheelCollidersRight)) || std::abs(yawRate) >= kPivotYawRate) return;
    const float way = reversing ? -1 : 1;
    MainRigidbody->AddLocalTorque(kUp * (way * steerInput * SteerTorque), Push::Acceleration);
}

void TankController::Brake() const {
    // Starting from zero releases the brakes on each step, including those that LetGo left on.
    float torque = 0;
    if (motorInput == 0) {
        // With no throttle, a slow tank that is hardly steering gets a fifth of the brake torque
        // and so rolls to a stop.
        if (speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f) torque = BrakeTorque / SmoothBrakeTorqueReducer;
    } else if (motorInput < -0.1f && !allWheelColliders.empty() &&
               allWheelColliders.front()->Rpm() > MinSpeedToHardBrake) {
        // Pulling back brakes while the first wheel still turns forward fast: an input of -0.5
        // gives half the torque.
        torque = BrakeTorque * std::abs(motorInput);
    }
    SetBrakeTorque(allWheelColliders, torque);
}

void TankController::ReadInputs() {
    motorInput = Controls::GetAxis(ThrottleAxeName);
    steerInput = Controls::GetAxis(SteerAxeName);
    const float firstRpm = allWheelColliders.empty() ? 0 : allWheelColliders.front()->Rpm();
    // Its limit equals the one in Brake, so pulling back first brakes above 50 turns a minute and
    // then reverses below it.
    reversing = motorInput < 0 && firstRpm < SpeedToReversing;
    const auto rpm = [](const Wheels& side) { return side.empty() ? 0 : side.front()->Rpm(); };
    // When both sides roll backward without reverse, the steering is flipped, which gives
    // TurnOnTheSpot the same sense of turn as in reverse.
    if (rpm(WheelCollidersLeft) < MoveDownRpm && rpm(WheelCollidersRight) < MoveDownRpm && !reversing)
        steerInput = -steerInput;

    speed = MainRigidbody->Speed() * ToShowSpeedMultipler;
    const float forward = MainRigidbody->Host().DirectionToLocal(MainRigidbody->Velocity()).z;
    acceleration = (forward - lastVelocity) / Time::Step();
    lastVelocity = forward;
    // Drag grows with forward acceleration: a gain of 5 gives 0.5, 10 or more gives 1, and slowing
    // down gives 0.
    MainRigidbody->Drag = Clamp(acceleration / AccelerationReducer, 0, 1);
    // The sides are added before the absolute value, so 100 and -100 in a turn on the spot cancel
    // out and leave the engine at its minimum.
    engineRPM = Clamp(MinEngineRPM + std::abs(rpm(WheelCollidersLeft) + rpm(WheelCollidersRight)) * EngineRpmMultipler,
                      MinEngineRPM, MaxEngineRPM);
}

void TankController::PlayEngine() {
    if (!EngineAudioSource) return;
    // The lower bound keeps a load of 0.35 even when the controls are idle.
    const float load = Clamp(Clamp(motorInput, 0, 1) + Clamp(std::abs(steerInput), 0, 0.5f), 0.35f, 0.85f);
    // With limits of 1000 and 5000, an idle engine gives about 0.06 + 0.35 = 0.41, and so a pitch
    // of about 0.64.
    const float pitch = Lerp(0.4f, 1, (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + load);
    // Closes part of the gap on each step, 4 percent at 0.02 seconds, so the sound does not jump
    // with the stick.
    EngineAudioSource->Pitch = Lerp(EngineAudioSource->Pitch, pitch, 2 * Time::Step());
    const float volume = Clamp(Clamp(std::abs(motorInput), 0, 1) + Clamp(std::abs(steerInput), 0, 1), 0.35f, 0.85f);
    EngineAudioSource->Volume = Lerp(EngineAudioSource->Volume, volume * currentVolume, 2 * Time::Step());
}

void TankController::OnFrame() {
    if (!IsInitialized) return;
    // Both sides are shown before the tracks scroll, so the tracks use the angles advanced in this
    // frame.
    ShowSide(WheelCollidersRight, WheelTransformsRight, TrackBoneTransformsRight, rotationValueRight);
    ShowSide(WheelCollidersLeft, WheelTransformLeft, TrackBoneTransformsLeft, rotationValueLeft);
    ScrollTrack(TrackObjectRight, rotationValueRight);
    ScrollTrack(TrackObjectLeft, rotationValueLeft);
}

void TankController::ShowSide(const Wheels& side, const Parts& wheels, const Parts& bones,
                              std::vector<float>& angles) const {
    // The collider's sizes are local, while the ray and the positions are in world units.
    const float scale = MainRigidbody->Host().LocalScale().y;
    // Taken before the loop changes the angles, so that all wheels of the side get the same one.
    const float middle = MiddleAngle(angles);
    for (int i = 0; i < Count(side) && i < Count(wheels); ++i) {
        const Wheel& collider = *side[i];
        const Object& mount = collider.Host();
        const Vec3 center = mount.PointToWorld(collider.Center);
        const Vec3 up = mount.Up();
        // The ray reaches the bottom of a fully dropped wheel. With travel 0.3, radius 0.5 and
        // scale 1 it is 0.8 long; ground at 0.6 puts the wheel's middle 0.1 below the mount's
        // centre.
        const auto hit = Physics::CastRay({center, -up}, (collider.Travel + collider.Radius) * scale);
        const bool hasBone = i < Count(bones);
        if (hit) {
            wheels[i]->SetPosition(hit->point + up * (collider.Radius * scale));
            if (hasBone) bones[i]->SetPosition(hit->point + up * (TrackOffset * scale));
        } else {
            // With no ground in reach the wheel hangs at full travel, 0.3 below the centre in the
            // same example.
            wheels[i]->SetPosition(center - up * (collider.Travel * scale));
            if (hasBone)
                bones[i]->SetPosition(center - up * ((collider.Travel + collider.Radius - TrackOffset) * scale));
        }
        wheels[i]->SetRotation(mount.Rotation() * FromEuler(middle, 0, 0));
        // One turn a minute is 6 degrees a second, so 100 turns a minute add 12 degrees in a frame
        // of 0.02 seconds.
        if (i < Count(angles)) angles[i] += collider.Rpm() * RpmMultipler * Time::Delta();
    }
}

void TankController::ScrollTrack(Ref<MeshDrawer> track, const std::vector<float>& angles) const {
    if (!track) return;
    // An angle of 500 with a multiplier of 1 shifts the texture by half its width, so the track
    // keeps pace with the wheels.
    track->OwnMaterial().Offset = {MiddleAngle(angles) / OffsetReducer * TrackScrollSpeedMultipler, 0};
}

}  // namespace Game::Vehicle
