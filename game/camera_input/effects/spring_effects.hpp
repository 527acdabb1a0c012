#pragma once

#include "game/camera_input/effects/camera_effect.hpp"

namespace Game::Character::CameraEffects {

/// A damped spring along one axis.
class Spring {
public:
    /// At rest, `startDistance` from its middle.
    void Setup(float newMass, float startDistance, float newSpringConstant, float newDamping);
    /// Advances it and returns its distance from the middle.
    float Calculate(float seconds);
    void AddForce(float force) { velocity += force; }

private:
    float mass = 0;
    float distance = 0;
    float springConstant = 0;
    float damping = 0;
    float velocity = 0;
};

/// An effect that pushes the camera on a spring. It needs a `Mass` above 0.
class SpringEffect : public CameraEffect {
public:
    static void Describe(engine::Type<SpringEffect>& type);

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;

protected:
    void OnPlay() override { spring.Setup(Mass, Distance, Strength, Damping); }
    /// The factor on the spring's distance. During the fades that distance is part of it.
    float Weight(float distance) const { return fadeState == FadeState::Full ? 1 : Faded(distance); }

    Spring spring;
};

/// Bounces the camera up and down.
class Stomp final : public SpringEffect {
    void OnUpdate() override;
};

/// The dip of a hard landing.
class Fall final : public SpringEffect {
public:
    static void Describe(engine::Type<Fall>& type);

    /// Added to the spring's speed in each of the first `ForceFrames` frames.
    float Force = 0;
    int ForceFrames = 0;
    /// The landing's speed, which limits the dip.
    float ImpactVelocity = 0;

private:
    void OnPlay() override;
    void OnUpdate() override;

    int frameCounter = 0;
};

/// Pushes the camera along the line to a blast, and shakes it.
class ExplosionCFX final : public SpringEffect {
public:
    static void Describe(engine::Type<ExplosionCFX>& type);

    /// Of the blast, in the world.
    engine::Vec3 position;
    float Size = 1;
    float Speed = 10;

private:
    void OnPlay() override;
    void OnUpdate() override;

    engine::Vec3 v0;
    engine::Vec3 diff;
};

}  // namespace Game::Character::CameraEffects
