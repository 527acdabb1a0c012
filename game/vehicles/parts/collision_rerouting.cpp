/*
 * Passes the start of a collision straight on to the vehicle in Reciever, which must be set before
 * the first one arrives.
 */
#include "game/vehicles/parts/collision_rerouting.hpp"

#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(OnCollisionEnterRerouting) { FIELDS(Reciever); }

void OnCollisionEnterRerouting::OnCollisionBegin(const Collision& collision) { Reciever->OnCollisionBegin(collision); }

}  // namespace Game::Vehicle
