/*
 * Extends the common vehicle with rotor blades, a mounted gun and extra obstacles. The blades'
 * speed is the shared state: it is set from outside or by a cold start, and each step turns it
 * into rotation, sound pitch and drag. The overrides run the base class first and then handle
 * their own part.
 */
#include "game/vehicles/helicopter/drivable_helicopter.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/physics/body.hpp"
#include "game/character/player/player.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/body/vehicle_gun.hpp"
#include "game/vehicles/helicopter/helicopter_controller.hpp"
#include "game/vehicles/helicopter/helicopter_gun_controller.hpp"
#include "game/vehicles/helicopter/helicopter_specific.hpp"

using namespace engine;

namespace Game::Vehicle {

using GlobalComponent::PoolManager;

DESCRIBE(DrivableHelicopter) {
    FIELDS(GunController, MinigunPoint, RocketsPoints, BigBlade, SmallBlade, AdditionalObstacles, RigidbodyMaxDrag);
    STATE(bladesRotateSpeed, isColdStart, gunControllerLocal);
    GETTERS(IsGrounded);
    PROPERTIES(CurrentBladesRotateSpeed);
    METHODS(ColdStartEngine);
}

DESCRIBE(HelicopterSpecific) { FIELDS(CabinAnimator, GetOutAnimationTime); }

REGISTER_TYPE(DrivableHelicopterForTransformer);

void DrivableHelicopter::OnCreate() {
    DrivableVehicle::OnCreate();
    bladesAudioSource = FindInChildren<Speaker>();
    if (bladesAudioSource) bladesAudioSource->Stop();
    // The limit is read from the controller's prefab, so it is known before anyone flies and a
    // controller exists.
    if (const auto pilot = VehicleControllerPrefab ? VehicleControllerPrefab->Find<HelicopterController>() : nullptr)
        maxBladeRotateSpeed = pilot->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
}

void DrivableHelicopter::ColdStartEngine() {
    // The blades jump to full speed, and the flag keeps them there without a pilot. Drive clears
    // it, so after that pilot leaves they slow down as usual.
    bladesRotateSpeed = maxBladeRotateSpeed;
    isColdStart = true;
}

bool DrivableHelicopter::IsGrounded() const {
    const auto pilot = controller.As<HelicopterController>();
    // Without a helicopter controller it counts as grounded.
    return !pilot || pilot->IsGrounded();
}

void DrivableHelicopter::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    MountGun(*this, GunController, gunControllerLocal, driver);
    isColdStart = false;
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnMountedGun(gunControllerLocal);
}

void DrivableHelicopter::DeInit() {
    DrivableVehicle::DeInit();
    // This covers a helicopter that is put away while its gun is still mounted.
    ReturnMountedGun(gunControllerLocal);
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    // The extra obstacles follow the base class and are switched on only if it really added one.
    if (added && AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->Active()) AdditionalObstacles->SetActive(false);
}

void DrivableHelicopter::OnStep() {
    DrivableVehicle::OnStep();
    TurnBlades();
}

void DrivableHelicopter::TurnBlades() {
    // A slowing rotor reaches exactly 0 in a last full pass, which also brings the drag to 0; the
    // sound stops one step later.
    if (bladesRotateSpeed <= 0) {
        if (bladesAudioSource && bladesAudioSource->Playing()) bladesAudioSource->Stop();
        return;
    }
    // Without a pilot the speed falls by one unit per second, so 10 takes ten seconds to run out.
    // The clamp keeps the blades from turning backwards.
    if (!controller && !isColdStart) bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - Time::Step());
    for (const auto& blade : BigBlade) blade->Turn({0, bladesRotateSpeed, 0});
    if (SmallBlade) SmallBlade->Turn({bladesRotateSpeed, 0, 0});
    // At a speed of 5 out of 20 the share is 0.25: the sound plays at a quarter of its pitch and
    // the body gets a quarter of its maximum drag.
    const float share = bladesRotateSpeed / maxBladeRotateSpeed;
    if (bladesAudioSource) {
        bladesAudioSource->Pitch = share;
        if (!bladesAudioSource->Playing()) bladesAudioSource->Play();
    }
    MainRigidbody()->Drag = RigidbodyMaxDrag * share;
}

void DrivableHelicopterForTransformer::OnStep() {
    // The damage is scaled by the step, so DamagePerDrow is a rate per second: 10 costs 0.2 in a
    // step of 0.02 seconds. No owner is given, so nobody is blamed for the drowning.
    if (CurrentDriver && DeepInWater)
        CurrentDriver->OnHit(DamageType::Water, nullptr, Time::Step() * DamagePerDrow, kZero, kZero);
    DrivableHelicopter::OnStep();
}

}  // namespace Game::Vehicle
