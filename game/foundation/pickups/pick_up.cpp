/*
 * Turns the pick-up, and takes it when the player's body or vehicle enters its trigger. Taking it
 * and losing its sector both end in ReturnPickup, but only the first reports it to PickUpManager
 * as taken.
 */
#include "game/foundation/pickups/pick_up.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/sensors/character_sensor.hpp"
#include "game/foundation/pickups/pick_up_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::GlobalComponent {

namespace {

constexpr float kSpinDegreesPerFrame = 1;

// A vehicle counts by its faction, and the collider may sit on a child part, so the search goes up
// through the parents.
bool BelongsToPlayer(const Collider& collider) {
    if (collider.Find<Character::CharacterSensor>()) return true;
    const auto vehicle = collider.FindInParents<Vehicle::DrivableVehicle>();
    return vehicle && vehicle->GetVehicleStatus()->Faction == Faction::Player;
}

}  // namespace

DESCRIBE(PickUp) { FIELDS(RotateCenter); }

void PickUp::OnFrame() {
    if (RotateCenter) RotateCenter->Turn({0, kSpinDegreesPerFrame, 0});
}

void PickUp::OnTriggerBegin(Collider& other) {
    if (BelongsToPlayer(other)) TakePickUp();
}

void PickUp::TakePickUp() {
    PickUpManager::Instance()->OnTakedPickup(this);
    ReturnPickup();
}

void PickUp::CheckSector() {
    if (SectorManager::Instance()->IsInActiveSector(Host().Position())) return;
    PickUpManager::Instance()->ForgetPickup(this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    // ReturnToPool is false for an object the pools do not hold, such as one placed in the scene,
    // which is destroyed instead.
    if (!PoolManager::Instance()->ReturnToPool(this)) Host().Destroy();
}

}  // namespace Game::GlobalComponent
