#pragma once

#include "engine/engine.hpp"

namespace engine {
class Particles;
class Trail;
}  // namespace engine

/// The base of visual effects that stop by themselves after a time.
class BaseFX : public engine::Component {
public:
    static void Describe(engine::Type<BaseFX>& type);

    virtual void StartEffect();
    virtual void StopEffect();
    /// These two are the visible part, without the timing.
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
    bool IsActive() const { return effectIsActive; }
    void CheckAutoStop();

    /// Seconds. With 0 it runs until it is stopped.
    float EffectDuration = 5;
    /// Whether starting it again adds to the time that is left, instead of beginning that anew.
    bool StackableDuration = false;

protected:
    void OnStep() override;

    bool effectIsActive = false;

private:
    std::optional<float> timeToStop;
};

/// A timed effect made of particles.
class BaseParticlesVFX : public BaseFX {
public:
    static void Describe(engine::Type<BaseParticlesVFX>& type);

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;

    std::vector<engine::Ref<engine::Particles>> ParticleEffects;
};

/// Also emits single particles at each start.
class BaseComboVFX : public BaseParticlesVFX {
public:
    static void Describe(engine::Type<BaseComboVFX>& type);

    void ActivateFX() override;

    std::vector<engine::Ref<engine::Particles>> OneshotParticles;
};

/// Also draws trails while it runs.
class TrailedComboVFX final : public BaseComboVFX {
public:
    static void Describe(engine::Type<TrailedComboVFX>& type);

    void ActivateFX() override;
    void DeactivateFX() override;

    std::vector<engine::Ref<engine::Trail>> Trails;
};

/// A timed effect made of objects that are switched on.
class BaseGameObjectsVFX final : public BaseFX {
public:
    static void Describe(engine::Type<BaseGameObjectsVFX>& type);

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;

    std::vector<engine::Ref<engine::Object>> GameObjects;
};
