#pragma once

#include "game/character/sensors/water_sensor.hpp"

namespace Game::Character {

/// A water sensor that also probes for the ground and the water a short way below it.
class SurfaceSensor : public WaterSensor {
public:
    static void Describe(engine::Type<SurfaceSensor>& type);

    void CheckSurface() override;

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool above) { currSurfaceStatePack.AboveGround = above; }
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

    engine::LayerMask SurfaceLayerMask;
    /// Where the probe starts, along the world's axes.
    engine::Vec3 TransformPositionOffset;
    float CheckingRayLenght = 3;

private:
    float groundHeight = defaultSurfaceHeight;
};

}  // namespace Game::Character
