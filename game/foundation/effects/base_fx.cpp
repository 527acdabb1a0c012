/*
 * Times visual effects and switches their visible parts. StartEffect sets the stop time, OnStep
 * checks it, and the virtual StopEffect lets a derived class hide its part when time runs out.
 * Derived classes call ActivateFX and DeactivateFX from their start and stop, and each level adds
 * its own particles, trails or objects to those of its base.
 */
#include "game/foundation/effects/base_fx.hpp"

#include "engine/effects/particles.hpp"
#include "engine/effects/ribbons.hpp"

using namespace engine;

DESCRIBE(BaseFX) {
    FIELDS(EffectDuration, StackableDuration);
    GETTERS(IsActive);
    METHODS(StartEffect, StopEffect);
}

void BaseFX::StartEffect() {
    effectIsActive = true;
    // With a duration of 5, a start at 10 and another at 12 stop the effect at 20 if durations
    // stack, otherwise at 17.
    timeToStop = (StackableDuration ? timeToStop.value_or(Time::Now()) : Time::Now()) + EffectDuration;
}

void BaseFX::StopEffect() {
    effectIsActive = false;
    // Without this, a later stacking start would add to a stop time that has passed.
    timeToStop.reset();
}

void BaseFX::OnStep() {
    if (effectIsActive) CheckAutoStop();
}

void BaseFX::CheckAutoStop() {
    if (EffectDuration != 0 && timeToStop && Time::Now() >= *timeToStop) StopEffect();
}

DESCRIBE(BaseParticlesVFX) { FIELDS(ParticleEffects); }

void BaseParticlesVFX::StartEffect() {
    BaseFX::StartEffect();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    BaseFX::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const auto& particles : ParticleEffects) particles->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const auto& particles : ParticleEffects) particles->Stop();
}

DESCRIBE(BaseComboVFX) { FIELDS(OneshotParticles); }

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    // Emitted on top of the playing systems, one particle per entry for each activation.
    for (const auto& particles : OneshotParticles) particles->Emit(1);
}

DESCRIBE(TrailedComboVFX) { FIELDS(Trails); }

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const auto& trail : Trails) trail->Host().SetActive(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    for (const auto& trail : Trails) trail->Host().SetActive(false);
}

DESCRIBE(BaseGameObjectsVFX) { FIELDS(GameObjects); }

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    // The base call does only the timing, so ActivateFX has to be called here as well.
    BaseFX::StartEffect();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    BaseFX::StopEffect();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const auto& object : GameObjects) object->SetActive(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const auto& object : GameObjects) object->SetActive(false);
}
