/*
 * Stateless helpers for object trees, bounds, the navigation mesh, plane geometry and screen
 * scale, followed by a small detector that tells physics steps of one frame apart. The geometry
 * builds up in layers: the rectangle test runs the segment test on one edge after another. Only
 * `OneFrameFixedUpdate` keeps state between calls.
 */
#include "game/foundation/utilities/game_utils.hpp"

#include "engine/navigation/navigation.hpp"
#include "engine/os/screen.hpp"
#include "engine/physics/collider.hpp"

using namespace engine;

void ExtensionMethods::DestroyChildrens(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        child->Destroy();
        // Destruction waits for the end of the frame, so without detaching, the doomed children
        // would still be found under the parent until then.
        child->SetParent({});
    }
}

void GameUtils::CopyTransforms(const Object& source, Object& subject) {
    subject.SetLocalPose(source.LocalPosition(), source.LocalRotation());
    subject.SetLocalScale(source.LocalScale());
    for (int index = 0; index < source.ChildCount(); ++index) {
        const Object& child = *source.Child(index);
        // The child at the same index is tried first, so siblings that share a name pair up by
        // position; a search by name could not tell them apart. A child without a partner is
        // skipped along with its subtree.
        const bool sameName = index < subject.ChildCount() && subject.Child(index)->Name() == child.Name();
        if (const Ref<Object> partner = sameName ? subject.Child(index) : subject.FindChild(child.Name()))
            CopyTransforms(child, *partner);
    }
}

bool GameUtils::PointInColliderBounds2D(const Collider& collider, Vec3 position) {
    const Bounds bounds = collider.WorldBounds();
    // The point is moved to the height of the box's bottom, which leaves x and z to decide.
    return bounds.Contains(WithY(position, bounds.min.y));
}

bool GameUtils::IsObjectOnNavMesh(Vec3 position, Vec3 size) {
    const auto nearest = Navigation::NearestPoint(position, std::max(size.x, size.z));
    if (!nearest) return false;
    const Vec3 gap = glm::abs(nearest->position - position);
    // The search radius is the larger of x and z, so a hit may still lie too far along the
    // narrower axis. With a size of (1, 2, 3), a point 2 away in x is found but rejected. A zero x
    // or z rejects everything.
    return gap.x < size.x && gap.z < size.z && gap.y <= size.y;
}

bool FastMath::PointInRect(Vec2 point, const Rect& rect) {
    return point.x >= rect.x && point.x <= rect.Max().x && point.y >= rect.y && point.y <= rect.Max().y;
}

// A crossing through a corner must not slip between two edges by rounding.
std::optional<Vec2> FastMath::Intersects(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    // Measured as a share of a segment's length, not as a distance.
    constexpr float kTolerance = 1e-5f;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const auto within = [](float share) { return share >= -kTolerance && share <= 1 + kTolerance; };
    const Vec2 a = a2 - a1;
    const Vec2 b = b2 - b1;
    const float area = cross(a, b);
    // Zero for parallel segments, for overlapping ones on the same line and for a segment of no
    // length; dividing by it would be meaningless.
    if (area == 0) return std::nullopt;
    // Solves a1 + a * alongA = b1 + b * alongB. For (0,0)-(4,0) and (1,-1)-(1,3) the area is 16
    // and both shares are 4 / 16 = 0.25, which gives the point (1, 0).
    const float alongA = cross(b1 - a1, b) / area;
    const float alongB = cross(b1 - a1, a) / area;
    if (!within(alongA) || !within(alongB)) return std::nullopt;
    return a1 + a * alongA;
}

Vec2 FastMath::LineIntersectionRect(Vec2 start, Vec2 end, const Rect& rect) {
    const Vec2 low = rect.Min();
    const Vec2 high = rect.Max();
    const std::pair<Vec2, Vec2> edges[] = {
        {{high.x, low.y}, high}, {low, {low.x, high.y}}, {{low.x, high.y}, high}, {low, {high.x, low.y}}};
    // The first edge hit wins, not the one nearest to `start`: a segment running left to right
    // through the rectangle gives its point on the right edge.
    for (const auto& [from, to] : edges) {
        if (const std::optional<Vec2> crossing = Intersects(start, end, from, to)) return *crossing;
    }
    // A segment wholly inside ends here too, as only the edges are tested.
    return {};
}

float ScreenUtils::ScaleRatio() {
    // Compares sums of the sides, so turning the screen changes nothing: 1280 x 720 gives 2000 /
    // 3000, about 0.67.
    return static_cast<float>(Screen::Width() + Screen::Height()) / (EthalonWidth + EthalonHeight);
}

float ScreenUtils::DpxRatio() {
    constexpr float kBaseDensity = 160;
    return Screen::Density() == 0 ? 1 : Screen::Density() / kBaseDensity;
}

bool OneFrameFixedUpdate::IsSameFrame() {
    // Each call records the current frame, so the first call in a frame gives false and later ones
    // true. Two callers sharing an instance would take each other's first call.
    if (std::exchange(_prevFrame, Time::FrameCount()) == Time::FrameCount()) return true;
    _fixedCounts = 1;
    return false;
}

bool OneFrameFixedUpdate::IsSameFrameCountFrame() {
    const bool same = IsSameFrame();
    // Three steps in one frame leave the count at 1, 2 and 3 in turn.
    if (same) ++_fixedCounts;
    return same;
}
