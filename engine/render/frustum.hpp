#pragma once

#include <array>

#include "engine/core/math.hpp"

namespace engine {

/// The space that a matrix from the world to clip space takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// The same frustum in the space that `toWorld` maps from.
    Frustum Transformed(const Mat4& toWorld) const {
        Frustum transformed = *this;
        const Mat4 rows = glm::transpose(toWorld);
        for (Vec4& plane : transformed.planes_) plane = rows * plane;
        return transformed;
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const {
        if (bounds.Empty()) return false;
        const Vec3 center = bounds.Center();
        const Vec3 half = bounds.max - center;
        for (const Vec4& plane : planes_) {
            const Vec3 inward(plane);
            if (Dot(inward, center) + Dot(glm::abs(inward), half) + plane.w < 0) return false;
        }
        return true;
    }

    /// Whether the smallest convex space that holds both boxes touches it. May also be true just outside a corner.
    bool Touches(const Bounds& one, const Bounds& other) const {
        if (one.Empty() || other.Empty()) return false;
        for (const Vec4& plane : planes_) {
            if (std::max(Inside(plane, one), Inside(plane, other)) < 0) return false;
        }
        return true;
    }

private:
    /// How far the box reaches to the inner side of the plane, in its units.
    static float Inside(const Vec4& plane, const Bounds& bounds) {
        const Vec3 inward(plane);
        return Dot(inward, bounds.Center()) + Dot(glm::abs(inward), bounds.Size() / 2.0f) + plane.w;
    }
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
