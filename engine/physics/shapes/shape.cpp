/*
 * Works out world bounds from a turned local box, and finds where a ray enters a flat-sided solid
 * by moving the ray into local space, cutting it plane by plane, then turning the entry back.
 */
#include "engine/physics/shapes/shape.hpp"

namespace engine::simulation {

Vec3 TurnedHalfSize(Vec3 halfSize, Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

Bounds Shape::WorldBounds() const {
    const Vec3 middle = Middle();
    return Padded({middle, middle}, TurnedHalfSize(Size() / 2.0f, pose.rotation));
}

float Shape::Thickness() const {
    const Vec3 size = Size();
    return std::min({size.x, size.y, size.z}) / 2;
}

RayClipper::RayClipper(const Pose& pose, const Ray& ray, float distance)
    : pose_(pose),
      origin_(pose.ToLocal(ray.origin)),
      direction_(Inverse(pose.rotation) * ray.direction),
      leave_(distance) {}

void RayClipper::Clip(Vec3 normal, float offset) {
    const float height = Dot(origin_, normal) - offset;
    const float climb = Dot(direction_, normal);
    if (climb == 0) {
        if (height > 0) leave_ = -kInfinity;
        return;
    }
    const float crossing = -height / climb;
    // Climbing along the normal leaves through this plane, descending enters. From height 2 with
    // climb -1, the crossing is 2.
    if (climb > 0) {
        leave_ = std::min(leave_, crossing);
    } else if (crossing > enter_) {
        enter_ = crossing;
        normal_ = normal;
    }
}

std::optional<SurfacePoint> RayClipper::Entry() const {
    // Starting inside puts the latest entry behind the origin, below zero, so the ray misses.
    if (enter_ < 0 || enter_ > leave_) return {};
    return SurfacePoint{pose_.ToWorld(origin_ + direction_ * enter_), pose_.rotation * normal_, enter_};
}

}  // namespace engine::simulation
