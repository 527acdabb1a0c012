#include "engine/ui/drawing/painter.hpp"

#include "engine/ui/drawing/atlas.hpp"

namespace engine {
namespace {

constexpr float kDensityStepsPerDoubling = 2;
constexpr float kLeastRasterScale = 0.5f;
constexpr float kGreatestRasterScale = 4;
constexpr int kMostCornerSegments = 24;
/// How far the middle of a corner's straight piece may lie inside its arc, in pixels: a quarter of an edge's fade.
constexpr float kCornerSagPixels = 0.25f;

/// How many straight pieces make up each corner of a shape at this density, and the radius they round off.
std::pair<int, float> Corners(const RoundedRect& shape, float density) {
    const Vec2 half = shape.area.Size() / 2.0f;
    const float radius = std::min(shape.radius, std::min(half.x, half.y));
    // A quarter turn of radius r in n pieces sags by r (1 - cos(pi / 4n)), nearly r (pi / 4n)^2 / 2.
    const float segments = kPi / 4 * std::sqrt(radius * density / (2 * kCornerSagPixels));
    return {std::min(CeilToInt(segments), kMostCornerSegments), radius};
}

/// What shows of `top` laid over `below`, as one colour.
Color Over(Color top, Color below) {
    const float alpha = top.a + below.a * (1 - top.a);
    if (alpha <= 0) return kClear;
    const float topShare = top.a / alpha;
    const float belowShare = below.a * (1 - top.a) / alpha;
    return {top.r * topShare + below.r * belowShare, top.g * topShare + below.g * belowShare,
            top.b * topShare + below.b * belowShare, alpha};
}

float RasterScale(float ownScale) {
    const float doublings = std::log2(Clamp(std::abs(ownScale), kLeastRasterScale, kGreatestRasterScale));
    return std::exp2(Round(doublings * kDensityStepsPerDoubling) / kDensityStepsPerDoubling);
}

}  // namespace

Painter::Painter(FlatMesh& mesh, const Object& host, Rect area, float canvasScale, float opacity)
    : mesh_(mesh),
      host_(host),
      area_(area),
      density_(canvasScale * RasterScale(host.Scale().y / canvasScale)),
      opacity_(opacity),
      upright_(NearlyEqual(host.Right(), kRight) && host.Scale().x != 0 && host.Scale().y != 0) {}

Vec2 Painter::Snapped(Vec2 point) const {
    if (!upright_) return point;
    const Vec2 onScreen = host_.PointToWorld({point, 0});
    return point + (glm::floor(onScreen + 0.5f) - onScreen) / Vec2(host_.Scale());
}

Rect Painter::Snapped(Rect area) const {
    const Vec2 low = Snapped(area.Min());
    const Vec2 size = Snapped(area.Max()) - low;
    return {low.x, low.y, size.x, size.y};
}

int Painter::Corner(Vec2 position, Color color) {
    mesh_.vertices.push_back({position, Atlas::kWhiteUv, color});
    return static_cast<int>(mesh_.vertices.size()) - 1;
}

void Painter::Triangle(int a, int b, int c) {
    for (const int corner : {a, b, c}) {
        if (corner < 0 || corner >= std::ssize(mesh_.vertices)) throw Error("a mesh has no corner {}", corner);
    }
    // One with two corners in one place covers no pixel. Round shapes have many: where the straight part of a side is
    // nothing long, or where a line within the shape has lost its corners' roundness.
    const auto at = [&](int corner) { return mesh_.vertices[corner].position; };
    if (at(a) == at(b) || at(b) == at(c) || at(c) == at(a)) return;
    for (const int corner : {a, b, c}) mesh_.indices.push_back(corner);
}

void Painter::Quad(Rect area, Color color) { Quad(area, {Atlas::kWhiteUv.x, Atlas::kWhiteUv.y, 0, 0}, color); }

void Painter::Quad(Rect area, Rect uv, Color color) {
    const int first = static_cast<int>(mesh_.vertices.size());
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh_.vertices.push_back({area.Min() + area.Size() * share, uv.Min() + uv.Size() * share, color});
    }
    Triangle(first, first + 1, first + 2);
    Triangle(first, first + 2, first + 3);
}

void Painter::Fill(const RoundedRect& shape, Color top, Color bottom, float softness, const RoundedRect* cover) {
    const float fade = std::max(softness, 1 / density_) / 2;
    const Loop inner = AddLoop(shape, fade, top, bottom);
    if (cover) {
        // Where the cover hides all that lies within the fade, the fade alone is drawn. Otherwise a ring round a hole
        // that lies within the cover, as far inside as the two shapes lie apart, and a pixel more.
        if (Inside(inner, *cover)) return Join(inner, AddLoop(shape, -fade, top.WithAlpha(0), bottom.WithAlpha(0)));
        const float apart = Length(cover->area.Center() - shape.area.Center());
        const Loop hole = AddLoop(shape, fade + apart + 1 / density_, top, bottom);
        if (Inside(hole, *cover)) {
            Join(hole, inner);
            return Join(inner, AddLoop(shape, -fade, top.WithAlpha(0), bottom.WithAlpha(0)));
        }
        mesh_.vertices.resize(hole.first);
    }
    Cover(inner);
    Join(inner, AddLoop(shape, -fade, top.WithAlpha(0), bottom.WithAlpha(0)));
}

