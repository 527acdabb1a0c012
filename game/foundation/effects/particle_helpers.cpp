/*
 * Runs small countdowns on particle objects, armed when the object is switched on and advanced
 * each frame.
 */
#include "game/foundation/effects/particle_helpers.hpp"

using namespace engine;

namespace Game::Particles {

DESCRIBE(DelayedDisableObject) { FIELDS(Delay); }

void DelayedDisableObject::OnFrame() {
    delayTimer -= Time::Delta();
    if (delayTimer <= 0) Host().SetActive(false);
}

REGISTER_TYPE(EmitOnEnable);

DESCRIBE(FadeOutParticles) {
    FIELDS(DelayBeforeFade, StartedFadeProgress);
    STATE(fadeOutProgress);
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
}

void FadeOutParticles::OnFrame() {
    // Picks the one counter that runs in this frame. The fade starts in the frame after the delay
    // reaches 0, and neither falls below 0.
    float& running = delayTimer > 0 ? delayTimer : fadeOutProgress;
    running = std::max(0.0f, running - Time::Delta());
}

}  // namespace Game::Particles
