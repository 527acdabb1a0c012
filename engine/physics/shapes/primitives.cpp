/*
 * Implements the basic convex shapes: boxes, round shapes and single triangles. Each tells where a
 * ray enters it, which of its points is farthest in a direction, and which face looks that way. A
 * round shape is a core, either a point or a segment, with a radius around it; its farthest point
 * and its face describe the core alone, so their users must allow for the radius. Boxes and round
 * shapes are placed by their pose, while a triangle uses its corners as they were given.
 */
#include "engine/physics/shapes/primitives.hpp"

namespace engine::simulation {
namespace {

constexpr std::array<Vec3, 3> kAxes{kRight, kUp, kForward};
/// Metres by which triangles overlap for rays, so that none slips between two.
constexpr float kSeamOverlap = 1e-4f;

/// How far a line runs to where it first is `radius` from the origin. `direction` need not be a unit.
std::optional<float> EntryIntoRadius(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = LengthSquared(direction);
    // Happens when a ray runs along a capsule's axis: nothing is left of its direction across the
    // axis, so it cannot enter through the side.
    if (speedSquared < 1e-12f) return {};
    // Counted in lengths of the direction. From (-3, 0, 0) along (2, 0, 0) with radius 1, the
    // nearest point is at 1.5 and the entry at 1.5 - 0.5 = 1, which is x = -1. The result is
    // negative when the entry lies behind the origin.
    const float nearest = -Dot(origin, direction) / speedSquared;
    const float depthSquared = radius * radius - LengthSquared(origin + direction * nearest);
    if (depthSquared < 0) return {};
    return nearest - std::sqrt(depthSquared / speedSquared);
}

}  // namespace

// The absolute value keeps the bounds in order when a mirrored object gives negative sizes.
BoxShape::BoxShape(Vec3 halfSize) { localBounds_ = {-glm::abs(halfSize), glm::abs(halfSize)}; }

std::optional<SurfacePoint> BoxShape::CastRay(const Ray& ray, float distance) const {
    RayClipper clipper(pose, ray, distance);
    for (int axis = 0; axis < 3; ++axis) {
        // The box is centred on its pose, so one half size serves for both opposite planes.
        clipper.Clip(kAxes[axis], localBounds_.max[axis]);
        clipper.Clip(-kAxes[axis], localBounds_.max[axis]);
    }
    return clipper.Entry();
}

Vec3 BoxShape::Farthest(Vec3 direction) const {
    const Vec3 local = Inverse(pose.rotation) * direction;
    return pose.ToWorld(localBounds_.max * Vec3(Sign(local.x), Sign(local.y), Sign(local.z)));
}

Face BoxShape::FaceTowards(Vec3 direction) const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse.
    // This gives the direction along each of the box's axes.
    const Vec3 local = direction * axes;
    const Vec3 share = glm::abs(local);
    // In a tie the later axis wins, so (1, 1, 0) chooses y.
    const int axis = share.x > share.y && share.x > share.z ? 0 : share.y > share.z ? 1 : 2;
    const float side = Sign(local[axis]);
    const auto halfEdge = [&](int index) { return axes[index % 3] * localBounds_.max[index % 3]; };
    const Vec3 middle = pose.position + halfEdge(axis) * side;
    // Flipping one edge along with the side keeps the corners counterclockwise about the outward
    // normal on both opposite faces.
    const Vec3 across = halfEdge(axis + 1) * side;
    const Vec3 along = halfEdge(axis + 2);

    Face face;
    face.normal = axes[axis] * side;
    for (const Vec3& corner : {across + along, along - across, -across - along, across - along})
        face.Add(middle + corner);
    return face;
}

Vec3 BoxShape::NormalFacing(const Convex& other) const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 towardsOther = other.Middle() - pose.position;
    Vec3 best;
    float widestGap = -kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = axes[axis] * Sign(Dot(towardsOther, axes[axis]));
        // The distance from this face to the other shape's nearest point along the normal,
        // negative if they overlap on this axis. The widest gap wins: of -0.1, -0.5 and -2 it is
        // -0.1, the shortest way out.
        const float gap = Dot(other.Farthest(-normal) - pose.position, normal) - localBounds_.max[axis];
        if (gap > widestGap) {
            widestGap = gap;
            best = normal;
        }
    }
    return best;
}

