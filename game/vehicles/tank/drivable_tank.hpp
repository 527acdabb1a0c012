#pragma once

#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

/// The body of a tank.
class DrivableTank : public DrivableVehicle {
public:
    // TODO(vehicles): the rest of this kind of body, with its controller
    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
};

}  // namespace Game::Vehicle
