#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A colour as it is shown (sRGB), 0..1 per channel.
/// Content writes `[r, g, b, a]`, "#rrggbb", "#rrggbbaa", or a name of the palette; "name/0.5" sets the alpha.
struct Color {
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);

}  // namespace engine
