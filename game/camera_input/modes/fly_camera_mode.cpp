/*
 * Places the camera for flight in one of two ways, depending on the current configuration set. In
 * the set "Aircraft" it is placed in the fixed step, on a point that the aircraft provides; in
 * other sets UpdateDir places it by angles, clear of walls. Both ways share PlaceCamera, and the
 * fixed step also filters the target's position, updates the distance and follows.
 */
#include "game/camera_input/modes/fly_camera_mode.hpp"

#include "game/camera_input/config/game_configs.hpp"
#include "game/vehicles/aircraft/drivable_aircraft.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kHeightSharePerSecond = 8;

}  // namespace

REGISTER_TYPE(FlyCameraMode);

void FlyCameraMode::Init() {
    TravellingCameraMode::Init();
    UseConfig<FlyConfig>();
    config->LoadDefault();
    FindLocalCameraTransform();
}

void FlyCameraMode::FindLocalCameraTransform() {
    const auto aircraft = Target ? Target->FindInChildren<Vehicle::DrivableAircraft>() : nullptr;
    // The point is cached, since finding it searches the target's children. PlaceOnAircraft
    // searches again while it is null.
    localCameraTransform = aircraft ? aircraft->CameraTarget : nullptr;
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    // Without spring or dead zone, the position is taken anew in each game update instead of
    // waiting for a fixed step. It comes before the velocity update, which is given that position.
    if (Target && FollowsRigidly()) targetPos = Target->Position();
    UpdateTargetVelocity(targetPos);
}

void FlyCameraMode::FixedStepUpdate() {
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    if (RidesAircraft()) PlaceCamera();
    targetDistance = UpdateCollision(WantedDistance());
    Follow();
}

void FlyCameraMode::UpdateDir() {
    // The aircraft's set is left out here because FixedStepUpdate has already placed it; otherwise
    // it would be placed twice.
    if (!RidesAircraft()) PlaceCamera();
}

void FlyCameraMode::PlaceCamera() {
    UpdateAngles();
    if (RidesAircraft()) {
        PlaceOnAircraft();
    } else {
        PlaceClearOfWalls(angles.Direction());
    }
    UpdateRollback();
    lastTargetPos = targetPos;
}

void FlyCameraMode::PlaceOnAircraft() {
    if (!localCameraTransform) FindLocalCameraTransform();
    const Vec3 point = localCameraTransform->Position();
    View().SetLocalRotation(Target->LocalRotation());
    // Only the height is eased, while x and z follow the point at once. From a height of 10
    // towards 20, a step of 0.01 seconds reaches 10.8.
    View().SetPosition(WithY(point, Lerp(View().Position().y, point.y, Time::Delta() * kHeightSharePerSecond)));
}

}  // namespace Game::Character
