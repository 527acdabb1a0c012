/*
 * Keeps each object's world pose as a cache over its local position, rotation and scale. Setters
 * store local values and mark the object and everything below it stale; RefreshPose later rebuilds
 * the cache from the parent's world pose. World-space setters first convert into the parent's
 * space and then go through the local ones, so marking happens in one place.
 */
#include "engine/scene/component.hpp"

namespace engine {
namespace {

/// An axis that is scaled to nothing gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y, scale.z == 0 ? 0 : v.z / scale.z};
}

}  // namespace

// A stale object has only stale objects below it, so marking stops at the first one that is stale already.
void Object::MarkPoseStale() {
    if (poseStale_) return;
    // Set before the watchers are told, so that one of them moving this still stale object does
    // not start the marking again.
    poseStale_ = true;
    if (poseWatchers_ > 0) {
        for (const auto& component : components_) {
            if (component->watchesPose_) component->OnPoseChanged();
        }
    }
    for (const auto& child : children_) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    if (parent_) {
        const WorldPose& above = parent_->World();
        // With an unrotated parent at (10, 0, 0) scaled by 2, local (1, 0, 0) becomes (12, 0, 0).
        // The version grows with each rebuild, so a changed number reveals a new pose.
        world_ = {above.position + above.rotation * (above.scale * localPosition_), above.rotation * localRotation_,
                  above.scale * localScale_, world_.version + 1};
    } else {
        world_ = {localPosition_, localRotation_, localScale_, world_.version + 1};
    }
    poseStale_ = false;
}

void Object::SetLocalPosition(Vec3 position) {
    // The exchange yields the old value, so setting an equal position leaves the caches below
    // untouched.
    if (std::exchange(localPosition_, position) != position) MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Repeated products drift away from unit length; one that has not is kept to the bit.
    localRotation_ = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : Normalized(rotation);
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkPoseStale();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::SetForward(Vec3 direction) {
    // A direction without length names no facing, and the rotation stays.
    if (Normalized(direction) != kZero) SetRotation(Facing(direction));
}

void Object::Face(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(Facing(direction, up));
}

void Object::Orbit(Vec3 center, Vec3 axis, float degrees) {
    const Quat turn = AboutAxis(axis, degrees);
    // Both arguments are worked out from the old pose before SetPose changes anything. Half a turn
    // about Y around the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPose(center + turn * (Position() - center), turn * Rotation());
}

Vec3 Object::PointToWorld(Vec3 local) const { return Position() + Rotation() * (Scale() * local); }
// Undoes PointToWorld from the outside in, with the scale last. An axis scaled to 0 comes back as
// 0, whatever went in.
Vec3 Object::PointToLocal(Vec3 world) const { return Unscaled(DirectionToLocal(world - Position()), Scale()); }
Mat4 Object::Matrix() const { return Compose(Position(), Rotation(), Scale()); }

}  // namespace engine
