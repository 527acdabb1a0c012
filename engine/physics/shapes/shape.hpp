#pragma once

#include "engine/engine.hpp"

namespace engine::simulation {

class Convex;

/// A position and a rotation.
struct Pose {
    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return Inverse(rotation) * (world - position); }

    Vec3 position;
    Quat rotation;
};

inline Bounds Padded(const Bounds& bounds, Vec3 by) { return {bounds.min - by, bounds.max + by}; }
/// All that `bounds` covers on its way.
inline Bounds Swept(const Bounds& bounds, Vec3 travel) {
    return {bounds.min + glm::min(travel, kZero), bounds.max + glm::max(travel, kZero)};
}
/// Half the size of the upright box round a turned one.
Vec3 TurnedHalfSize(Vec3 halfSize, Quat rotation);

/// A point on a surface, with its outward normal and a distance: along a cast, or to another shape.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The outermost part of a convex shape in some direction: a corner, an edge, or a polygon wound about its normal.
struct Face {
    static constexpr int kMaxCorners = 16;

    void Add(Vec3 corner) {
        if (count < kMaxCorners) corners[count++] = corner;
    }
    bool IsPolygon() const { return count > 2; }

    std::array<Vec3, kMaxCorners> corners;
    int count = 0;
    Vec3 normal;
};

/// Something with a place and an outline. All arguments and results are in world space.
class Shape {
public:
    using PieceVisitor = std::function<void(const Convex&)>;

    virtual ~Shape() = default;

    virtual const Convex* AsConvex() const { return nullptr; }
    /// Visits at least the convex pieces that `bounds` meets while it moves by `travel`.
    virtual void VisitPieces(const Bounds& bounds, Vec3 travel, const PieceVisitor& visit) const = 0;
    /// Misses from inside, and triangles from behind.
    virtual std::optional<SurfacePoint> CastRay(const Ray& ray, float distance) const = 0;
    virtual Bounds WorldBounds() const;

    Vec3 Middle() const { return pose.ToWorld(localBounds_.Center()); }
    Vec3 Size() const { return localBounds_.Size(); }
    /// Half its least width.
    float Thickness() const;
    /// How its volume and inertia compare with those of the box round it.
    virtual float Fullness() const { return 1; }

    Pose pose;

protected:
    Bounds localBounds_{kZero, kZero};
};

/// A convex core, thickened all round by a radius.
class Convex : public Shape {
public:
    const Convex* AsConvex() const final { return this; }
    void VisitPieces(const Bounds&, Vec3, const PieceVisitor& visit) const final { visit(*this); }

    float Radius() const { return radius_; }
    /// The point of the core that lies farthest in a direction.
    virtual Vec3 Farthest(Vec3 direction) const = 0;
    virtual Face FaceTowards(Vec3 direction) const = 0;
    /// The normal of the flat face that `other` most likely meets; zero if it cannot tell cheaply.
    virtual Vec3 NormalFacing(const Convex& /*other*/) const { return kZero; }
    /// Whether it is a piece of a surface, with no inside.
    virtual bool IsSheet() const { return false; }
    /// Whether it lets pass what is at this point, or what moves in this direction.
    virtual bool OpenFrom(Vec3 /*point*/) const { return false; }
    virtual bool OpenAlong(Vec3 /*direction*/) const { return false; }

protected:
    float radius_ = 0;
};

/// Narrows a ray to the part of it that lies behind every plane given, which is how it meets a flat-sided solid.
class RayClipper {
public:
    RayClipper(const Pose& pose, const Ray& ray, float distance);

    /// The plane of the local points whose dot product with `normal` is `offset`.
    void Clip(Vec3 normal, float offset);
    std::optional<SurfacePoint> Entry() const;

private:
    const Pose& pose_;
    Vec3 origin_;
    Vec3 direction_;
    Vec3 normal_;
    float enter_ = -kInfinity;
    float leave_;
};

}  // namespace engine::simulation
