/*
 * Decides whether the shark lies on the ground, with water taking precedence over anything beneath
 * it.
 */
#include "game/vehicles/shark/drivable_shark.hpp"

#include "engine/physics/physics.hpp"
#include "game/character/sensors/water_sensor.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(DrivableShark) { FIELDS(RigidbodyMaxDrag, GroundLayerMask); }

REGISTER_TYPE(DrivableSharkForTransformer);

void DrivableShark::CheckLocationOnGround() {
    if (WaterSensor && WaterSensor->InWater()) {
        OnGround = false;
        return;
    }
    // The ray starts at the box's middle, so a box 4 long finds ground up to 2 below it.
    const Vec3 middle = boxSource->Host().PointToWorld(boxSource->Center());
    OnGround = bool(Physics::CastRay({middle, -kUp}, boxSource->Size().z / 2, GroundLayerMask));
}

}  // namespace Game::Vehicle
