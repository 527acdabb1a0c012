#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

/// The body of a motorcycle.
class DrivableMotorcycle : public DrivableVehicle {
public:
    // TODO(vehicles): the rest of this kind of body, with its controller
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
};

}  // namespace Game::Vehicle
