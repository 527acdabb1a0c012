/*
 * Registers the component type with the engine and adds no code of its own.
 */
#include "game/vehicles/parts/aircraft_speed.hpp"

namespace Game::Vehicle {

REGISTER_TYPE(AircraftSpeed);

}  // namespace Game::Vehicle
