/*
 * Measures frame rate and damage rate in developer runs. Both meters add up events over a period,
 * then report and start again from zero: one in a label, the other in the log.
 */
#include "game/devtools/meters.hpp"

#include "engine/ui/label.hpp"

using namespace engine;

namespace Game::Devtools {

DESCRIBE(FPSCounter) { FIELDS(fpsMeasurePeriod, fpsAccumulator, fpsNextPeriod, currentFps, display); }

void FPSCounter::OnStart() { fpsNextPeriod = Time::UnscaledNow() + fpsMeasurePeriod; }

void FPSCounter::OnFrame() {
    if (!Run::Developer()) return;
    ++fpsAccumulator;
    if (Time::UnscaledNow() <= fpsNextPeriod) return;
    // 33 frames in a period of 0.5 seconds give 66; fractions are cut off.
    currentFps = static_cast<int>(static_cast<float>(fpsAccumulator) / fpsMeasurePeriod);
    fpsAccumulator = 0;
    fpsNextPeriod += fpsMeasurePeriod;
    if (const Ref<Label> label = Find<Label>()) label->SetText(Replaced(display, "{0}", std::to_string(currentFps)));
}

DESCRIBE(DPSMeter) { FIELDS(time, curDmg, timer, TimerStarted); }

void DPSMeter::OnHit(DamageType /*damageType*/, Ref<HitEntity> /*owner*/, float damage, Vec3 /*hitPos*/,
                     Vec3 /*hitVector*/, float /*defenceReduction*/) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::OnStep() {
    // The clock waits for the first hit, so idle time before it doesn't lower the rate.
    if (!TimerStarted || !Run::Developer()) return;
    if (timer >= time) {
        Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
        curDmg = 0;
        timer = 0;
    } else {
        timer += Time::Step();
    }
}

}  // namespace Game::Devtools
