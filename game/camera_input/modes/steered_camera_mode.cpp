#include "game/camera_input/modes/steered_camera_mode.hpp"

#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/input/input_manager.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kActivationHoldSeconds = 1;
constexpr float kResetHoldSeconds = 0.1f;
/// Turns that are closer together than this count as one.
constexpr float kTurnGapSeconds = 0.1f;

}  // namespace

void SteeredCameraMode::Init() {
    FollowingCameraMode::Init();
    lastTargetPos = cameraTarget;
    resetTimeout = 0;
}

void SteeredCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    activateTimeout = kActivationHoldSeconds;
}

void SteeredCameraMode::Reset() { activateTimeout = kActivationHoldSeconds; }

void SteeredCameraMode::ReadResetInput() {
    if (InputManager->GetInput(InputType::Reset, false)) activateTimeout = kResetHoldSeconds;
}

void SteeredCameraMode::RotateCamera(Vec2 input) {
    rotationInput = input != Vec2();
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();

    angles = ViewAngles::Of(View().Forward());
    angles.Turn(input, *config);
    angles.LimitTilt(*config);
}

void SteeredCameraMode::UpdateDistance() {
    cameraTarget = Lerp(GetTargetHeadPos(), targetPos + GetOffsetPos(), currCollisionTargetDist);
}

void SteeredCameraMode::HoldBehindTarget(float pitch) {
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0 && Target) angles = {TargetYaw(), pitch};
}

bool SteeredCameraMode::ResetIsDue(float seconds) {
    resetTimeout = rotationInputTimeout < kTurnGapSeconds ? seconds : resetTimeout - Time::Delta();
    return resetTimeout <= 0;
}

float SteeredCameraMode::UpdateCollision(float wantedDistance) {
    lastWantedDistance = wantedDistance;
    const CameraCollision::Room room =
        collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), View().Forward(), wantedDistance);

    // A camera that a wall pushes in takes the pivot towards the head by the same share. One that has come in only to
    // keep the hero in sight stays beside him, and looks past his shoulder instead of down on his head.
    float fraction = room.targetFraction;
    if (room.viewDistance < fraction * wantedDistance) fraction = room.viewDistance / wantedDistance;

    const float seconds =
        currCollisionTargetDist <= fraction ? collision->GetReturnTargetSpeed() : collision->GetTargetClipSpeed();
    currCollisionTargetDist = SmoothDamp(currCollisionTargetDist, fraction, collisionTargetVelocity, seconds);
    return room.distance;
}

void SteeredCameraMode::PlaceClearOfWalls(Vec3 direction) {
    // The step tested the last frame's pivot and direction, and a run or a quick turn has moved both since.
    if (collision->GetClipSpeed() >= 1 && lastWantedDistance > 0) {
        const float room =
            collision->ProcessCollision(cameraTarget, cameraTarget, direction, lastWantedDistance).distance;
        if (room < lastWantedDistance) targetDistance = std::min(targetDistance, room);
    }
    PlaceView(direction);
}

}  // namespace Game::Character
