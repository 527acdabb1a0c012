/*
 * Moves the camera along one axis with a damped spring. Playing an effect sets the spring up
 * afresh from its fields, and each update advances it by the frame time and shifts the view by the
 * stretch times Weight. The shift is added to wherever the view stands, so the camera must be
 * placed anew each frame or the shifts pile up.
 */
#include "game/camera_input/effects/spring_effects.hpp"

#include "game/camera_input/effects/turn_effects.hpp"

using namespace engine;

namespace Game::Character::CameraEffects {
namespace {

constexpr float kDeepestDipMetres = 2;
/// The landing speed, in metres a second, from which the deepest dip is allowed.
constexpr float kHardestLanding = 10;

}  // namespace

void Spring::Setup(float newMass, float startDistance, float newSpringConstant, float newDamping) {
    mass = newMass;
    distance = startDistance;
    springConstant = newSpringConstant;
    damping = newDamping;
    velocity = 0;
}

float Spring::Calculate(float seconds) {
    const float springForce = -springConstant * distance - velocity * damping;
    // Velocity changes first and the distance uses the new one. With mass 1, distance 1, constant
    // 100, no damping and a step of 0.01 s, velocity becomes -1 and distance 0.99.
    velocity += seconds * springForce / mass;
    distance += seconds * velocity;
    return distance;
}

DESCRIBE(SpringEffect) { FIELDS(Mass, Distance, Strength, Damping); }

REGISTER_TYPE(Stomp);

void Stomp::OnUpdate() {
    const float stretch = spring.Calculate(Time::Delta());
    View().Move(kUp * stretch * Weight(stretch));
}

DESCRIBE(Fall) { FIELDS(Force, ForceFrames, ImpactVelocity); }

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    const float stretch = spring.Calculate(Time::Delta());
    // A landing at 5 m/s allows a dip of 1 m, and one at 10 or more allows 2 m.
    const float DistanceMax = kDeepestDipMetres * Clamp01(ImpactVelocity / kHardestLanding);
    View().Move(kDown * std::min(stretch, DistanceMax) * Weight(stretch));
}

DESCRIBE(ExplosionCFX) { FIELDS(position, Size, Speed); }

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    v0 = Normalized(position - View().Position());
    diff = kZero;
}

void ExplosionCFX::OnUpdate() {
    const float stretch = spring.Calculate(Time::Delta());
    ShakeView(View(), Speed, Faded(Size), diff);
    View().Move(v0 * stretch * Weight(stretch));
}

}  // namespace Game::Character::CameraEffects
