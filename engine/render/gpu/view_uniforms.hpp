#pragma once

#include <array>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine::gpu {

inline constexpr int kMaxPointLights = 4;

inline Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

/// What all draws of one view have in common; laid out as the shaders' block `View`.
struct ViewUniforms {
    Mat4 worldToClip{1};
    /// To the shadow map's texture coordinates and depth.
    Mat4 worldToShadow{1};
    /// w: seconds.
    Vec4 eye;
    /// w: metres across a pixel of the shadow map.
    Vec4 toSun;
    /// w: a pixel of the shadow map in texture coordinates.
    Vec4 sunColor;
    Vec4 ambientSky;
    Vec4 ambientGround;
    /// w: 1 over the distance at which the fog is complete.
    Vec4 fogColor;
    /// Its product with a position is 0 where the fog starts and 1 where it is complete.
    Vec4 fogPlane;
    Vec4 skyLow;
    Vec4 skyHigh;
    /// w: 1 over the range squared.
    std::array<Vec4, kMaxPointLights> pointPositions;
    std::array<Vec4, kMaxPointLights> pointColors;
};

}  // namespace engine::gpu
