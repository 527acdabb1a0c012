/*
 * Finds the box and the owning vehicle on first use and keeps both.
 */
#include "game/vehicles/parts/vehicle_source.hpp"

#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(VehicleSource) { GETTERS(RootVehicle); }

Ref<BoxCollider> VehicleSource::SourceCollider() const {
    if (!sourceCollider) sourceCollider = Find<BoxCollider>();
    return sourceCollider;
}

Ref<DrivableVehicle> VehicleSource::RootVehicle() const {
    // An owner given through SetRootVehicle is used as it is, and the parents are not searched.
    if (!owner) owner = FindInParents<DrivableVehicle>();
    return owner;
}

}  // namespace Game::Vehicle
