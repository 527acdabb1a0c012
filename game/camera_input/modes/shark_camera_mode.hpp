#pragma once

#include "game/camera_input/director/camera_mode.hpp"

namespace Game::Character {

/// Chases the shark from behind and above, pitching with it. The player cannot turn it.
class SharkCameraMode final : public CameraMode {
public:
    static void Describe(engine::Type<SharkCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::Shark; }
    void Init() override;
    void OnActivate() override { config->SetCameraMode("Shark"); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    bool dbgRing = false;

private:
    void GetConfigValue();
    void CheckCameraCollision();

    engine::Ref<engine::Object> debugRing;
    engine::Vec3 offset;
    float distance = 0;
    /// Lifts both the camera and the point that it looks at.
    float cameraFolloOffset = 0;
    /// How much further back the walls let it stand.
    float collisionDistance = 0;
};

}  // namespace Game::Character
