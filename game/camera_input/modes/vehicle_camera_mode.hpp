/*
 * Supplies what the travelling camera leaves open: the resting pitch, the physics step and the
 * placement at the end of a frame.
 */
#pragma once

#include "game/camera_input/modes/travelling_camera_mode.hpp"

namespace Game::Character {

/// The camera while the hero drives.
class VehicleCameraMode final : public TravellingCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonVehicle; }
    void Init() override;
    void FixedStepUpdate() override;

private:
    // Read at each call, so it follows the configuration in use. A tilt of 30 degrees gives about
    // -0.52 radians.
    float RestingPitch() const override { return ViewAngles::PitchOf(config->GetFloat("DefaultYRotation")); }
    void UpdateDir() override;
};

}  // namespace Game::Character
