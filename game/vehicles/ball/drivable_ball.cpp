/*
 * Points the ball's mark on the map at the object carrying the current view camera instead of at
 * the body.
 */
#include "game/vehicles/ball/drivable_ball.hpp"

#include "engine/render/camera.hpp"
#include "game/camera_input/director/camera_manager.hpp"

using namespace engine;

namespace Game::Vehicle {

REGISTER_TYPE(DrivableBallForTransformer);

Ref<Object> DrivableBallForTransformer::GetMiniMapIconTarget() const {
    return Character::CameraManager::Instance()->ViewCamera->Host();
}

}  // namespace Game::Vehicle
