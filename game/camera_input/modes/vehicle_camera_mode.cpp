/*
 * Feeds the target's position into the travelling camera in each physics step, and places the view
 * from the resulting angles in each frame.
 */
#include "game/camera_input/modes/vehicle_camera_mode.hpp"

#include "game/camera_input/config/game_configs.hpp"

using namespace engine;

namespace Game::Character {

REGISTER_TYPE(VehicleCameraMode);

void VehicleCameraMode::Init() {
    TravellingCameraMode::Init();
    UseConfig<CarConfig>();
}

void VehicleCameraMode::FixedStepUpdate() {
    if (!Target) return;
    const Vec3 position = Target->Position();
    targetFilter.AddSample(position);
    ApproachDistance(UpdateCollision(WantedDistance()));
    // The velocity is measured against `lastTargetPos`, so this has to come before both branches
    // below overwrite it.
    UpdateTargetVelocity(position);

    if (HasDeadZone()) {
        Follow();
        lastTargetPos = position;
    } else {
        targetPos = lastTargetPos = SmoothDamp(lastTargetPos, position, springVelocity, config->GetFloat("Spring"));
    }
}

void VehicleCameraMode::UpdateDir() {
    UpdateAngles();
    // The new rollback does not affect this frame's placement; the next physics step takes it up
    // through WantedDistance.
    UpdateRollback();
    PlaceClearOfWalls(angles.Direction());
}

}  // namespace Game::Character
