/*
 * Resets the radius on each activation and then changes it step by step at GrowPerSecond. The
 * radius is tracked for every collider shape but applied to spheres alone.
 */
#include "game/weapons/areas/effect_growing_area.hpp"

#include "engine/physics/collider.hpp"

using namespace engine;

DESCRIBE(EffectGrowingArea) {
    FIELDS(MinRadius, MaxRadius, GrowPerSecond, StartFromMin);
    STATE(currRadius);
}

void EffectGrowingArea::OnCreate() {
    EffectArea::OnCreate();
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    SetAreaRadius(defaultRadius);
}

// The radius comes first, or a reused area would sweep at the size that it had grown to.
void EffectGrowingArea::Activate() {
    SetAreaRadius(defaultRadius);
    EffectArea::Activate();
}

void EffectGrowingArea::OnStep() {
    EffectArea::OnStep();
    // Checked after the base step, which may just have ended the area.
    if (IsActive()) AutoChangeSize();
}

void EffectGrowingArea::AutoChangeSize() {
    // With a maximum of 3, growth from 2.9 by 0.2 sets 3.1, and the next step fails this test. A
    // negative rate shrinks the area past MinRadius likewise.
    if (GrowPerSecond != 0 && currRadius >= MinRadius && currRadius <= MaxRadius)
        SetAreaRadius(currRadius + GrowPerSecond * Time::Delta());
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    currRadius = radius;
    if (const auto sphere = TriggerCollider.As<SphereCollider>()) sphere->SetRadius(radius);
}
