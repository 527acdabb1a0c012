/*
 * Raises the shared maxima of speed and acceleration from the drivable vehicle found in the item's
 * prefab, and matches a lookup by that prefab.
 */
#include "game/shop/items/game_item_vehicle.hpp"

#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Items {

DESCRIBE(GameItemVehicle) { FIELDS(VehiclePrefab); }

void GameItemVehicle::Init() {
    const auto vehicle = VehiclePrefab->Find<Vehicle::DrivableVehicle>();
    *maxSpeed = std::max(*maxSpeed, vehicle->MaxSpeed);
    *maxAcceleration = std::max(*maxAcceleration, vehicle->Acceleration);
}

bool GameItemVehicle::SameParametrWithOther(const ItemParameters& parametrs) const {
    // Null when the first parameter holds another type, which makes the answer false.
    const auto* prefab = std::get_if<AnyRef>(&parametrs.at(0));
    return prefab && *prefab == VehiclePrefab;
}

}  // namespace Game::Items
