#pragma once

#include "tools/packer/recipes/entry.hpp"

namespace packer {

/// A flat figure round the origin, as the distance from a point to its edge: negative inside.
using Figure = std::function<float(engine::Vec2)>;

/// The figure that a layer names ("circle", "rect", ...). A layer without one covers everything.
Figure ReadFigure(Entry& layer);

/// Cloudy values in 0..1 that repeat every whole unit, with `cells` blobs across and finer ones for each octave.
float TilingNoise(engine::Vec2 point, engine::Vec2 cells, int octaves, int seed);

}  // namespace packer
