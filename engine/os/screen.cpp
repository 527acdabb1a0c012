/*
 * Keeps the size and density of the picture in two variables, which the setters replace and the
 * getters read.
 */
#include "engine/os/screen.hpp"

#include <algorithm>

namespace engine::Screen {
namespace {

ScreenSize currentSize = kDefaultSize;
float currentDensity = 0;

}  // namespace

int Width() { return currentSize.width; }
int Height() { return currentSize.height; }
Vec2 Size() { return {currentSize.width, currentSize.height}; }
float Density() { return currentDensity; }

// Neither side falls below 1, so dividing by a side is always possible: 0 by 720 becomes 1 by 720.
void SetSize(ScreenSize size) { currentSize = {std::max(size.width, 1), std::max(size.height, 1)}; }
void SetDensity(float pixelsPerInch) { currentDensity = pixelsPerInch; }

}  // namespace engine::Screen
