#pragma once

#include "game/foundation/effects/base_fx.hpp"

namespace engine {
class SphereCollider;
}

/// Scales particles to a radius that grows or follows a collider. Starting and stopping it only does the timing.
class AreaVFX final : public BaseFX {
public:
    static void Describe(engine::Type<AreaVFX>& type);

    /// Goes back to the first radius.
    void ActivateFX() override { SetAreaRadius(defaultRadius); }
    void DeactivateFX() override;
    void SetAreaRadius(float radius);

    bool DebugLog_AreaVFX = false;
    /// The objects that carry its particles.
    std::vector<engine::Ref<engine::Object>> GameObjects;
    /// An axis with 0 is not scaled.
    engine::Vec3 ScaleMultiplier = engine::kOne;
    engine::Ref<engine::SphereCollider> SampleCollider;
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

private:
    void OnStart() override;
    void OnStep() override;

    std::vector<engine::Ref<engine::Particles>> particleSystems;
    float defaultRadius = 0;
    float currRadius = 0;
};
