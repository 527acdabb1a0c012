#pragma once

#include "game/camera_input/modes/steered_camera_mode.hpp"

namespace Game::Character {

/// The camera on foot. By itself it drifts behind a running hero, levels out, and turns to the auto-aim target.
class ThirdPersonCameraMode : public SteeredCameraMode {
public:
    static void Describe(engine::Type<ThirdPersonCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }
    void Init() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Whether the view swings back behind the hero, this many seconds after the player last turned it.
    bool AutoReset = true;
    float AutoResetTimeout = 1;
    float AutoResetSpeed = 1;
    /// How fast, and for how many seconds of each aim, it turns to the auto-aim target.
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;

private:
    void UpdateFollow();
    void UpdateYRotation();
    void UpdateDir();
    void UpdateAutoReset(engine::Vec3& direction);
    void UpdateAutoAim();

    float DefaultPitch() const { return ViewAngles::PitchOf(config->GetFloat("DefaultYRotation")); }

    /// Whether the player has turned the view since it last swung back.
    bool hasRotated = false;
    /// The follow point's level speed.
    float targetVelocity = 0;
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

/// The same camera with the configuration for big characters.
class ThirdPersonCameraModeBIG final : public ThirdPersonCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
    void Init() override;
};

}  // namespace Game::Character
