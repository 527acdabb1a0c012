/*
 * Paints the built-in effect shapes into one texture of square cells and tells a drawer which part
 * of it holds a given shape. Each shape is a formula for the alpha at a point, evaluated pixel by
 * pixel when the atlas is built. Painting and lookup share the same cell corners and gutter, so a
 * change to the layout has to reach both. Two small helpers read a colour or a factor at a place
 * along a particle's life.
 */
#include "engine/effects/looks.hpp"

namespace engine {
namespace {

constexpr int kCellPixels = 128;
constexpr int kCellsAcross = 4;
// Counts on `Band` being the last look: one added after it would not be painted. The 4 by 4 cells
// have room for 16.
constexpr int kLookCount = static_cast<int>(EffectLook::Band) + 1;
/// Each look reaches this far beyond the part that is drawn, so that its neighbours do not bleed in.
constexpr float kGutterPixels = 8;
// 128 - 2 * 8 = 112 pixels span the square from -1 to 1, so one unit is 56 pixels.
constexpr float kLookPixels = kCellPixels - 2 * kGutterPixels;

// The looks are functions of a point in the square from -1 to 1.

/// The alpha at this distance inside an edge.
float Edge(float inside) { return Clamp01(inside * kLookPixels / 4); }

/// How far the point lies inside a cluster of discs.
float InsidePuff(Vec2 point) {
    // x and y are a disc's centre, z is its radius.
    constexpr Vec3 kDiscs[] = {{0, 0, 0.66f},         {-0.5f, -0.16f, 0.46f}, {0.52f, -0.2f, 0.44f},
                               {-0.24f, 0.44f, 0.5f}, {0.38f, 0.32f, 0.44f},  {0.04f, -0.5f, 0.44f}};
    float inside = -1;
    // The largest depth over all discs joins them into one outline; below zero the point is
    // outside every disc.
    for (const Vec3& disc : kDiscs) inside = std::max(inside, disc.z - Distance(point, Vec2(disc)));
    return inside;
}

float InsideFlash(Vec2 point) {
    constexpr float kSpikes[] = {1, 0.68f, 0.9f, 0.6f, 0.98f, 0.72f, 0.86f, 0.62f, 0.8f};
    constexpr float kCore = 0.38f;
    constexpr int kCount = std::size(kSpikes);
    // The angle as a count of spikes. `atan2` gives -0.5 to 0.5 of a turn; adding 1 keeps the
    // result positive, from 4.5 to 13.5, so the remainder below is a valid index.
    const float turn = (std::atan2(point.y, point.x) / (2 * kPi) + 1) * kCount;
    // 0 on the border between two spikes, 1 in the middle of one. Squaring it below makes the
    // spikes thin, and on the borders the outline falls back to the core.
    const float towardsTip = 1 - std::abs(2 * (turn - std::floor(turn)) - 1);
    return Lerp(kCore, kSpikes[FloorToInt(turn) % kCount], towardsTip * towardsTip) - Length(point);
}

float InsideFlame(Vec2 point) {
    const float height = Fraction(-1, 1, point.y);
    const float sway = 0.14f * height * std::sin(point.y * 4);
    // The half width at this height less the distance from the swaying middle line. It is zero at
    // the bottom and the tip and widest, about 0.68, some 0.29 of the way up.
    return 1.9f * std::sqrt(height) * std::pow(1 - height, 1.2f) - std::abs(point.x - sway);
}

float Alpha(EffectLook look, Vec2 point) {
    const float radius = Length(point);
    const Vec2 away = glm::abs(point);
    switch (look) {
        case EffectLook::Square: return 1;
        // `Edge` multiplies by 28, so the alpha climbs from 0 at the outline to 1 at 1/28 inside
        // it, which is 2 pixels.
        case EffectLook::Dot: return Edge(1 - radius);
        case EffectLook::Glow: return std::pow(SmoothStep(1, 0, radius), 1.5f);
        case EffectLook::Puff: return Edge(InsidePuff(point));
        // The inner side fades in slowly: at radius 0.77, halfway from 0.62 to 0.92, the cube
        // gives 0.125.
        case EffectLook::Ring: return Edge(1 - radius) * std::pow(Fraction(0.62f, 0.92f, radius), 3.0f);
        case EffectLook::Star: return Edge(1 - std::pow(away.x, 0.55f) - std::pow(away.y, 0.55f));
        case EffectLook::Flash: return Edge(InsideFlash(point));
        // Dividing by 4 makes the soft edge four times as wide.
        case EffectLook::Streak: return Edge((1 - away.y * away.y - away.x) / 4);
        case EffectLook::Flame: return Edge(InsideFlame(point));
        case EffectLook::Shard:
            return Edge(std::min(point.y * 0.4f + 0.6f + point.x * 0.5f, 0.5f - point.y * 0.6f - away.x));
        case EffectLook::Band: return SmoothStep(0, 1, 2 * (1 - away.y));
    }
    return 0;
}

float Brightness(EffectLook look, Vec2 point) {
    constexpr Vec2 kShadowShift{0.12f, -0.26f};
    constexpr float kShade = 0.86f;
    // Samples the cloud a little below and to the right. Near the lower rim that sample falls
    // outside, which darkens the pixel to 0.86.
    return look == EffectLook::Puff ? Lerp(kShade, 1, Edge(InsidePuff(point + kShadowShift) / 2)) : 1;
}

/// In pixels from the bottom left.
glm::ivec2 CellCorner(int look) { return glm::ivec2(look % kCellsAcross, look / kCellsAcross) * kCellPixels; }

Image PaintAtlas() {
    Image atlas(kCellPixels * kCellsAcross, kCellPixels * kCellsAcross);
    for (int index = 0; index < kLookCount; ++index) {
        const auto look = static_cast<EffectLook>(index);
        const glm::ivec2 corner = CellCorner(index);
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) {
                // Pixel centres lie evenly about the middle: x = 0 gives -63.5 / 56 = -1.13, in
                // the gutter, and x = 8 gives -0.99, just inside the look.
                const Vec2 point = (Vec2(x, y) + (1 - kCellPixels) / 2.0f) / (kLookPixels / 2);
                const float grey = Brightness(look, point);
                atlas.At(corner.x + x, corner.y + y) = Color{grey, grey, grey, Alpha(look, point)};
            }
        }
    }
    // Cells and points were counted upwards from the bottom, so the rows are turned over once,
    // after the last cell.
    atlas.FlipRows();
    return atlas;
}

