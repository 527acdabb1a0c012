#pragma once

#include "engine/render/camera.hpp"

namespace Game::Character {

/// The camera's pose on its way from one mode to the next.
class CameraTransform {
public:
    CameraTransform() = default;
    explicit CameraTransform(const engine::Camera& camera);

    /// Moves towards the pose that the camera has now, then puts the camera here. True until the two have met.
    /// The smoothing time begins at `speed` seconds and falls to 0 over `timeMax`.
    bool Interpolate(engine::Camera& camera, float speed, float timeMax);

private:
    void TurnTowards(engine::Vec3 euler, float smoothSeconds);

    engine::Vec3 pos;
    engine::Quat rot;
    float fov = 0;
    engine::Vec3 posVel;
    engine::Vec3 rotVel;
    float fovVel = 0;
    float timeout = 0;
    float speedRatio = 1;
};

}  // namespace Game::Character
