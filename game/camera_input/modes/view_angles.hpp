#pragma once

#include "game/camera_input/config/config.hpp"
#include "game/camera_input/utilities/math.hpp"

namespace Game::Character {

/// A view's direction as yaw and pitch. Configurations give the pitch as a tilt: degrees downwards.
struct ViewAngles {
    static ViewAngles Of(engine::Vec3 direction) {
        ViewAngles angles;
        Utils::Math::ToSpherical(direction, angles.rotX, angles.rotY);
        return angles;
    }
    static float PitchOf(float tiltDegrees) { return -engine::Radians(tiltDegrees); }

    engine::Vec3 Direction() const { return Utils::Math::ToCartesian(rotX, rotY); }
    float Tilt() const { return -engine::Degrees(rotY); }
    void SetTilt(float degrees) { rotY = PitchOf(degrees); }

    /// Turns by `input` times the configuration's rotation speeds.
    void Turn(engine::Vec2 input, const Config& config) {
        rotX += input.x * config.GetFloat("RotationSpeedX");
        rotY += input.y * config.GetFloat("RotationSpeedY");
    }
    void LimitTilt(const Config& config) {
        SetTilt(engine::Clamp(Tilt(), config.GetFloat("RotationYMin"), config.GetFloat("RotationYMax")));
    }

    /// Radians from +z towards +x.
    float rotX = 0;
    /// Radians upwards.
    float rotY = 0;
};

}  // namespace Game::Character
