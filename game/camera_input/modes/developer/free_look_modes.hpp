#pragma once

#include "game/camera_input/director/camera_mode.hpp"
#include "game/camera_input/modes/view_angles.hpp"

namespace Game::Character {

/// Looks out of the target's eyes.
class FPSCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::FPS; }
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void Reset() override;
    void PostUpdate() override;

private:
    engine::Vec3 EyePoint() const { return Target->Position() + config->GetVector3("TargetOffset"); }
    void LookAlongTarget();
    void RotateCamera(engine::Vec2 input);
    void UpdateTargetVisibility();

    ViewAngles angles;
    bool targetHide = false;
    /// Seconds for which the view still keeps to the target's forward.
    float activateTimeout = 0;
};

/// Flies freely by W, A, S and D, and turns with the locked mouse.
class DebugCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Debug; }
    void Init() override;
    void PostUpdate() override;
};

/// Leaves the camera alone.
class EmptyCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

}  // namespace Game::Character
