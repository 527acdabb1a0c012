/*
 * Supplies the turning, zooming and tilting that views from above share, and a mode that follows
 * its target with them. Zoom input is stored and spent over several frames, and the pitch is
 * derived from the resulting zoom, so the zoom has to be updated before the tilt. The following
 * mode filters the target's position in fixed steps and places the view after each frame's input.
 */
#include "game/camera_input/modes/developer/top_down_camera_mode.hpp"

#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/config/developer_configs.hpp"
#include "game/camera_input/input/input_manager.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kTiltSharePerSecond = 50;
constexpr float kZoomSharePerSecond = 20;
constexpr float kRadiansPerInput = 0.01f;
/// From a zoom input to metres, before "ZoomSpeed" and the zoom factor.
constexpr float kMetresPerZoom = 0.01f;

}  // namespace

void TopDownCameraMode::OnActivate() {
    // The default set must be chosen before Distance is read, and the distance must be known
    // before WantedPitch turns it into a tilt.
    config->SetCameraMode(DefaultConfiguration);
    targetDistance = config->GetFloat("Distance");
    angles = {DefaultYaw(), WantedPitch()};
    UpdateDir();
}

void TopDownCameraMode::FixedStepUpdate() {
    collision->ProcessCollision(cameraTarget, cameraTarget, View().Forward(), targetDistance);
}

bool TopDownCameraMode::ReadTurnAndZoom() {
    UpdateZoom();
    angles.rotY = Lerp(angles.rotY, WantedPitch(), Time::Delta() * kTiltSharePerSecond);
    if (!config->GetBool("EnableRotation")) {
        // With rotation switched off, the yaw returns to the configured one each frame, so an
        // earlier turn does not linger.
        angles.rotX = DefaultYaw();
        return false;
    }
    const float turn = InputManager->GetInput(InputType::Rotate, Vec2()).x;
    angles.rotX += turn * config->GetFloat("RotationSpeed") * kRadiansPerInput;
    return turn != 0;
}

Vec2 TopDownCameraMode::ZoomRange() const {
    if (ViewCamera->Orthographic) return {config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax")};
    return {config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax")};
}

void TopDownCameraMode::UpdateZoom() {
    if (!config->GetBool("EnableZoom")) return;
    // The remainder serves as the fallback: new input replaces what was left, and without input
    // the old zoom runs on.
    targetZoom = InputManager->GetInput(InputType::Zoom, targetZoom);
    if (targetZoom == 0) return;

    // At 0.01 seconds a frame, an input of 10 spends 2 and leaves 8. From 0.05 seconds on, the
    // clamp spends it all in one frame.
    const float step = targetZoom * Clamp01(Time::Delta() * kZoomSharePerSecond);
    targetZoom -= step;
    const float metres = step * config->GetFloat("ZoomSpeed") * GetZoomFactor() * kMetresPerZoom;
    Zoom() = Clamp(Zoom() - metres, ZoomRange().x, ZoomRange().y);
}

float TopDownCameraMode::WantedPitch() {
    // Runs from 0 at the nearest zoom to 1 at the farthest. At distance 10 in a range of 5 to 15
    // it is 0.5, so angles of 30 for AngleZoomMin and 60 for AngleY give 45.
    const float zoomedOut = Fraction(ZoomRange().x, ZoomRange().y, Zoom());
    return ViewAngles::PitchOf(Lerp(config->GetFloat("AngleZoomMin"), config->GetFloat("AngleY"), zoomedOut));
}

REGISTER_TYPE(RPGCameraMode);

void RPGCameraMode::Init() {
    TopDownCameraMode::Init();
    UseConfig<RPGConfig>();
    // The callbacks belong to the configuration, so they can be set only once UseConfig has chosen
    // it.
    config->TransitionStartCallback = {this, &RPGCameraMode::OnTransitionStart};
    config->TransitCallback = {this, &RPGCameraMode::OnTransit};
}

void RPGCameraMode::OnTransit(Config::Name set, float t) {
    // Blends from the distance saved when the switch began, not from the current one, so the
    // progress is not counted twice. From 10 to 20, a t of 0.5 gives 15.
    targetDistance = Lerp(transitDistance, config->GetFloat(set, "Distance"), t);
}

void RPGCameraMode::FixedStepUpdate() {
    TopDownCameraMode::FixedStepUpdate();
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    Follow();
}

void RPGCameraMode::PostUpdate() {
    UpdateFOV();
    if (!disableInput) ReadTurnAndZoom();
    // The followed position changes in the fixed steps. Disabled input therefore stops turning and
    // zooming but not the following.
    cameraTarget = targetPos + GetOffsetPos();
    UpdateDir();
}

}  // namespace Game::Character
