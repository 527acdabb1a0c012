/*
 * Ties a bicycle's trigger volume and collisions to the ride: Drive switches the volume on, GetOut
 * switches it off, and collisions count only while the player is in a vehicle.
 */
#include "game/vehicles/bicycle/drivable_bike.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/bicycle/bike_controller.hpp"
#include "game/vehicles/bicycle/bike_trigger.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(DrivableBike) { FIELDS(metarig, DriverStatPoint, BikeTrigger); }

void DrivableBike::Drive(Ref<Character::Player> driver) {
    // The base attaches the controller that BikeTrigger's Init reads, so it goes first.
    DrivableVehicle::Drive(driver);
    if (!BikeTrigger) return;
    BikeTrigger->Host().SetActive(true);
    BikeTrigger->Init();
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->Host().SetActive(false);
}

// No damage and no sound: a bicycle only throws its rider off.
void DrivableBike::OnCollisionBegin(const Collision& collision) {
    const auto rider = controller.As<BikeController>();
    if (!rider || !Character::PlayerInteractionsManager::Instance()->inVehicle || collision.contacts.empty()) return;
    // Only speed along the first contact's normal counts: 20 metres a second at 60 degrees to it
    // is 10, below DropSpeed.
    rider->DropFromSpeed(Dot(collision.relativeVelocity, collision.contacts.front().normal));
}

}  // namespace Game::Vehicle
