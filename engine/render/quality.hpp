#pragma once

#include "engine/engine.hpp"

namespace engine {

/// How much work goes into a picture. The pack's "quality.data.json" holds the presets.
struct RenderQuality {
    static void Describe(Type<RenderQuality>& type);

    /// The settings in force, which may be changed at any time. A run starts with the pack's "default" preset.
    static RenderQuality& Current();
    /// Throws for a number that the pack has no preset for.
    static void UsePreset(int number);
    static int Preset();

    /// The least shader detail at which surfaces are glossy and water ripples, and at which shadows are extra soft.
    static constexpr int kGlossDetail = 700;
    static constexpr int kSoftShadowDetail = 800;

    /// Pixels across the map of the sun's shadows; 0 for no shadows.
    int ShadowSize = 1024;
    /// Metres from the camera at which shadows have faded out.
    float ShadowDistance = 60;
    /// Samples per pixel; above 1, edges are smoothed.
    int Samples = 1;
    /// At most 4.
    int PointLights = 2;
    /// Multiplies every `DrawDistance`.
    float DrawDistanceScale = 1;
    int ShaderDetail = kGlossDetail;
};

}  // namespace engine
