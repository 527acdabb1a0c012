#pragma once

#include "game/vehicles/control/vehicle_specific.hpp"

namespace Game::Vehicle {

/// The seat model of an aeroplane. Its cockpit has nothing to open.
class AircraftSpecific final : public VehicleSpecific {
public:
    static void Describe(engine::Type<AircraftSpecific>& type);
};

}  // namespace Game::Vehicle
