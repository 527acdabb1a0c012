/*
 * Runs a buff from StartEffect until StopEffect, which OnStep calls once the end time is reached;
 * subclasses supply the actual change through the two stack hooks.
 */
#include "game/character/combos/base_buff.hpp"

#include "game/foundation/effects/base_fx.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(BaseBuff) {
    FIELDS(DebugLog, MaxStacks, EffectDuration, StackableDuration, VFX);
    STATE(activationTime, effectIsActive, timeToStop, currStacks);
    GETTERS(IsActive, CurrStacks);
    METHODS(StartEffect, StopEffect);
}

void BaseBuff::OnStart() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    // With full stacks no further change is applied, yet the time below is still renewed.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    const float now = Time::Now();
    if (timeToStop == 0) timeToStop = now;
    // With a duration of 5, starts at 10 and 12 end at 20 when stackable, otherwise at 17.
    timeToStop = (StackableDuration ? timeToStop : now) + EffectDuration;
    if (VFX) VFX->StartEffect();
}

void BaseBuff::StopEffect() {
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = 0;
    if (VFX) VFX->StopEffect();
}

void BaseBuff::OnStep() {
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop) StopEffect();
}

}  // namespace Game::Character
