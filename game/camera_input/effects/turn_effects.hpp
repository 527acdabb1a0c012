#pragma once

#include "game/camera_input/effects/camera_effect.hpp"

namespace Game::Character::CameraEffects {

/// Turns `view` by smooth noise, in place of the turn `diff` that it was given in the last frame.
void ShakeView(engine::Object& view, float speed, float size, engine::Vec3& diff);

/// Shakes the view by smooth noise.
class NoiseShake : public CameraEffect {
public:
    static void Describe(engine::Type<NoiseShake>& type);

    float Size = 1;
    float Speed = 10;

private:
    void OnPlay() override { diff = engine::kZero; }
    void OnUpdate() override { ShakeView(View(), Speed, Faded(Size), diff); }

    engine::Vec3 diff;
};

class SprintShake final : public NoiseShake {};
class Earthquake final : public NoiseShake {};

/// Tilts the view up with a shot and lets it sink back. A restart does not undo the last kick, so rapid fire climbs.
class FireKick final : public CameraEffect {
public:
    static void Describe(engine::Type<FireKick>& type);

    /// Seconds to the top of the kick, which must be less than `Length`.
    float KickTime = 0;
    /// Degrees.
    float KickAngle = 0;

private:
    void OnPlay() override;
    void OnUpdate() override;

    float diff = 0;
};

/// Holds the camera where it is and swings the view to and fro.
class HeadGesture : public CameraEffect {
public:
    static void Describe(engine::Type<HeadGesture>& type);

    /// Degrees.
    float Angle = 1;
    /// Radians of the swing's phase in a second.
    float Speed = 10;

private:
    virtual void Swing(float degrees) = 0;

    void OnPlay() override;
    void OnUpdate() override;

    float diff = 0;
    engine::Vec3 origPos;
};

/// A nod.
class Yes final : public HeadGesture {
    void Swing(float degrees) override;
};

/// A shake of the head.
class No final : public HeadGesture {
    void Swing(float degrees) override;
};

}  // namespace Game::Character::CameraEffects
