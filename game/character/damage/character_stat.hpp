#pragma once

#include "engine/engine.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

class CharacterStatDisplay;

/// A number between 0 and a maximum that may regenerate and be shown: health, stamina, a weapon's energy.
class CharacterStat {
public:
    static void Describe(engine::Type<CharacterStat>& type);

    explicit CharacterStat(std::string name = {}) : Name(std::move(name)) {}
    /// Copies the values and the display, and starts its regeneration afresh.
    CharacterStat(const CharacterStat& other);
    CharacterStat& operator=(const CharacterStat&) = delete;

    /// Refills.
    void Setup() { Setup(Max, Max); }
    /// Does not clamp `current`, and ignores a `max` that is not above 0.
    void Setup(float current, float max);
    /// Adds `amount`, and lets the display react.
    void Change(float amount);
    /// Adds `amount` too, despite its name, but quietly.
    void SetAmount(float amount);

    /// One physics step of regeneration.
    void DoFixedUpdate();
    /// The amount per step. Once it is not 0 it no longer follows `RegenPerSecond`.
    float RegenModifier();
    void SlowUpdate();

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    engine::Ref<CharacterStatDisplay> StatDisplay;

private:
    static constexpr float SlowUpdatePeriod = 1;

    float regenStore = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, SlowUpdatePeriod};
};
