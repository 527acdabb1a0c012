/*
 * Sets the scale of particle objects from one radius, which OnStep either copies from the sample
 * collider or lets grow over time. SetAreaRadius is the one place that applies it, and it reaches
 * only the particles that OnStart has gathered.
 */
#include "game/foundation/effects/area_vfx.hpp"

#include "engine/effects/particles.hpp"
#include "engine/physics/collider.hpp"
#include "game/foundation/services/game_manager.hpp"

using namespace engine;

DESCRIBE(AreaVFX) {
    FIELDS(DebugLog_AreaVFX, GameObjects, ScaleMultiplier, SampleCollider, MinRadius, MaxRadius, GrowPerSecond,
           StartFromMin);
    STATE(currRadius);
}

void AreaVFX::OnStart() {
    defaultRadius = StartFromMin ? MinRadius : MaxRadius;
    // A collider takes precedence over both limits.
    if (SampleCollider) defaultRadius = SampleCollider->Radius();
    for (const auto& object : GameObjects) {
        if (const auto particles = object->Find<Particles>()) particleSystems.push_back(particles);
    }
    if (DebugLog_AreaVFX && *Game::Managers::GameManager::ShowDebugs) Log::Info("AreaVFX {} started", Host().Name());
    SetAreaRadius(defaultRadius);
    // Set without StartEffect, so there is no stop time and the effect runs on until StartEffect
    // sets one or StopEffect is called.
    effectIsActive = true;
}

void AreaVFX::OnStep() {
    BaseFX::OnStep();
    if (!effectIsActive) return;
    if (SampleCollider) {
        // The range is checked before growing, so the last step may pass the limit: from 4.9 by
        // 0.2 with a maximum of 5, it rests at 5.1.
        SetAreaRadius(SampleCollider->Radius());
    } else if (GrowPerSecond != 0 && currRadius >= MinRadius && currRadius <= MaxRadius) {
        SetAreaRadius(currRadius + GrowPerSecond * Time::Delta());
    }
}

void AreaVFX::SetAreaRadius(float radius) {
    currRadius = radius;
    // With radius 3, a multiplier of 2 gives scale 6 and one of 0 gives 1.
    const auto scaled = [radius](float multiplier) { return multiplier == 0 ? 1 : multiplier * radius; };
    const Vec3 scale{scaled(ScaleMultiplier.x), scaled(ScaleMultiplier.y), scaled(ScaleMultiplier.z)};
    for (const auto& particles : particleSystems) particles->Host().SetLocalScale(scale);
}

void AreaVFX::DeactivateFX() {
    for (const auto& particles : particleSystems) particles->Stop();
}
