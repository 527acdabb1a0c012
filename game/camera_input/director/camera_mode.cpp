/*
 * Holds what the camera modes share: finding the target, placing the camera at a distance from a
 * point, easing that distance, and switching between perspective and orthographic views. Init must
 * run before the other helpers, since it fetches the view camera, the input manager and the
 * collision object that they dereference. After that, cameraTarget and targetDistance carry the
 * state from frame to frame, and PlaceView turns them into a position.
 */
#include "game/camera_input/director/camera_mode.hpp"

#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/utilities/interpolation.hpp"
#include "game/camera_input/utilities/math.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kCrouchedHeadMetres = 1.2f;

}  // namespace

DESCRIBE(CameraMode) {
    FIELDS(Target, EnableLiveGUI, DefaultConfiguration);
    STATE(cameraTarget, targetDistance, disableInput);
    GETTERS(Type, Configuration);
    METHODS(SetCameraConfigMode);
}

void CameraMode::Init() {
    const Ref<CameraManager> director = CameraManager::Instance();
    ViewCamera = director->ViewCamera;
    InputManager = InputManager::Instance();
    collision = CameraCollision::Instance();

    // A target set before activation wins; the director's is only a fallback. With neither,
    // cameraTarget and targetDistance keep their earlier values.
    if (!Target) Target = director->CameraTarget;
    if (Target) {
        cameraTarget = Target->Position();
        targetDistance = Distance(View().Position(), cameraTarget);
    }
}

void CameraMode::SetCameraConfigMode(const std::string& set) { config->SetCameraMode(set); }

void CameraMode::GameUpdate() {
    config->enableLiveGUI = EnableLiveGUI;
    config->Update();
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

void CameraMode::PlaceView(Vec3 direction) {
    View().SetForward(direction);
    View().SetPosition(cameraTarget - View().Forward() * targetDistance);
}

void CameraMode::UpdateFOV() { ViewCamera->FieldOfView = config->GetFloat("FOV"); }

Vec3 CameraMode::GetOffsetPos() const {
    if (!config->IsVector3("TargetOffset")) return kZero;
    const Vec3 offset = config->GetVector3("TargetOffset");
    return Utils::Math::LevelOffset(View(), offset);
}

Vec3 CameraMode::GetTargetHeadPos() const {
    const bool crouching = InputManager->GetInput(InputType::Crouch, false);
    const float height = crouching ? kCrouchedHeadMetres : collision->GetHeadOffset();
    return (Target ? Target->Position() : cameraTarget) + kUp * height;
}

void CameraMode::ApproachDistance(float allowed) {
    const float share = targetDistance <= allowed ? collision->GetReturnSpeed() : collision->GetClipSpeed();
    targetDistance = Utils::Interpolation::Lerp(targetDistance, allowed, share);
}

void CameraMode::EnableOrthoCamera(bool on) {
    if (ViewCamera->Orthographic == on) return;
    ViewCamera->Orthographic = on;
    if (on) {
        // Half the distance, undone by the factor 2 below: a view 10 m away gets size 5, and
        // switching back puts it 10 m from cameraTarget again.
        ViewCamera->OrthographicSize = Distance(View().Position(), cameraTarget) / 2;
    } else {
        View().SetPosition(cameraTarget - View().Forward() * ViewCamera->OrthographicSize * 2.0f);
    }
}

float CameraMode::GetZoomFactor() const {
    const float zoom =
        ViewCamera->Orthographic ? ViewCamera->OrthographicSize : Distance(View().Position(), cameraTarget);
    // The logarithm is 0 at 1, so the two branches meet there without a jump. A zoom of 10 gives
    // 10 / (2.30 + 1), about 3.0.
    return zoom > 1 ? zoom / (std::log(zoom) + 1) : zoom;
}

}  // namespace Game::Character
