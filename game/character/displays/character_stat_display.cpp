/*
 * Holds the last value and maximum given and redraws through the derived class, on each new value
 * and, if asked, on a timer.
 */
#include "game/character/displays/character_stat_display.hpp"

using namespace engine;

DESCRIBE(CharacterStatDisplay) { FIELDS(current, max, DoSlowUpdate, SlowUpdateRate); }

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) Every(SlowUpdateRate, SlowUpdateRate, &CharacterStatDisplay::SlowUpdate);
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first, because `SetCurrent` clamps to it: under an old maximum of 100, a
    // new 150 of 200 would be cut.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0 ? Clamp(value, 0, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}