RoundShape::RoundShape(float radius, Vec3 halfAxis) : halfAxis_(halfAxis) {
    radius_ = std::abs(radius);
    localBounds_ = Padded(localBounds_, glm::abs(halfAxis) + radius_);
}

std::optional<SurfacePoint> RoundShape::CastRay(const Ray& ray, float distance) const {
    const Vec3 origin = ray.origin - pose.position;
    const Vec3 end = pose.rotation * halfAxis_;
    const Vec3 axis = Normalized(end);
    const float halfLength = Length(end);
    // Subtracts the nearest point of the core. For a ball the axis and length are zero, so the
    // point is left as it is.
    const auto fromCore = [&](Vec3 point) { return point - axis * Clamp(Dot(point, axis), -halfLength, halfLength); };
    // A ray that starts inside misses, as the queries promise.
    if (Length(fromCore(origin)) < radius_) return {};

    std::optional<float> entry =
        EntryIntoRadius(origin - axis * Dot(origin, axis), ray.direction - axis * Dot(ray.direction, axis), radius_);
    // Beyond the straight part the cylinder is not there, and only the round ends can be hit.
    if (entry && std::abs(Dot(origin + ray.direction * *entry, axis)) > halfLength) entry.reset();
    for (const Vec3& cap : {end, -end}) {
        const std::optional<float> capEntry = EntryIntoRadius(origin - cap, ray.direction, radius_);
        if (capEntry && (!entry || *capEntry < *entry)) entry = capEntry;
    }
    if (!entry || *entry < 0 || *entry > distance) return {};
    return SurfacePoint{ray.At(*entry), Normalized(fromCore(origin + ray.direction * *entry)), *entry};
}

Bounds RoundShape::WorldBounds() const {
    // Tighter than turning the local bounds. A half axis (0, 1, 0) turned onto x with radius 0.5
    // reaches 1.5 along x and 0.5 along y and z.
    return Padded({pose.position, pose.position}, glm::abs(pose.rotation * halfAxis_) + radius_);
}

Vec3 RoundShape::Farthest(Vec3 direction) const {
    const Vec3 end = pose.rotation * halfAxis_;
    return pose.position + end * Sign(Dot(end, direction));
}

// The core has no flat side, so the direction is ignored and the face is one point or the two
// ends.
Face RoundShape::FaceTowards(Vec3) const {
    Face face;
    face.Add(pose.ToWorld(halfAxis_));
    if (halfAxis_ != kZero) face.Add(pose.ToWorld(-halfAxis_));
    return face;
}

// The order of the corners decides which side is the front.
TriangleShape::TriangleShape(Vec3 a, Vec3 b, Vec3 c) : corners_{a, b, c}, normal_(Normalized(Cross(b - a, c - a))) {
    localBounds_ = {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

std::optional<SurfacePoint> TriangleShape::CastRay(const Ray& ray, float distance) const {
    const float approach = -Dot(ray.direction, normal_);
    const float height = Dot(ray.origin - corners_[0], normal_);
    // Rays from behind or along the plane miss, and so does any ray at a triangle without area,
    // whose normal is zero. Comparing before dividing also keeps a zero approach out of the
    // division.
    if (approach <= 0 || height < 0 || height > approach * distance) return {};
    const Vec3 point = ray.At(height / approach);
    for (int corner = 0; corner < 3; ++corner) {
        const Vec3 edge = corners_[(corner + 1) % 3] - corners_[corner];
        // The product is the distance inside the edge times the edge's length, so the overlap is
        // scaled by that length too: an edge of 2 metres allows -0.0002.
        if (Dot(Cross(edge, point - corners_[corner]), normal_) < -kSeamOverlap * Length(edge)) return {};
    }
    return SurfacePoint{point, normal_, height / approach};
}

Vec3 TriangleShape::Farthest(Vec3 direction) const {
    // Measuring from the first corner keeps the products small, and so precise, for triangles far
    // from the origin.
    return std::ranges::max(corners_, {}, [&](Vec3 corner) { return Dot(corner - corners_[0], direction); });
}

Face TriangleShape::FaceTowards(Vec3 direction) const {
    const bool front = Dot(direction, normal_) >= 0;
    Face face;
    face.normal = front ? normal_ : -normal_;
    // Seen from behind, the last two corners swap, so the order still fits the flipped normal.
    for (const int corner : {0, front ? 1 : 2, front ? 2 : 1}) face.Add(corners_[corner]);
    return face;
}

}  // namespace engine::simulation
