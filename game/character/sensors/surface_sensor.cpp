/*
 * Extends the water check with two downward rays from an offset point, one for the ground and one
 * for the water surface.
 */
#include "game/character/sensors/surface_sensor.hpp"

#include "engine/physics/queries.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(SurfaceSensor) {
    FIELDS(SurfaceLayerMask, TransformPositionOffset, CheckingRayLenght);
    GETTERS(AboveGround, CurrGroundSurfaceHeight);
}

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();
    const Ray probe{Host().Position() + TransformPositionOffset, kDown};
    const LayerMask water = WaterLayer();

    // Water is masked out so that the bed below it counts as ground. A miss keeps the last height.
    const auto ground = Physics::CastRay(probe, CheckingRayLenght, SurfaceLayerMask & ~water, Triggers::Skip);
    currSurfaceStatePack.AboveGround = ground.has_value();
    if (ground) groundHeight = ground->point.y;

    // Inside a volume the height is already known from entering it, so AboveWater and InWater are
    // not both set by one check.
    const auto surface =
        InWater() ? std::nullopt : Physics::CastRay(probe, CheckingRayLenght, SurfaceLayerMask & water);
    currSurfaceStatePack.AboveWater = surface.has_value();
    if (surface) waterHeight = surface->point.y;
}

}  // namespace Game::Character
