#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// In pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

/// The picture that the game draws into. Its origin is the bottom left corner.
namespace Screen {

inline constexpr ScreenSize kDefaultSize{1280, 720};

int Width();
int Height();
Vec2 Size();
/// Pixels per inch; 0 when unknown.
float Density();

/// The window calls these; without one, tests may. They outlive runs.
void SetSize(ScreenSize size);
void SetDensity(float pixelsPerInch);

}  // namespace Screen
}  // namespace engine
