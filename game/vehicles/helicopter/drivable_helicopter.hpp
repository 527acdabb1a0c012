#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

/// The body of a helicopter.
class DrivableHelicopter : public DrivableVehicle {
public:
    // TODO(vehicles): the rest of this kind of body, with its controller
    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    // TODO(vehicles): while a controller is attached, its ground flag
    bool IsGrounded() const { return !controller; }
};

}  // namespace Game::Vehicle
