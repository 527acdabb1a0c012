/*
 * Looks up, merges and scales shares of damage held as a list by type. Writes go through
 * `SetValue`, which clamps, so the limits are settled before the values. The operators work on a
 * clamped copy and leave their operands alone.
 */
#include "game/character/damage/defence.hpp"

using namespace engine;

DESCRIBE(DefencePrimitive) { FIELDS(DamageType, DefenceMultiplier); }

DESCRIBE(Defence) {
    FIELDS(defencePrimitives, MinLimit, MaxLimit);
    METHODS(GetValue, SetValue);
}

float Defence::GetValue(DamageType type) const {
    float value = 0;
    for (const DefencePrimitive& entry : defencePrimitives) {
        if (entry.DamageType == type) value = entry.DefenceMultiplier;
    }
    return value;
}

void Defence::SetValue(DamageType type, float value) {
    auto entry = std::find_if(defencePrimitives.begin(), defencePrimitives.end(),
                              [&](const auto& other) { return other.DamageType == type; });
    if (entry == defencePrimitives.end()) entry = defencePrimitives.insert(entry, {type});
    entry->DefenceMultiplier = Clamp(value, MinLimit, MaxLimit);
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives) SetValue(entry.DamageType, entry.DefenceMultiplier);
}

// Takes `other` by value, so adding a defence to itself does not read entries that are being
// written. With limits of 0 to 1 on both sides, 0.5 and 0.75 add up to 1.25 under a new maximum of
// 2.
void Defence::Combine(Defence other, float sign) {
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives) {
        SetValue(entry.DamageType, GetValue(entry.DamageType) + sign * entry.DefenceMultiplier);
    }
}

Defence Defence::Clamped() const {
    // Writing into an empty defence also merges duplicate entries: the last value wins.
    Defence copy;
    copy.Set(*this);
    return copy;
}

Defence Defence::operator+(const Defence& other) const {
    Defence sum = Clamped();
    sum.Add(other);
    return sum;
}

Defence Defence::operator-(const Defence& other) const {
    Defence difference = Clamped();
    difference.Sub(other);
    return difference;
}

Defence Defence::operator*(float factor) const {
    Defence scaled = Clamped();
    // `SetValue` finds each type here, so it inserts nothing and the loop's iterators stay valid.
    for (const DefencePrimitive& entry : scaled.defencePrimitives)
        scaled.SetValue(entry.DamageType, entry.DefenceMultiplier * factor);
    return scaled;
}
