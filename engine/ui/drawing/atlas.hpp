#pragma once

#include "engine/ui/sprite.hpp"
#include "engine/ui/text/fonts.hpp"

/// The one texture that holds the letters, icons and sprites in use, each at the size it is drawn.
namespace engine::Atlas {

inline constexpr int kPixels = 2048;
/// A plain white spot, by which untextured shapes share the batch.
inline constexpr Vec2 kWhiteUv{1.5f / kPixels, 1.5f / kPixels};

/// A picture in the atlas.
struct Entry {
    Rect uv;
    /// For a letter, its pixels as seen from the pen on the baseline. For a picture, the share of it that is kept.
    Rect area;
};

Entry Letter(char32_t code, FontStyle style, int outlinePixels = 0);
/// Of the sprite at this size, only the part within a pixel of what shows.
Entry Picture(Ref<Sprite> sprite, int width, int height);

Texture& Sheet();
/// Goes up when the atlas has run full and started afresh, which ends all earlier entries.
int Edition();

}  // namespace engine::Atlas
