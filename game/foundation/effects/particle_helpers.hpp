#pragma once

#include "engine/engine.hpp"

namespace Game::Particles {

/// Switches its object off some time after it was switched on.
class DelayedDisableObject final : public engine::Component {
public:
    static void Describe(engine::Type<DelayedDisableObject>& type);

    /// Seconds.
    float Delay = 0;

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

    float delayTimer = 0;
};

/// Marks particles that play when they are switched on, which they do by themselves.
class EmitOnEnable final : public engine::Component {};

/// Counts down a delay and then the progress of a fade. It leaves the particles as they are.
class FadeOutParticles final : public engine::Component {
public:
    static void Describe(engine::Type<FadeOutParticles>& type);

    float DelayBeforeFade = 0;
    float StartedFadeProgress = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    float delayTimer = 0;
    float fadeOutProgress = 0;
};

}  // namespace Game::Particles
