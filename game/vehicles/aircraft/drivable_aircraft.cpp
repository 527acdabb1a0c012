/*
 * Extends the common vehicle with what an aircraft needs: a gun that is mounted when a driver
 * takes over and returned when he leaves, extra obstacles while it is parked, a fixed drag and
 * damage from water. The overrides call the base class first, except where a transformed player or
 * the transformer's own water damage comes before it. Flight itself is left to AircraftController,
 * which is also asked whether the aircraft is on the ground.
 */
#include "game/vehicles/aircraft/drivable_aircraft.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/aircraft/aircraft_controller.hpp"
#include "game/vehicles/aircraft/aircraft_gun_controller.hpp"
#include "game/vehicles/aircraft/aircraft_specific.hpp"
#include "game/vehicles/body/vehicle_gun.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

constexpr float kWaterDamagePerSecond = 10;

// Asks about the current player, whichever aircraft is calling.
bool PlayerIsTransformed() {
    const auto player = Character::PlayerInteractionsManager::CurrentPlayer();
    return player && player->IsTransformer;
}

}  // namespace

DESCRIBE(AircraftSpecific) {}

DESCRIBE(DrivableAircraft) {
    FIELDS(GunController, MinigunPoint, RocketsPoints, AdditionalObstacles, RigidbodyMaxDrag, EngineSound);
    STATE(gunControllerLocal);
    GETTERS(IsGrounded);
}

REGISTER_TYPE(DrivableAircraftForTransformer);

void DrivableAircraft::OnCreate() {
    DrivableVehicle::OnCreate();
    audioSource = FindInChildren<Speaker>();
    // The "Source" child is optional; without it boxSource is not assigned here.
    if (const auto source = Host().FindChild("Source")) boxSource = source->Find<BoxCollider>();
}

void DrivableAircraft::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
}

bool DrivableAircraft::IsGrounded() const {
    const auto pilot = controller.As<AircraftController>();
    // Without an aircraft controller it counts as standing on the ground.
    return !pilot || pilot->IsGrounded();
}

void DrivableAircraft::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    MountGun(*this, GunController, gunControllerLocal, driver);
}

void DrivableAircraft::GetOut() {
    DrivableVehicle::GetOut();
    ReturnMountedGun(gunControllerLocal);
}

void DrivableAircraft::DeInit() {
    DrivableVehicle::DeInit();
    // GetOut returns the gun as well, so that neither way of ending the ride leaves it mounted.
    ReturnMountedGun(gunControllerLocal);
}

bool DrivableAircraft::AddObstacle() {
    // RemoveObstacle makes the same test, so both leave the obstacles alone while the player is
    // transformed.
    if (PlayerIsTransformed()) return false;
    const bool added = DrivableVehicle::AddObstacle();
    if (AdditionalObstacles) AdditionalObstacles->SetActive(true);
    // The result is the base class's alone; the additional obstacles are switched on even if it is
    // false.
    return added;
}

void DrivableAircraft::RemoveObstacle() {
    if (PlayerIsTransformed()) return;
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles) AdditionalObstacles->SetActive(false);
}

void DrivableAircraft::OnStep() {
    DrivableVehicle::OnStep();
    // Set after the base step, so this value holds whatever that step left.
    MainRigidbody()->Drag = RigidbodyMaxDrag;
}

// Without a pilot, as after his death, there is nobody to stop or to hurt.
void DrivableAircraft::OnTriggerContinue(Collider& other) {
    // The controller is tested first because it is used just below.
    if (!controller || other.Host().Layer() != Layers::Named("Water")) return;
    // For an AircraftController this ends the steering and the thrust, until a new Init.
    controller->StopVehicle(false);
    // Scaled by the step: at 0.02 s a call deals 0.2, which adds up to 10 for a second in the
    // water.
    Character::PlayerManager::Hero().OnHit(DamageType::Water, nullptr, Time::Step() * kWaterDamagePerSecond, kZero,
                                           kZero);
}

void DrivableAircraftForTransformer::OnStep() {
    // Needs both a driver and deep water. The damage goes to the driver of this vehicle, and
    // scaling by the step makes DamagePerDrow an amount per second.
    if (CurrentDriver && DeepInWater)
        CurrentDriver->OnHit(DamageType::Water, nullptr, Time::Step() * DamagePerDrow, kZero, kZero);
    DrivableAircraft::OnStep();
}

}  // namespace Game::Vehicle
