#pragma once

#include "engine/engine.hpp"

class HitEntity;

namespace Game::Devtools {

/// Hurts or fells one hit entity, the player unless another is given, and makes helpful offers come at once.
class TestsHelper final : public engine::Component {
public:
    static void Describe(engine::Type<TestsHelper>& type);

    void SetDamage();
    /// Only a human has a ragdoll.
    void ChangeOnRagdoll();
    void HelpfulAds();

    engine::Ref<HitEntity> CurrentHitEntity;
    float dmg = 100;
    bool CanWakeUp = true;
    // The buttons of the inspector.
    bool damage = false;
    bool ragdoll = false;
    bool adsReset = false;

private:
    void OnCreate() override;
};

}  // namespace Game::Devtools