/// The texture of all looks.
struct LookAtlas {
    Texture texture{PaintAtlas(), Sampling{.Repeat = false}};
};

PerRun<LookAtlas> atlas;

}  // namespace

EffectPicture EffectPicture::Of(EffectLook look, const Material* material) {
    if (look == EffectLook::Square || (material && (material->Texture || material->Shader))) return {};
    constexpr float kAtlasPixels = kCellPixels * kCellsAcross;
    // Skips the gutter. `Ring` has index 4, so its cell starts at (0, 128) and its part at (8,
    // 136) / 512, about (0.016, 0.266), with sides of 112 / 512.
    const Vec2 corner = (Vec2(CellCorner(static_cast<int>(look))) + kGutterPixels) / kAtlasPixels;
    return {&atlas->texture, {corner.x, corner.y, kLookPixels / kAtlasPixels, kLookPixels / kAtlasPixels}};
}

Color ColorAlong(const std::vector<Color>& colors, float t) {
    if (colors.empty()) return kWhite;
    // Three colours and t = 0.75 give place 1.5: halfway between the second and the third. At t =
    // 1 the index is the last one, and the `min` below keeps its neighbour in range.
    const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(FloorToInt(place));
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

float FactorAlong(const Curve& curve, float t) { return curve.points.empty() ? 1 : curve.At(t); }

}  // namespace engine
