#include "engine/physics/shapes/proximity.hpp"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/shapes/bullet_values.hpp"

namespace engine::simulation {
namespace {

/// Metres within which two distances count as the same.
constexpr float kPrecision = 1e-3f;
/// The cosine of the angle within which a face counts as the one that touches.
constexpr float kFlush = 0.999f;

/// A convex shape as Bullet's distance search sees it: about its own middle, and with a skin that keeps the search away
/// from the case of exactly touching, which it handles badly.
class Skinned final : public btConvexInternalShape {
public:
    static constexpr float kSkin = 0.01f;

    explicit Skinned(const Convex& shape) : shape_(shape), middle_(shape.Middle()) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.Radius() + kSkin;
    }

    btTransform PlaceFrom(Vec3 origin) const {
        return btTransform(btMatrix3x3::getIdentity(), ToBullet(middle_ - origin));
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(shape_.Farthest(FromBullet(direction)) - middle_);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Skinned"; }

private:
    const Convex& shape_;
    Vec3 middle_;
};

/// The gap between the two as seen along a normal of `b`. They are never nearer than this.
float GapAlong(const Convex& a, const Convex& b, Vec3 normal) {
    return Dot(a.Farthest(-normal) - b.Farthest(normal), normal) - a.Radius() - b.Radius();
}

SurfacePoint SearchGap(const Convex& a, const Convex& b) {
    const Vec3 origin = a.Middle();
    const Skinned first(a);
    const Skinned second(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.PlaceFrom(origin);
    input.m_transformB = second.PlaceFrom(origin);
    btPointCollector found;
    btGjkPairDetector(&first, &second, &simplex, &depth).getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return {origin, kUp, GapAlong(a, b, kUp)};
    const Vec3 normal = FromBullet(found.m_normalOnBInWorld);
    return {origin + FromBullet(found.m_pointInWorld) - normal * Skinned::kSkin, normal,
            found.m_distance + 2 * Skinned::kSkin};
}

/// Keeps the part of a face that lies on the side of a plane to which `inwards` points.
Face Clipped(const Face& face, Vec3 onPlane, Vec3 inwards) {
    Face kept;
    for (int corner = 0; corner < face.count; ++corner) {
        const Vec3 from = face.corners[corner];
        const Vec3 to = face.corners[(corner + 1) % face.count];
        const float fromDepth = Dot(from - onPlane, inwards);
        const float toDepth = Dot(to - onPlane, inwards);
        if (fromDepth >= 0) kept.Add(from);
        const bool retraced = !face.IsPolygon() && corner > 0;
        if ((fromDepth < 0) != (toDepth < 0) && !retraced)
            kept.Add(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Adds the corners of the part of `shape` that lies over a flat face, and within `range` of it.
void AddPointsOver(const Face& floor, const Convex& shape, float range, std::vector<SurfacePoint>& patch) {
    Face over = shape.FaceTowards(-floor.normal);
    for (int corner = 0; corner < floor.count; ++corner) {
        const Vec3 from = floor.corners[corner];
        const Vec3 inwards = Cross(floor.normal, floor.corners[(corner + 1) % floor.count] - from);
        const auto outside = [&](Vec3 point) { return Dot(point - from, inwards) < 0; };
        if (std::any_of(over.corners.begin(), over.corners.begin() + over.count, outside))
            over = Clipped(over, from, inwards);
    }
    for (int corner = 0; corner < over.count; ++corner) {
        const float height = Dot(over.corners[corner] - floor.corners[0], floor.normal);
        if (height - shape.Radius() > range) continue;
        patch.push_back({over.corners[corner] - floor.normal * height, floor.normal, height - shape.Radius()});
        if (patch.back().distance < patch.front().distance) std::swap(patch.back(), patch.front());
    }
}

/// Settles the common case of a shape in front of a flat face, which is exact however large the face is.
/// An empty patch then means that they are out of range.
bool FindPatchOnFace(const Convex& a, const Convex& b, float range, std::vector<SurfacePoint>& patch) {
    patch.clear();
    const Vec3 normal = b.NormalFacing(a);
    if (normal == kZero) return false;
    const float gap = GapAlong(a, b, normal);
    if (gap > range) return true;
    if (gap > -a.Thickness()) AddPointsOver(b.FaceTowards(normal), a, range, patch);
    if (!patch.empty() && patch.front().distance < gap + kPrecision) return true;
    patch.clear();
    return false;
}

/// Widens the nearest point to the outline in which two flush faces meet.
void Widen(const Convex& a, const Convex& b, const SurfacePoint& gap, float range, std::vector<SurfacePoint>& patch) {
    if (const Face under = b.FaceTowards(gap.normal); Dot(under.normal, gap.normal) > kFlush) {
        AddPointsOver(under, a, range, patch);
    } else if (const Face over = a.FaceTowards(-gap.normal); Dot(over.normal, -gap.normal) > kFlush) {
        AddPointsOver(over, b, range, patch);
        for (SurfacePoint& each : patch) each = {each.point + each.normal * each.distance, -each.normal, each.distance};
    }
}

}  // namespace

SurfacePoint Gap(const Convex& a, const Convex& b) {
    static thread_local std::vector<SurfacePoint> patch;
    if (!FindPatchOnFace(a, b, kInfinity, patch)) return SearchGap(a, b);
    // Of a face that lies flat, the middle rather than a corner.
    SurfacePoint gap = patch.front();
    std::erase_if(patch, [&](const SurfacePoint& each) { return each.distance > gap.distance + kPrecision; });
    gap.point = kZero;
    for (const SurfacePoint& each : patch) gap.point += each.point / static_cast<float>(patch.size());
    return gap;
}

bool Overlap(const Shape& a, const Shape& b) {
    const Convex* convex = a.AsConvex();
    if (!convex) return b.AsConvex() && Overlap(b, a);
    bool found = false;
    b.VisitPieces(a.WorldBounds(), kZero, [&](const Convex& piece) {
        if (found) return;
        const Vec3 normal = piece.NormalFacing(*convex);
        if (normal != kZero && GapAlong(*convex, piece, normal) > 0) return;
        found = Gap(*convex, piece).distance <= 0;
    });
    return found;
}

void FindPatch(const Convex& a, const Convex& b, float range, std::vector<SurfacePoint>& patch) {
    constexpr float kMissedDepth = 0.005f;
    if (FindPatchOnFace(a, b, range, patch)) return;
    const SurfacePoint gap = SearchGap(a, b);
    if (gap.distance > range) return;
    // The shortest way out of a deep overlap with one triangle leads sideways or through it, and so into the ground.
    if (b.IsSheet() && gap.distance < -a.Thickness() / 2)
        AddPointsOver(b.FaceTowards(b.NormalFacing(a)), a, range, patch);
    if (!patch.empty() && -patch.front().distance < -gap.distance + 2 * a.Thickness()) return;
    patch.clear();
    Widen(a, b, gap, range, patch);
    if (patch.empty() || patch.front().distance > gap.distance + kMissedDepth) patch.assign(1, gap);
}

std::optional<SurfacePoint> Sweep(Convex& moving, Vec3 direction, float distance, const Convex& fixed) {
    constexpr int kMaxAdvances = 24;
    if (fixed.OpenAlong(direction)) return {};
    if (const Vec3 normal = fixed.NormalFacing(moving); normal != kZero) {
        if (GapAlong(moving, fixed, normal) > std::max(0.0f, -Dot(direction, normal) * distance)) return {};
    }

    // Each advance goes as far as the plane between the two allows, and stops just short, where normals are sound.
    const Vec3 start = moving.pose.position;
    std::optional<SurfacePoint> hit;
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances && !hit; ++advance) {
        moving.pose.position = start + direction * travelled;
        const SurfacePoint gap = Gap(moving, fixed);
        const float closing = -Dot(direction, gap.normal);
        if (closing < 1e-4f || (advance == 0 && gap.distance < 0)) break;
        const float contact = travelled + gap.distance / closing;
        if (contact > distance) break;
        if (gap.distance < 2 * kPrecision) hit = SurfacePoint{gap.point, gap.normal, std::max(0.0f, contact)};
        travelled = contact - kPrecision / closing;
    }
    moving.pose.position = start;
    return hit;
}

}  // namespace engine::simulation
