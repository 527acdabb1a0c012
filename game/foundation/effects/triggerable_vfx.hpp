#pragma once

#include "engine/engine.hpp"

namespace engine {
class Particles;
}

/// Particles that a derived class has events start and stop.
class TriggerableVFX : public engine::Component {
public:
    static void Describe(engine::Type<TriggerableVFX>& type);

    void StartVFX();
    void StopVFX();
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

    bool ShowDebug = false;
    std::vector<engine::Ref<engine::Particles>> ParticleSystems;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Runs while the default hero flies under its own power.
class VFXTriggerableOnFly final : public TriggerableVFX {
public:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

private:
    void OnStart() override;
};
