#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace Game::Devtools {

/// Shows the frames of each measuring period, as frames a second, in the label on its object.
class FPSCounter final : public engine::Component {
public:
    static void Describe(engine::Type<FPSCounter>& type);

    float fpsMeasurePeriod = 0.5f;
    int fpsAccumulator = 0;
    float fpsNextPeriod = 0;
    int currentFps = 0;
    std::string display = "{0} FPS";

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A target that takes no harm and logs, every `time` seconds of hits, the damage dealt and its rate.
class DPSMeter final : public HitEntity {
public:
    static void Describe(engine::Type<DPSMeter>& type);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;

    float time = 10;
    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;

private:
    void OnStep() override;
};

}  // namespace Game::Devtools
