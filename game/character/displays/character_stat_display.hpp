#pragma once

#include "engine/engine.hpp"

/// Shows a `CharacterStat`.
class CharacterStatDisplay : public engine::Component {
public:
    static void Describe(engine::Type<CharacterStatDisplay>& type);

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    /// Ignores a maximum that is not above 0.
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

    /// Reacts to a change by this amount.
    virtual void OnChanged(float amount) = 0;

    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;

protected:
    void OnCreate() override;
    /// Shows `current`.
    virtual void UpdateDisplayValue() = 0;

    float current = 0;
    float max = 100;
};
