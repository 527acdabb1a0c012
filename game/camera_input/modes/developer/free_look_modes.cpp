/*
 * Holds three simple modes: a view from the target's eyes, a free flight and an idle camera. The
 * first keeps its own angles and a countdown; while that runs, the view is tied to the target's
 * forward, and afterwards to the angles that the player turns. The free flight keeps no state and
 * reads its angles back from the view each frame. The idle mode faces the camera target once in
 * Init and adds no update of its own.
 */
#include "game/camera_input/modes/developer/free_look_modes.hpp"

#include "engine/input/devices.hpp"
#include "game/camera_input/config/developer_configs.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/input/input_wrapper.hpp"
#include "game/camera_input/utilities/cursor_locking.hpp"
#include "game/camera_input/utilities/debug.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// From the mouse's axes to the scale of the configurations' rotation speeds.
constexpr float kMouseScale = 0.01f;
constexpr float kActivationHoldSeconds = 1;
constexpr float kResetHoldSeconds = 0.1f;
constexpr float kMetresPerSecondPerMoveSpeed = 10;

float KeyAxis(std::string_view positive, std::string_view negative) {
    return static_cast<float>(Keys::Held(positive) - Keys::Held(negative));
}

}  // namespace

REGISTER_TYPE(FPSCameraMode);

void FPSCameraMode::Init() {
    CameraMode::Init();
    UseConfig<FPSConfig>();
    // This comes after UseConfig because the eye point and the tilt limits are read from the
    // configuration.
    LookAlongTarget();
}

void FPSCameraMode::OnActivate() {
    // OnDeactivate shows the target again, so each activation starts from a visible one. The flag
    // must agree with that, or UpdateTargetVisibility would miss the first change.
    targetHide = false;
    activateTimeout = kActivationHoldSeconds;
}

void FPSCameraMode::OnDeactivate() { Utils::Debug::SetVisible(Target, true, true); }

void FPSCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    // Before a configuration is in use the target is only stored, and Init then looks along it.
    if (config) LookAlongTarget();
}

void FPSCameraMode::Reset() { activateTimeout = kResetHoldSeconds; }

void FPSCameraMode::LookAlongTarget() {
    if (!Target) return;
    View().SetPose(EyePoint(), Facing(Target->Forward()));
    // Zero input does not turn the view, but it copies the new view into the angles and limits
    // their tilt.
    RotateCamera({});
}

void FPSCameraMode::RotateCamera(Vec2 input) {
    angles = ViewAngles::Of(View().Forward());
    angles.Turn(input * kMouseScale, *config);
    angles.LimitTilt(*config);
}

void FPSCameraMode::UpdateTargetVisibility() {
    // Waits until the countdown is below zero, and then acts only when the setting differs from
    // what was last applied, so SetVisible is not called every frame.
    if (activateTimeout >= 0 || config->GetBool("HideTarget") == targetHide) return;
    targetHide = !targetHide;
    Utils::Debug::SetVisible(Target, !targetHide, true);
}

void FPSCameraMode::PostUpdate() {
    if (disableInput || !InputManager || !Target) return;
    UpdateTargetVisibility();
    UpdateFOV();
    if (const auto rotate = InputManager->TryGetInput<Vec2>(InputType::Rotate)) RotateCamera(*rotate);

    activateTimeout -= Time::Delta();
    View().SetPose(EyePoint(), Facing(activateTimeout > 0 ? Target->Forward() : angles.Direction()));
}

REGISTER_TYPE(DebugCameraMode);

void DebugCameraMode::Init() {
    CameraMode::Init();
    UseConfig<DebugConfig>();
}

void DebugCameraMode::PostUpdate() {
    UpdateFOV();
    ViewAngles angles = ViewAngles::Of(View().Forward());
    if (*Utils::CursorLocking::IsLocked) angles.Turn(InputWrapper::MouseAxes() * kMouseScale, *config);

    // Normalizing keeps diagonal flight from being faster: W and D together give a length of 1
    // rather than about 1.41. A MoveSpeed of 1 is 10 metres a second.
    const Vec3 heading = Normalized(View().DirectionToWorld({KeyAxis("D", "A"), 0, KeyAxis("W", "S")}));
    View().Move(heading * config->GetFloat("MoveSpeed") * kMetresPerSecondPerMoveSpeed * Time::Delta());
    View().SetForward(angles.Direction());
}

REGISTER_TYPE(EmptyCameraMode);

void EmptyCameraMode::Init() {
    CameraMode::Init();
    UseConfig<EmptyConfig>();
    View().Face(cameraTarget);
}

}  // namespace Game::Character
