/*
 * Solves a two-bone arm with the law of cosines, on top of the pose that the animation left. Each
 * late frame saves the animated rotations, solves with the root at a fixed rotation, blends the
 * two poses and puts the root back. The bone lengths are measured once at the start.
 */
#include "game/character/ik/real_fixed_joint.hpp"

using namespace engine;

namespace Game::Character {

/// The arm never quite straightens.
constexpr float kSlackMetres = 0.1f;

DESCRIBE(RealFixedJoint) {
    FIELDS(Forearm, Hand, Target, RooTransform, OfsetRotation, ForearmOfsetRotation, HandOfsetRotation, Transition,
           elbowAngle);
}

void RealFixedJoint::OnStart() {
    upperArmLength = Distance(Host().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
}

void RealFixedJoint::OnLateFrame() {
    // Read before the root is turned, which carries the bones along and would spoil the animated
    // pose.
    const Quat upperArm = Host().Rotation();
    const Quat forearm = Forearm->Rotation();
    const Quat root = RooTransform->Rotation();
    RooTransform->SetEuler(OfsetRotation);
    Solve(upperArm, forearm);
    RooTransform->SetRotation(root);
}

void RealFixedJoint::Solve(Quat animatedUpperArm, Quat animatedForearm) {
    Object& upperArm = Host();
    const Vec3 shoulder = upperArm.Position();
    AimAtTarget(upperArm, *Forearm);

    const float a = upperArmLength;
    const float b = forearmLength;
    const float reach = std::min(Distance(shoulder, Target->Position()), a + b - kSlackMetres);
    // The angle at the shoulder: with both bones 0.3 long and a reach of 0.5, the cosine is 0.25 /
    // 0.3, about 34 degrees.
    const float shoulderAngle = Degrees(std::acos((reach * reach + a * a - b * b) / (2 * reach * a)));
    // A target nearer than the difference of the bone lengths allows no triangle: bones of 0.4 and
    // 0.2 with a reach of 0.1 give a cosine of 1.6.
    if (std::isnan(shoulderAngle)) return;

    upperArm.Orbit(shoulder, upperArm.Forward(), -shoulderAngle);
    AimAtTarget(*Forearm, *Hand);
    upperArm.Orbit(shoulder, Target->Position() - shoulder, elbowAngle);

    // Kept before the upper arm is blended back, since that moves the forearm too.
    const Quat solvedForearm = Forearm->Rotation();
    upperArm.SetRotation(Slerp(animatedUpperArm, upperArm.Rotation(), Transition));
    Forearm->SetRotation(Slerp(animatedForearm, solvedForearm, Transition));
    Forearm->SetEuler(Forearm->Euler() + ForearmOfsetRotation);
    upperArm.SetEuler(upperArm.Euler() + HandOfsetRotation);
}

void RealFixedJoint::AimAtTarget(Object& bone, const Object& boneEnd) const {
    const Quat along = Facing(boneEnd.Position() - bone.Position());
    bone.SetRotation(Facing(Target->Position() - bone.Position()) * Inverse(along) * bone.Rotation());
}

}  // namespace Game::Character
