/*
 * Finds the two points around x and blends their heights, in a straight line or along a cubic with
 * the slopes from `SlopeAt`.
 */
#include "engine/core/curve.hpp"

#include <algorithm>

namespace engine {
namespace {

/// The harmonic mean of the slopes on both sides, which keeps a cubic from overshooting; level at the ends and at
/// peaks.
float SlopeAt(const std::vector<Vec2>& points, std::size_t index) {
    if (index == 0 || index + 1 == points.size()) return 0;
    const Vec2 before = points[index] - points[index - 1];
    const Vec2 after = points[index + 1] - points[index];
    // Also keeps the divisions below from meeting a zero. Slopes of 1 and 3 give 2 / (1 + 1/3) =
    // 1.5.
    if (before.y * after.y <= 0 || before.x <= 0 || after.x <= 0) return 0;
    return 2 / (before.x / before.y + after.x / after.y);
}

}  // namespace

float Curve::At(float x) const {
    if (points.empty()) return 0;
    const float first = points.front().x;
    const float span = points.back().x - first;
    if (loop && span > 0) x = first + Wrap(x - first, span);
    // Strictly greater, so the interval found has a width above 0, and of points sharing an x the
    // last one counts there.
    const auto next = std::find_if(points.begin(), points.end(), [x](Vec2 point) { return point.x > x; });
    if (next == points.begin()) return next->y;
    if (next == points.end()) return points.back().y;

    const std::size_t index = next - points.begin();
    const Vec2 from = points[index - 1];
    const float t = Fraction(from.x, next->x, x);
    if (!smooth) return Lerp(from.y, next->y, t);
    // `SmoothStep` is level at both ends; the bend adds each point's slope there without moving
    // its height.
    const float bend = SlopeAt(points, index - 1) * (1 - t) - SlopeAt(points, index) * t;
    return SmoothStep(from.y, next->y, t) + (next->x - from.x) * t * (1 - t) * bend;
}

}  // namespace engine
