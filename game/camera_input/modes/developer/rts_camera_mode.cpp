/*
 * Moves a pivot over a bounded map and looks at it from above. A frame first turns and zooms; only
 * if the player did not turn it does it read a drag, or else coasting, keys and screen edges.
 * Horizontal moves go through MovePivot, which keeps them on the map plus a margin. When nothing
 * is grabbed, the pivot springs back from the soft border, and last of all its height is set and
 * the view placed.
 */
#include "game/camera_input/modes/developer/rts_camera_mode.hpp"

#include "engine/input/devices.hpp"
#include "engine/os/screen.hpp"
#include "game/camera_input/config/developer_configs.hpp"
#include "game/camera_input/input/game_input.hpp"
#include "game/camera_input/input/input_manager.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kMetresPerMove = 0.1f;
constexpr float kMomentumPerSecond = 100;
constexpr float kBorderSharePerSecond = 50;
/// Metres a second, at the far edge of the soft border.
constexpr float kSpringBackSpeed = 40;

}  // namespace

REGISTER_TYPE(RTSCameraMode);

void RTSCameraMode::Init() {
    TopDownCameraMode::Init();
    UseConfig<RTSConfig>();
    groundHeight = config->GetFloat("GroundOffset");
    borderVelocity = kZero;
}

void RTSCameraMode::PostUpdate() {
    UpdateFOV();
    if (!disableInput && !ReadTurnAndZoom()) ReadMoves();
    if (!grabbed) SpringBackOntoMap();
    const bool followsHeight = Target && config->GetBool("FollowTargetY");
    cameraTarget.y = followsHeight ? Target->Position().y : config->GetFloat("GroundOffset");
    UpdateDir();
}

void RTSCameraMode::ReadMoves() {
    const std::optional<Vec2> pan = InputManager->TryGetInput<Vec2>(InputType::Pan);
    if (pan && config->GetBool("DraggingMove")) return Drag(*pan);

    grabbed.reset();
    Coast();
    if (config->GetBool("KeyMove")) {
        const Vec2 move = InputManager->GetInput(InputType::Move, Vec2());
        MovePivot(AlongGround(move) * config->GetFloat("MoveSpeed") * kMetresPerMove, 0);
    }
    if (config->GetBool("ScreenBorderMove")) MoveByScreenBorder();
}

void RTSCameraMode::Drag(Vec2 pointer) {
    if (!grabbed) {
        // The plane's height is fixed when the drag begins, at the solid point under the pointer,
        // so that spot stays under it. If nothing solid is found, the former height remains.
        if (const auto solid = GameInput::FindWaypointPosition(pointer)) groundHeight = solid->y;
        grabbed = GroundUnder(pointer);
    }
    const std::optional<Vec3> underPointer = GroundUnder(pointer);
    if (!grabbed || !underPointer) return;

    // If the grabbed point has x 5 and the pointer is now over x 7, the pivot moves by -2, which
    // brings 5 back under the pointer. Each frame thus makes up only for the new motion, and a
    // pointer at rest leaves nothing to coast on.
    dragVelocity = *grabbed - *underPointer;
    dragSlowdown = 1;
    MovePivot(dragVelocity, config->GetFloat("SoftBorder"));
}

void RTSCameraMode::Coast() {
    dragSlowdown = Approach(dragSlowdown, 0, Time::Delta());
    // The velocity is in metres a frame, hence the factor per second. With a DragMomentum of 1 and
    // frames of 0.01 seconds, the first frame after the drag moves 0.99 of the last drag step.
    const float share = dragSlowdown * config->GetFloat("DragMomentum") * kMomentumPerSecond * Time::Delta();
    MovePivot(dragVelocity * share, config->GetFloat("SoftBorder"));
}

void RTSCameraMode::MoveByScreenBorder() {
    const float border = config->GetFloat("ScreenBorderOffset");
    const auto push = [&](int axis) {
        const float pixel = Mouse::Position()[axis];
        // With a width of 1920 and an offset of 10, pixel 1915 gives 1 and pixel 5 gives -1.
        return static_cast<float>((pixel >= Screen::Size()[axis] - border) - (pixel <= border));
    };
    const Vec3 velocity = AlongGround(Normalized(Vec2(push(0), push(1)))) * config->GetFloat("ScreenBorderSpeed");
    // The share reaches 1 at frames of 0.02 seconds, and the clamp keeps longer ones from
    // overshooting.
    borderVelocity = Lerp(borderVelocity, velocity, Clamp01(kBorderSharePerSecond * Time::Delta()));
    MovePivot(borderVelocity * Time::Delta(), 0);
}

void RTSCameraMode::SpringBackOntoMap() {
    const Vec3 onMap = NearestOnMap(cameraTarget, 0);
    const float softBorder = config->GetFloat("SoftBorder");
    // The pull grows with the overshoot: 5 metres out on a soft border of 10, a frame of 0.01
    // seconds covers 4 percent, or 0.2 metres. Without a soft border the pivot returns at once.
    cameraTarget = Lerp(cameraTarget, onMap, softBorder > 0 ? kSpringBackSpeed * Time::Delta() / softBorder : 1);
}

void RTSCameraMode::MovePivot(Vec3 offset, float margin) {
    if (config->GetBool("DisableHorizontal")) offset.x = 0;
    if (config->GetBool("DisableVertical")) offset.z = 0;
    // A zero offset must not reach the clamp. Idle keys use a margin of 0 and would otherwise snap
    // a pivot out of the soft border before it could spring back.
    if (Flat(offset) != kZero) cameraTarget = NearestOnMap(cameraTarget + Flat(offset), margin);
}

Vec3 RTSCameraMode::AlongGround(Vec2 inView) const {
    return Utils::Math::LevelOffset(View(), {inView.x, 0, inView.y}) * GetZoomFactor();
}

Vec3 RTSCameraMode::NearestOnMap(Vec3 point, float margin) const {
    const Vec2 center = config->GetVector2("MapCenter");
    // The margin lies on both sides, so a MapSize of 100 with a margin of 5 spans 110. The box
    // below has the point's own height, which leaves y unchanged.
    const Vec2 size = config->GetVector2("MapSize") + 2 * margin;
    return Bounds::Around({center.x, point.y, center.y}, {size.x, 0, size.y}).Nearest(point);
}

std::optional<Vec3> RTSCameraMode::GroundUnder(Vec2 pointer) const {
    const Ray ray = ViewCamera->ScreenRay(pointer);
    // From a height of 20 above the plane, a ray with a y direction of -0.5 meets it after 40. A
    // level ray divides by zero and a plane behind the camera gives a negative distance; both
    // yield no point.
    const float distance = (groundHeight - ray.origin.y) / ray.direction.y;
    return std::isfinite(distance) && distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

}  // namespace Game::Character
