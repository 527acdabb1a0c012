#pragma once

#include "game/camera_input/director/camera_mode.hpp"

namespace Game::Character {

/// Slowly circles the dead hero, beginning at the distance that the camera had.
class DeadCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void PostUpdate() override;

private:
    /// The direction for this frame.
    engine::Vec3 RotateCamera() const;
    void UpdateCollision();
    void UpdateDir(engine::Vec3 direction);
};

}  // namespace Game::Character
