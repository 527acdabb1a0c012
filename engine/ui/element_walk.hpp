#pragma once

#include "engine/ui/visual.hpp"

namespace engine {

/// A visual that is on show, with what a walk down its canvas has learnt about it.
struct ShownVisual {
    Visual* visual;
    Rect area;
    Surroundings surroundings;
    float canvasScale;
};

/// The live visuals of all canvases, in drawing order.
std::vector<ShownVisual> ShownVisuals();

}  // namespace engine
