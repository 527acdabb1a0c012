#pragma once

#include "engine/engine.hpp"
#include "engine/render/image.hpp"

namespace engine {

/// How the letters of the pack's text font are drawn.
struct FontStyle {
    int pixels = 16;
    bool bold = false;
    bool italic = false;
};

/// A rasterised character, white on transparent.
struct Glyph {
    Image image;
    /// From the pen on the baseline to the image's top left corner, y up.
    Vec2 corner;
};

/// The pack's two fonts, "fonts/text.font" and "fonts/icons.font".
namespace Fonts {

/// Whether it is one of the square characters, between any two of which a line may break.
bool IsChinese(char32_t code);
/// How far the pen moves after a character, in pixels.
float Advance(char32_t code, FontStyle style);
/// With `outlinePixels`, the character grown by as much on every side.
Glyph Letter(char32_t code, FontStyle style, int outlinePixels = 0);

/// Throws for an unknown name.
char32_t IconNamed(std::string_view name);
/// The icon in a square of this many pixels.
Image Icon(char32_t code, int pixels);
/// Likewise from the bytes of any icon font. Needs no run.
Image Icon(std::string fontFile, char32_t code, int pixels);

}  // namespace Fonts
}  // namespace engine
