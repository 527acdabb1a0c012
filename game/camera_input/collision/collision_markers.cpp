/*
 * Decides by the current camera mode whether a marked collider lets the camera through.
 */
#include "game/camera_input/collision/collision_markers.hpp"

#include "game/camera_input/director/camera_manager.hpp"

using namespace engine;

namespace Game::Character {

REGISTER_TYPE(TransparentCollision);

DESCRIBE(IgnoreCollision) { FIELDS(NeededCameraMods); }

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    // With modes listed but none running, the marker has no effect.
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode && Contains(NeededCameraMods, mode->Type());
}

}  // namespace Game::Character