void Painter::Cover(Loop loop) {
    // The ends of the four corners bound the middle, and each corner is halved over and over. A fan from one corner
    // would cut the whole shape into slivers, whose long edges cost a rasteriser more than their pixels.
    const int perCorner = loop.count / 4;
    std::array<int, 8> ends{};
    for (int corner = 0; corner < 4; ++corner) {
        ends[2 * corner] = loop.first + corner * perCorner;
        ends[2 * corner + 1] = ends[2 * corner] + perCorner - 1;
        Halve(ends[2 * corner], ends[2 * corner + 1]);
    }
    for (int end = 2; end < 8; ++end) Triangle(ends[0], ends[end - 1], ends[end]);
}

void Painter::Halve(int from, int to) {
    if (to - from < 2) return;
    const int middle = (from + to) / 2;
    Triangle(from, middle, to);
    Halve(from, middle);
    Halve(middle, to);
}

bool Painter::Inside(Loop loop, const RoundedRect& shape) const {
    // Where the fill is solid: within the fade of its edge, and within the straight pieces of its corners, as
    // `AddLoop` lays them out.
    const float inset = 1 / density_;
    const auto [segments, fullRadius] = Corners(shape, density_);
    const float arc = segments > 0 ? std::max(fullRadius - inset, 0.0f) : 0;
    const Vec2 straight = shape.area.Size() / 2.0f - inset - arc;
    if (straight.x < 0 || straight.y < 0) return false;
    const float radius = segments > 0 ? arc * std::cos(kPi / 4 / static_cast<float>(segments)) : 0;
    for (int corner = loop.first; corner < loop.first + loop.count; ++corner) {
        Vec2 point = mesh_.vertices[corner].position - shape.area.Center();
        point.x -= point.y * shape.slant;
        const Vec2 beyond = glm::max(glm::abs(point) - straight, Vec2(0));
        if (Length(beyond) > radius) return false;
    }
    return true;
}

void Painter::Stroke(const RoundedRect& shape, float width, Color color) {
    const float fade = 0.5f / density_;
    const float wholePixels = std::max(1.0f, Round(width * density_)) / density_;
    const Color faded = color.WithAlpha(0);
    const Loop loops[] = {AddLoop(shape, wholePixels + fade, faded, faded),
                          AddLoop(shape, wholePixels - fade, color, color), AddLoop(shape, fade, color, color),
                          AddLoop(shape, -fade, faded, faded)};
    for (int band = 0; band < 3; ++band) Join(loops[band], loops[band + 1]);
}

void Painter::FillWithBorder(const RoundedRect& shape, Color top, Color bottom, float width, Color border) {
    const float fade = 0.5f / density_;
    const float wholePixels = std::max(1.0f, Round(width * density_)) / density_;
    // The fill reaches as far as the line is solid, and the line's inner edge fades in over it. Beyond that the two are
    // drawn as one colour, and only that fades out at the edge.
    Cover(AddLoop(shape, wholePixels - fade, top, bottom));
    Join(AddLoop(shape, wholePixels + fade, border.WithAlpha(0), border.WithAlpha(0)),
         AddLoop(shape, wholePixels - fade, border, border));
    const Color overTop = Over(border, top);
    const Color overBottom = Over(border, bottom);
    const Loop solid = AddLoop(shape, wholePixels - fade, overTop, overBottom);
    const Loop edge = AddLoop(shape, fade, overTop, overBottom);
    Join(solid, edge);
    Join(edge, AddLoop(shape, -fade, overTop.WithAlpha(0), overBottom.WithAlpha(0)));
}

Painter::Loop Painter::AddLoop(const RoundedRect& shape, float inset, Color top, Color bottom) {
    const Vec2 half = shape.area.Size() / 2.0f;
    const float roundest = std::min(half.x, half.y);
    const auto [segments, fullRadius] = Corners(shape, density_);
    inset = std::min(inset, roundest);
    const float radius = segments > 0 ? std::max(fullRadius - inset, 0.0f) : 0;

    const Loop loop{static_cast<int>(mesh_.vertices.size()), 4 * (segments + 1)};
    Vec2 direction(1, 0);
    const float stepRadians = segments > 0 ? kPi / 2 / segments : 0;
    const Vec2 turn(std::cos(stepRadians), std::sin(stepRadians));
    for (const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int step = 0; step <= segments; ++step) {
            if (step > 0) direction = direction * turn.x + Vec2(-direction.y, direction.x) * turn.y;
            Vec2 point = quadrant * (half - inset - radius) + direction * radius;
            point.x += point.y * shape.slant;
            Corner(shape.area.Center() + point, Lerp(bottom, top, Fraction(-half.y, half.y, point.y)));
        }
    }
    return loop;
}

void Painter::Join(Loop inner, Loop outer) {
    for (int corner = 0; corner < inner.count; ++corner) {
        const int next = (corner + 1) % inner.count;
        Triangle(inner.first + corner, outer.first + corner, outer.first + next);
        Triangle(inner.first + corner, outer.first + next, inner.first + next);
    }
}

}  // namespace engine
