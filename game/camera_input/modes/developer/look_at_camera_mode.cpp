/*
 * Turns a resting camera towards a point within a given time. LookAt records the start, the goal
 * and the time, PostUpdate counts that time down and turns the view, and the frame in which it
 * drops below zero signals the end. With a target set, fixed steps keep starting new turns towards
 * it.
 */
#include "game/camera_input/modes/developer/look_at_camera_mode.hpp"

#include "game/camera_input/config/developer_configs.hpp"
#include "game/camera_input/modes/developer/point_in_view.hpp"
#include "game/camera_input/utilities/interpolation.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kFollowSeconds = 0.1f;
constexpr float kTargetSharePerSecond = 2;

}  // namespace

REGISTER_TYPE(LookAtCameraMode);

void LookAtCameraMode::Init() {
    CameraMode::Init();
    UseConfig<LookAtConfig>();
}

void LookAtCameraMode::OnActivate() {
    cameraTarget = PointInView({View().Position(), View().Forward()});
    targetDistance = Distance(View().Position(), cameraTarget);
}

void LookAtCameraMode::LookAt(Vec3 from, Vec3 point, float timeout) {
    oldTarget = cameraTarget;
    oldRot = View().Rotation();
    newTarget = point;
    newRot = Facing(point - from);
    // A negative timeout would mean that no turn is running, so it is raised to 0. Such a turn
    // still gets a frame and its callback.
    targetTimeout = targetTimeoutMax = std::max(timeout, 0.0f);
}

void LookAtCameraMode::FixedStepUpdate() {
    // Replaces whatever turn is running, so while there is a target, a turn requested by other
    // code lasts only until the next fixed step.
    if (Target) LookAt(Target->Position() + kUp, kFollowSeconds);
}

void LookAtCameraMode::PostUpdate() {
    UpdateFOV();
    if (targetTimeout < 0) return;
    targetTimeout -= Time::Delta();
    Turn();
    if (targetTimeout < 0) finishedCallback();
}

void LookAtCameraMode::Turn() {
    if (config->GetBool("InterpolateTarget")) {
        cameraTarget = Lerp(oldTarget, newTarget, kTargetSharePerSecond * Time::Delta());
        View().Face(cameraTarget);
        return;
    }
    // The share of the time that has passed: with 0.5 of 2 seconds left it is 0.75. A turn without
    // duration counts as complete, which also avoids dividing by zero.
    const float t = targetTimeoutMax > 0 ? 1 - targetTimeout / targetTimeoutMax : 1;
    const Quat goal = Slerp(oldRot, newRot, Utils::Interpolation::LerpS(0.0f, 1.0f, t));
    View().SetRotation(Slerp(View().Rotation(), goal, Time::Delta()));
}

}  // namespace Game::Character
