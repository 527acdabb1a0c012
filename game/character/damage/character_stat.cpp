/*
 * Changes a value by clamped amounts, adds regeneration in physics steps and passes the result to
 * an optional display.
 */
#include "game/character/damage/character_stat.hpp"

#include "game/character/displays/character_stat_display.hpp"

using namespace engine;

DESCRIBE(CharacterStat) {
    FIELDS(Name, Max, Current, RegenPerSecond, StatDisplay);
    METHODS(Change);
}

// The slow update process captures `this`, so a default copy would go on refreshing the source
// object; it is left out here and built anew.
CharacterStat::CharacterStat(const CharacterStat& other)
    : Name(other.Name),
      Max(other.Max),
      Current(other.Current),
      RegenPerSecond(other.RegenPerSecond),
      StatDisplay(other.StatDisplay) {}

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    Current = current;
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::SetAmount(float amount) {
    Current = std::max(0.0f, std::min(Max, Current + amount));
    SlowUpdate();
}

// 0 means not yet worked out: 5 a second at steps of 0.02 s gives 0.1, which is then kept.
float CharacterStat::RegenModifier() {
    if (regenStore == 0) regenStore = RegenPerSecond * Time::Step();
    return regenStore;
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0) return;
    if (Current >= Max) {
        Current = Max;
        return;
    }
    // May pass `Max` by part of a step; the next step trims it.
    Current += regenStore;
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterStat::SlowUpdate() {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}
