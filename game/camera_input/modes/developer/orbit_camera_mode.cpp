/*
 * Lets the player rotate, zoom and pan round a pivot, cameraTarget, at targetDistance. While
 * interpolateTime has not run out, the pivot glides towards newTarget and input is not read; after
 * that, each frame applies the inputs one after another. Activation, a new target and the reset
 * input all choose a new pivot. The first two jump to it and face it, while the reset glides
 * there.
 */
#include "game/camera_input/modes/developer/orbit_camera_mode.hpp"

#include "engine/input/devices.hpp"
#include "game/camera_input/config/developer_configs.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/modes/developer/point_in_view.hpp"
#include "game/camera_input/modes/view_angles.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kGlideSharePerSecond = 10;
constexpr float kPanPerPixel = 0.01f;
constexpr float kPanPerMove = 0.1f;
/// Of the orthographic size, and of the distance to the pivot.
constexpr float kSmallestZoomMetres = 0.01f;

}  // namespace

REGISTER_TYPE(OrbitCameraMode);

void OrbitCameraMode::Init() {
    CameraMode::Init();
    UseConfig<OrbitConfig>();
}

void OrbitCameraMode::OnActivate() {
    // Without a target, the pivot becomes whatever lies ahead of the camera, so the view keeps its
    // direction, apart from the tilt limits.
    PivotOn(Target ? Target->Position() : PointInView({View().Position(), View().Forward()}));
}

void OrbitCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    // PivotOn reads the configuration through RotateCamera, so it has to wait until there is one.
    // Clearing the target leaves the pivot where it is.
    if (Target && config) PivotOn(Target->Position());
}

void OrbitCameraMode::PivotOn(Vec3 point) {
    // Both points are set, so the settling time that follows has no distance to glide and merely
    // holds back input.
    cameraTarget = newTarget = point;
    interpolateTime = kSettleSeconds;
    View().Face(point);
    targetDistance = Distance(View().Position(), point);
    // RotateCamera starts from the view's forward, so Face must come first. Zero input is enough
    // to apply the tilt limits.
    RotateCamera({});
}

void OrbitCameraMode::PostUpdate() {
    if (disableInput) return;
    if (interpolateTime >= 0) {
        interpolateTime -= Time::Delta();
        // Covers a share of the remaining gap each frame: at 0.02 seconds a frame that is a fifth,
        // so a gap of 5 metres shrinks to 4.
        cameraTarget = Lerp(cameraTarget, newTarget, Time::Delta() * kGlideSharePerSecond);
        PlaceView(View().Forward());
        return;
    }
    UpdateFOV();
    ReadInput();
}

void OrbitCameraMode::ReadInput() {
    if (const auto pan = InputManager->TryGetInput<Vec2>(InputType::Pan)) {
        PanCamera(*pan);
    } else {
        if (const auto move = InputManager->TryGetInput<Vec2>(InputType::Move)) PanCameraWithMove(*move);
        // Forgets the pointer once the pan ends. Otherwise the next drag would start with a jump
        // from where the last one stopped.
        lastPanPosition.reset();
    }
    if (const auto zoom = InputManager->TryGetInput<float>(InputType::Zoom)) ZoomCamera(*zoom);
    if (const auto rotate = InputManager->TryGetInput<Vec2>(InputType::Rotate)) RotateCamera(*rotate);
    if (InputManager->GetInput(InputType::Reset, false)) ResetCamera(Mouse::Position());
}

void OrbitCameraMode::RotateCamera(Vec2 input) {
    if (config->GetBool("DisableRotation")) return;
    ViewAngles angles = ViewAngles::Of(View().Forward());
    angles.SetTilt(LimitTilt(angles.Tilt() + input.y * config->GetFloat("RotationSpeedY")));
    angles.rotX += Radians(input.x * config->GetFloat("RotationSpeedX"));
    PlaceView(angles.Direction());
}

float OrbitCameraMode::LimitTilt(float degrees) const {
    // A limit at the end of its slider is switched off.
    const float max = config->GetFloat("RotationYMax");
    const float min = config->GetFloat("RotationYMin");
    // With a maximum of 60 on a slider that ends at 90, a tilt of 75 becomes 60. With the maximum
    // at 90, the tilt passes unchanged.
    if (max < config->GetFloatMax("RotationYMax")) degrees = std::min(degrees, max);
    if (min > config->GetFloatMin("RotationYMin")) degrees = std::max(degrees, min);
    return degrees;
}

void OrbitCameraMode::ZoomCamera(float amount) {
    if (config->GetBool("DisableZoom")) return;
    // Taken by reference, so that the line below writes to whichever value the projection uses. A
    // positive amount zooms in, and the floor keeps the value above zero.
    float& zoom = ViewCamera->Orthographic ? ViewCamera->OrthographicSize : targetDistance;
    zoom = std::max(zoom - amount * config->GetFloat("ZoomSpeed") * GetZoomFactor(), kSmallestZoomMetres);
    PlaceView(View().Forward());
}

void OrbitCameraMode::PanCamera(Vec2 pointer) {
    // Old minus new moves the camera against the pointer, so the scene goes with it: 100 pixels to
    // the right give -1 before speed and zoom factor.
    if (lastPanPosition) PanInView((*lastPanPosition - pointer) * kPanPerPixel);
    lastPanPosition = pointer;
}

void OrbitCameraMode::PanCameraWithMove(Vec2 move) { PanInView(move * kPanPerMove); }

void OrbitCameraMode::PanInView(Vec2 amount) {
    if (config->GetBool("DisablePan")) return;
    PanCameraDelta(View().DirectionToWorld(Vec3(amount, 0)) * config->GetFloat("PanSpeed") * GetZoomFactor());
}

void OrbitCameraMode::PanCameraDelta(Vec3 delta) {
    Vec3 pivot = cameraTarget + delta;
    if (config->GetBool("DragLimits")) {
        const auto limited = [&](float value, const char* key) {
            // Each limit is a pair, with the lowest coordinate in x and the highest in y.
            return Clamp(value, config->GetVector2(key).x, config->GetVector2(key).y);
        };
        pivot = {limited(pivot.x, "DragLimitX"), limited(pivot.y, "DragLimitY"), limited(pivot.z, "DragLimitZ")};
    }
    // The view moves by what is left of the delta after limiting. It thus keeps its distance and
    // direction to the pivot even at the edge of the allowed area.
    View().Move(pivot - cameraTarget);
    cameraTarget = pivot;
}

void OrbitCameraMode::ResetCamera(Vec2 pointer) {
    newTarget = PointInView(ViewCamera->ScreenRay(pointer));
    interpolateTime = config->GetFloat("TargetInterpolation");
}

}  // namespace Game::Character
