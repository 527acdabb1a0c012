#pragma once

#include "engine/physics/shapes/shape.hpp"

namespace engine::simulation {

/// A box with sharp edges, so that two side by side leave no groove.
class BoxShape final : public Convex {
public:
    explicit BoxShape(Vec3 halfSize);

    std::optional<SurfacePoint> CastRay(const Ray& ray, float distance) const override;
    Vec3 Farthest(Vec3 direction) const override;
    Face FaceTowards(Vec3 direction) const override;
    Vec3 NormalFacing(const Convex& other) const override;
};

/// All within a radius of the line from `-halfAxis` to `halfAxis`: a capsule, a sphere or a point.
class RoundShape final : public Convex {
public:
    explicit RoundShape(float radius, Vec3 halfAxis = kZero);

    std::optional<SurfacePoint> CastRay(const Ray& ray, float distance) const override;
    Bounds WorldBounds() const override;
    float Fullness() const override { return 0.6f; }
    Vec3 Farthest(Vec3 direction) const override;
    Face FaceTowards(Vec3 direction) const override;

private:
    Vec3 halfAxis_;
};

/// One triangle of a mesh, given in world space. It is solid from the front only.
class TriangleShape final : public Convex {
public:
    TriangleShape(Vec3 a, Vec3 b, Vec3 c);

    bool HasArea() const { return normal_ != kZero; }

    std::optional<SurfacePoint> CastRay(const Ray& ray, float distance) const override;
    Vec3 Farthest(Vec3 direction) const override;
    Face FaceTowards(Vec3 direction) const override;
    Vec3 NormalFacing(const Convex& other) const override { return OpenFrom(other.Middle()) ? -normal_ : normal_; }
    bool IsSheet() const override { return true; }
    bool OpenFrom(Vec3 point) const override { return Dot(point - corners_[0], normal_) < 0; }
    bool OpenAlong(Vec3 direction) const override { return Dot(direction, normal_) > 0; }

private:
    std::array<Vec3, 3> corners_;
    Vec3 normal_;
};

}  // namespace engine::simulation
