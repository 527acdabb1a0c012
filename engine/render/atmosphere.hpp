#pragma once

#include "engine/engine.hpp"

namespace engine {

/// A scene's ambient light, fog and sky. Its fields may be changed at any time.
class Atmosphere final : public Component {
public:
    static void Describe(Type<Atmosphere>& type);
    /// The live one that was enabled last; in a scene without any, one with these defaults.
    static Atmosphere& Current();

    /// The light on surfaces that face up, and on those that face down.
    Color AmbientSky{0.66f, 0.72f, 0.86f};
    Color AmbientGround{0.56f, 0.54f, 0.55f};

    /// Fog thickens from its start to its end, in metres in front of the camera.
    bool Fog = false;
    Color FogColor{0.8f, 0.9f, 0.98f};
    float FogStart = 60;
    float FogEnd = 250;
    /// Under the sky, a perspective camera sees meshes marked `Skyline` this far whatever its far clip, and the fog
    /// stretches as far.
    float SkylineDistance = 0;

    /// The sky runs from `FogColor` at the horizon, so that distant things melt into it, through these two.
    Color SkyLow{0.56f, 0.79f, 0.98f};
    Color SkyHigh{0.2f, 0.5f, 0.92f};
    /// Degrees across the sun's disc; 0 for none.
    float SunSize = 5;
    int CloudCount = 22;
    Color CloudColor;
    /// Degrees that the clouds are turned about the vertical.
    float SkyRotation = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
