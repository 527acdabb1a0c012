#include "engine/audio/speaker.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/car_controller.hpp"
#include "game/vehicles/car/car_specific.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

/// The last gear's share of the top speed.
constexpr float lastGearOverallPercentage = 0.3f;
constexpr float StartPitch = 0.7f;
/// Per second.
constexpr float kPitchEasing = 5;

/// The engine's pitch in one gear.
struct PitchRange {
    float low, high, target;
};

/// `speedInGears` is the speed divided by the span of one gear.
PitchRange PitchFor(int gear, float speedInGears, float offset) {
    if (gear > 1) return {offset + 0.45f, offset + 2, offset + speedInGears / gear};
    const float low = offset + 0.4f;
    return {low, offset + 1.5f, low + (std::abs(speedInGears) + offset) * low};
}

}  // namespace

// The model's own clips go before those of the body's sounds, which other cars share and so stay as they are.
void CarController::SetUpSounds() {
    const auto shared = DrivableVehicle->SoundsPrefab;
    engineSounds = carSpecific->EngineSounds.empty() && shared ? shared->EngineSounds : carSpecific->EngineSounds;
    gearShiftSound = !carSpecific->GearShiftSound && shared ? shared->GearShiftSound : carSpecific->GearShiftSound;
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->SetClip(carSpecific->BrakeSound);
        BrakeAudioSource->Loop = true;
    }
    if (EngineAudioSource) EngineAudioSource->Pitch = StartPitch;
}

void CarController::SetUpGears() {
    const float topSpeed = CalcMaxSpeed(false);
    speedToNextGear = topSpeed * (1 - lastGearOverallPercentage) / (GearsCount - 1);
    shiftGearTimeOut = topSpeed / (speedToNextGear * GearsCount);
}

void CarController::ShiftTo(int gear) {
    currGear = gear;
    shiftGearTimer = shiftGearTimeOut;
}

void CarController::ShiftGears(float throttle) {
    constexpr float kLeastSpeed = 0.1f;
    constexpr float kLeastThrottle = 0.2f;
    constexpr float kPullAfterUpshift = 0.5f;
    shiftGearTimer -= Time::Step();
    if (shiftGearTimer > 0 || std::abs(speed) < kLeastSpeed || std::abs(throttle) < kLeastThrottle) return;

    const float speedInGears = speed / speedToNextGear;
    float recovery = 1 - (static_cast<float>(currGear) / GearsCount + speedInGears - (currGear - 1)) / 2;
    if (currGear != 0 && speed <= 0) {
        ShiftTo(0);
        recovery = 1;
    }
    if (currGear < GearsCount && speedInGears > std::max(currGear, 1)) {
        ShiftTo(currGear + 1);
        gearEffect = kPullAfterUpshift;
    } else if (currGear >= 2 && speedInGears + 0.5f < currGear - 1) {
        ShiftTo(currGear - 1);
    }
    gearEffect = Lerp(gearEffect, 1, std::abs(recovery) * Time::Step());
}

void CarController::ProceedEnginePitchSound(float throttle) {
    constexpr float kLeastThrottle = 0.1f;
    constexpr float kPitchReached = 0.01f;
    if (!EngineAudioSource || !carSpecific) return;
    averageSpeed = Lerp(averageSpeed, speed, Time::Step());
    const auto [low, high, target] = PitchFor(currGear, averageSpeed / speedToNextGear, carSpecific->PitchOffset);
    const bool coasting = std::abs(throttle) < kLeastThrottle;
    if (!coasting) ProceedEngineSound(currGear);

    float& pitch = EngineAudioSource->Pitch;
    const float easing = kPitchEasing * Time::Step();
    if (isBraking || coasting) {
        reducePitch = true;
        pitch = Lerp(pitch, low, easing);
    } else if (reducePitch) {
        pitch = Clamp(Lerp(pitch, target, easing), low, high);
        reducePitch = std::abs(pitch - target) > kPitchReached;
    } else if (OnGround()) {
        pitch = Clamp(target, low, high);
    } else {
        pitch = Lerp(pitch, high / 2, high * Time::Step());
    }
}

void CarController::ProceedEngineSound(int gear) {
    if (engineSounds.empty()) return;
    const Ref<Sound> clip = engineSounds[Clamp(gear, 0, Count(engineSounds) - 1)];
    if (EngineAudioSource->Clip() != clip) {
        if (gearShiftSound && playsGearShift)
            PointSoundManager::Instance()->PlayCustomClipAtPoint(Host().Position(), gearShiftSound);
        EngineAudioSource->SetClip(clip);
    }
    if (!EngineAudioSource->Playing()) EngineAudioSource->Play();
}

void CarController::BrakeSound() {
    if (!BrakeAudioSource) return;
    if (!isBraking || !OnGround()) {
        BrakeAudioSource->Stop();
    } else if (!BrakeAudioSource->Playing() && std::abs(speed) > speedToNextGear) {
        BrakeAudioSource->Play();
    }
}

void CarController::BrakeEffect() {
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    BrakeSound();
    if (isBraking == carSpecific->Taillights.front()->Active()) return;
    for (const auto& light : carSpecific->Taillights) light->SetActive(isBraking);
}

}  // namespace Game::Vehicle
