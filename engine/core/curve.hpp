#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

/// A designer's function of one number, through its points and level beyond its ends. Content writes `[[x, y], ...]`.
struct Curve {
    /// 0 for a curve without points.
    float At(float x) const;

    std::vector<Vec2> points;
    /// Rounds the corners off without overshooting a point.
    bool smooth = false;
    /// Beyond its ends it repeats its points, from the first one's x to the last one's, in place of staying level.
    bool loop = false;
};

}  // namespace engine
