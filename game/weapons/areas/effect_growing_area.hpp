#pragma once

#include "game/weapons/areas/effect_area.hpp"

/// An area whose sphere grows or shrinks while it is active.
class EffectGrowingArea : public EffectArea {
public:
    static void Describe(engine::Type<EffectGrowingArea>& type);

    using EffectArea::Activate;
    void Activate() override;
    void SetAreaRadius(float radius);
    /// One step of growth, which ends with the first step beyond a bound.
    void AutoChangeSize();

    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    float defaultRadius = 0;
    float currRadius = 0;
};
