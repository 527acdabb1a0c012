/*
 * Turns the camera round the dead target at a fixed tilt. Each frame it works out the new
 * direction from the present view, optionally lets collision adjust the distance, and then places
 * the view round the target. The angle is not stored anywhere: the view's own forward carries it
 * from frame to frame.
 */
#include "game/camera_input/modes/dead_camera_mode.hpp"

#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/config/game_configs.hpp"
#include "game/camera_input/modes/view_angles.hpp"

using namespace engine;

namespace Game::Character {

REGISTER_TYPE(DeadCameraMode);

void DeadCameraMode::Init() {
    CameraMode::Init();
    View().Face(cameraTarget);
    UseConfig<DeadConfig>();
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    const Vec3 direction = RotateCamera();
    if (config->GetBool("Collision")) UpdateCollision();
    UpdateDir(direction);
}

Vec3 DeadCameraMode::RotateCamera() const {
    ViewAngles angles = ViewAngles::Of(View().Forward());
    // The yaw is in radians, so a RotationSpeed of 0.5 turns the view by one radian in two
    // seconds, whatever the frame rate.
    angles.rotX += config->GetFloat("RotationSpeed") * Time::Delta();
    angles.SetTilt(config->GetFloat("Angle"));
    return angles.Direction();
}

void DeadCameraMode::UpdateCollision() {
    const float wanted = config->GetFloat("Distance");
    ApproachDistance(collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), View().Forward(), wanted).distance);
}

void DeadCameraMode::UpdateDir(Vec3 direction) {
    View().SetForward(direction);
    // Once the target is gone, the pivot stays at its last point and the circling goes on round
    // that.
    if (Target) cameraTarget = Target->Position() + GetOffsetPos();
    PlaceView(direction);
}

}  // namespace Game::Character
