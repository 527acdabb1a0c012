/*
 * Enters joints into the physics world while they are enabled, and gives a hinge's freedom as a
 * range of degrees.
 */
#include "engine/physics/joint.hpp"

#include "engine/physics/simulation/world.hpp"

namespace engine {

DESCRIBE(Joint) { FIELDS(Connected, Anchor, Friction); }

void Joint::OnEnable() { simulation::World::Get().Add(*this); }

void Joint::OnDisable() { simulation::World::Get().Remove(*this); }

REGISTER_TYPE(FixedJoint);

DESCRIBE(HingeJoint) { FIELDS(Axis, Limited, MinAngle, MaxAngle); }

Joint::Freedom HingeJoint::Allowed() const {
    // The frame's x is laid along the hinge axis. The ranges of y and z are 0 to 0, which locks
    // them.
    const Quat frame = TurnBetween(kRight, Axis);
    // From 1 to -1 about x is a reversed range, and so free.
    if (!Limited || MaxAngle - MinAngle >= 360) return {frame, kRight, kLeft};
    return {frame, kRight * MinAngle, kRight * MaxAngle};
}

DESCRIBE(RagdollJoint) { FIELDS(MinAngles, MaxAngles); }

}  // namespace engine
