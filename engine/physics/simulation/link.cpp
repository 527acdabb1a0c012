/*
 * Holds two bodies, or a body and the world, together at a pivot. Connect comes first in a step,
 * because it picks the motions that AddTo hands to the solver and that Mend reads afterwards. The
 * anchors are kept in each body's own space, so the gap between them in the world shows how far
 * the joint has been pulled open.
 */
#include "engine/physics/simulation/link.hpp"

namespace engine::simulation {

bool Link::Connect() {
    if (!body_) body_ = joint_->Find<Body>();
    if (joint_->Connected && joint_->Connected != connected_) fastened_ = false;
    if (!fastened_) connected_ = joint_->Connected ? joint_->Connected : Motion::NearestBody(joint_->Host().Parent());
    own_ = body_ ? Motion::Of(*body_) : nullptr;
    other_ = connected_ ? Motion::Of(*connected_) : nullptr;
    // A null `other_` also means the world, so a partner that was set but has no motion now makes
    // the link let go instead of pinning its body to the world.
    if (connected_.WasSet() && !other_) own_ = nullptr;
    if (own_ && !fastened_) Fasten();
    return own_ != nullptr;
}

void Link::Fasten() {
    const Vec3 anchor = joint_->Host().PointToWorld(joint_->Anchor);
    ownAnchor_ = own_->pose.ToLocal(anchor);
    otherAnchor_ = OtherPose().ToLocal(anchor);
    // An existing rest rotation is kept, so fastening again moves the anchors but not the zero of
    // the angle limits.
    if (!joint_->rest_) joint_->rest_ = Inverse(OtherPose().rotation) * own_->pose.rotation;
    fastened_ = true;
    own_->Wake();
}

void Link::AddTo(Solver& solver) const {
    const Joint::Freedom freedom = joint_->Allowed();
    const Pose other = OtherPose();
    const float inertiaAboutPivot = own_->Inertia().x + own_->Mass() * LengthSquared(own_->LocalCenter() - ownAnchor_);
    solver.AddPivot(own_, other_,
                    {.own = {own_->pose.ToWorld(ownAnchor_), own_->pose.rotation * freedom.frame},
                     .other = {other.ToWorld(otherAnchor_), other.rotation * *joint_->rest_ * freedom.frame},
                     .minAngles = freedom.min,
                     .maxAngles = freedom.max,
                     .frictionTorque = joint_->Friction * inertiaAboutPivot});
}

void Link::Mend() const {
    constexpr float kToleratedGap = 0.015f;
    if (!own_ || !own_->IsMoving()) return;
    const Vec3 gap = OtherPose().ToWorld(otherAnchor_) - own_->pose.ToWorld(ownAnchor_);
    // Only the excess is closed: a gap of 0.05 m moves the body by 0.035 m.
    own_->pose.position += gap - LimitLength(gap, kToleratedGap);
}

void Link::WakeBodies() const {
    for (const Ref<Body>& body : {body_, connected_}) {
        if (body) body->Wake();
    }
}

}  // namespace engine::simulation
