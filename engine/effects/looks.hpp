#pragma once

#include "engine/render/material.hpp"

namespace engine {

/// The built-in white pictures of particles and ribbons.
enum class EffectLook {
    Square,
    /// A disc with a crisp edge.
    Dot,
    /// A disc that fades from its middle.
    Glow,
    /// A lumpy cloud, shaded from below.
    Puff,
    Ring,
    /// Four thin points.
    Star,
    /// Many ragged points.
    Flash,
    /// Pointed at both ends.
    Streak,
    /// A drop with its tip up.
    Flame,
    Shard,
    /// A strip with soft sides, for ribbons.
    Band,
};

/// A part of a texture to draw with.
struct EffectPicture {
    /// The look in the one texture that holds them all, unless the material has a texture or a shader of its own.
    static EffectPicture Of(EffectLook look, const Material* material);

    /// None leaves it to the material.
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
};

/// Colours at even distances from 0 to 1, blended in between; white without any.
Color ColorAlong(const std::vector<Color>& colors, float t);
/// The curve's value; 1 for a curve without points.
float FactorAlong(const Curve& curve, float t);

}  // namespace engine
