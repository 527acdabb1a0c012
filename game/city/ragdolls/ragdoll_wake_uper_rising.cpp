/*
 * Raises a lying ragdoll by blending from the pose in which it lay into a get-up clip.
 * BeginGettingUp stores that pose and starts the clip; OnLateFrame then aligns the root, fades the
 * stored pose out and, once it is gone, starts the wait that ends in DeInitRagdoll. The state runs
 * from Ragdolled through BlendToAnim to Animated, and a knock while Animated leads back to
 * Ragdolled.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"

using namespace engine;

namespace Game::Enemy {
namespace {

/// Seconds in which the root follows the clip's first pose, before the blend begins.
constexpr float getUpTransTime = 0.05f;
/// The ground is looked for from this many metres above the hips.
constexpr float kProbeLift = 0.2f;

}  // namespace

// Each request counts only in its matching state, so repeating it neither restarts a blend nor the
// wait for rest. A corpse has no mainHitEntity and stays down.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainHitEntity) return;
    if (wakeUp && CurrentState == RagdollState::Ragdolled) {
        BeginGettingUp();
    } else if (!wakeUp && CurrentState == RagdollState::Animated) {
        // The pending hand-back must be stopped, or it would replace a body that is lying again.
        StopRoutines();
        rdStatus->CheckWakeUpAbility();
        anim->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
    }
}

void RagdollWakeUper::BeginGettingUp() {
    // Also restarts the count in TryWakeup, so a hero knocked down while rising gets the full
    // ForceWakeupTime again.
    rdEndTime = knockdownTime = Time::Now();
    CurrentState = RagdollState::BlendToAnim;
    // The pose is stored before the animator is enabled, because the clip then writes to these
    // same bones.
    for (BodyPart& part : bodyParts) {
        part.StoredPosition = part.Transform->LocalPosition();
        part.StoredRotation = part.Transform->LocalRotation();
    }
    const ObjectRef hips = Bone("hips");
    rdHipPosition = hips->Position();
    rdHipRotation = hips->Rotation();
    rdHeadPosition = Bone("head")->Position();
    rdFeetPosition = FeetPosition();

    // The hips' forward axis points out of the belly: a y of -0.8 means lying on the chest, 0.3 on
    // the back, and exactly 0 counts as the chest.
    const bool onChest = hips->Forward().y <= 0;
    currentReplaceTime = onChest ? WakeUpFromChestAnimLength : WakeUpFromBackAnimationLength;
    anim->SetEnabled(true);
    anim->SetBool(onChest ? "GetUpFromChest" : "GetUpFromBack", true);
}

Vec3 RagdollWakeUper::FeetPosition() const { return (Bone("toe.L")->Position() + Bone("toe.R")->Position()) * 0.5f; }

void RagdollWakeUper::OnLateFrame() {
    if (CurrentState == RagdollState::Ragdolled) return;
    HoldBones();
    if (CurrentState != RagdollState::BlendToAnim) return;

    // Negative during the first 0.05 s, which keeps the share at 1. With a BlendTime of 0.5 the
    // share is 0.5 after 0.3 s and 0 after 0.55 s.
    const float blending = Time::Now() - rdEndTime - getUpTransTime;
    if (blending <= 0) StandRootWhereItLay();
    const float storedShare = Clamp01(1 - blending / BlendTime);
    BlendPose(storedShare);
    if (storedShare > 0) return;

    anim->SetBool("GetUpFromChest", false);
    anim->SetBool("GetUpFromBack", false);
    CurrentState = RagdollState::Animated;
    // The wait starts after the blend, so with a length of 2 s and the default BlendTime the
    // hand-back comes about 2.55 s after rising began.
    Start(ReplaceOnNpcWithDelay(currentReplaceTime));
}

/// The bones stay simulated under the clip, so that a car meets a light body and not a wall. What the simulation did
/// to them since the last frame is undone.
void RagdollWakeUper::HoldBones() const {
    const ObjectRef hips = Bone("hips");
    for (const BodyPart& part : bodyParts) {
        const auto body = part.Transform->Find<Body>();
        if (!body) continue;
        body->SetVelocity(kZero);
        body->SetAngularVelocity(kZero);
        // The hips are left out, since BlendPose places them in world space and their old local
        // position no longer fits the moved root.
        if (part.Transform != hips) part.Transform->SetLocalPosition(part.StoredPosition);
    }
}

// Keeps only the root's heading, then turns it until the clip's line from feet to head runs the
// way the body lay. The move comes after the turn, because turning shifts the hips.
void RagdollWakeUper::StandRootWhereItLay() const {
    Object& root = *rootTransform;
    root.SetEuler({0, root.Euler().y, 0});
    const Vec3 animated = Flat(Bone("head")->Position() - FeetPosition());
    root.Turn({0, SignedAngle(animated, Flat(rdHeadPosition - rdFeetPosition), kUp), 0});
    root.Move(rdHipPosition - Bone("hips")->Position());

    const Ray down(rdHipPosition + kUp * kProbeLift, kDown);
    for (const Hit& hit : Physics::CastRayAll(down, kInfinity, RayLayerMask, Triggers::Skip)) {
        // The ray starts above the hips and meets the ragdoll's own colliders, which are not
        // ground. With ground at a height of 3 the root is set to 3.2; with no hit it keeps its
        // height.
        if (hit.collider->Host().IsUnder(root)) continue;
        root.SetPosition(WithY(root.Position(), hit.point.y + GroundClearance));
        break;
    }
}

// A share of 1 shows the body as it lay, 0 the bare clip. Joints blend locally, but the hips blend
// in world space, so the body does not jump when the root moves.
void RagdollWakeUper::BlendPose(float storedShare) const {
    const ObjectRef hips = Bone("hips");
    for (const BodyPart& part : bodyParts) {
        if (part.Transform == hips) continue;
        part.Transform->SetLocalRotation(Slerp(part.Transform->LocalRotation(), part.StoredRotation, storedShare));
    }
    hips->SetPose(Lerp(hips->Position(), rdHipPosition, storedShare),
                  Slerp(hips->Rotation(), rdHipRotation, storedShare));
}

// Despite its name it serves heroes too. The body is alive and the end is not instant, so it takes
// over the root's pose.
Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float seconds) {
    co_await Seconds(seconds);
    DeInitRagdoll(false, true, false);
}

}  // namespace Game::Enemy
