#pragma once

#include "engine/render/texture.hpp"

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

/// The one texture that holds every look.
const Texture& EffectAtlas();
/// Where a look lies in the atlas.
Rect AtlasRect(EffectLook look);

/// Colours at even distances from 0 to 1, blended in between; white without any.
Color ColorAlong(const std::vector<Color>& colors, float t);
/// The curve's value; 1 for a curve without points.
float FactorAlong(const Curve& curve, float t);

}  // namespace engine
