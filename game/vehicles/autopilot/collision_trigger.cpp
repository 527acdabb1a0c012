/*
 * Passes what touches one sensor box on to the autopilot above it, which is looked up on contact
 * and then kept.
 */
#include "game/vehicles/autopilot/collision_trigger.hpp"

#include "game/vehicles/autopilot/autopilot.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(CollisionTrigger) { FIELDS(SensorType); }

void CollisionTrigger::OnTriggerContinue(Collider& other) {
    if (!autopilot) autopilot = FindInParents<Autopilot>();
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

}  // namespace Game::Vehicle
