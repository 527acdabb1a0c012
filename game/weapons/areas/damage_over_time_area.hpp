#pragma once

#include "game/weapons/areas/effect_growing_area.hpp"

/// An area that hurts every entity inside it at a fixed period.
class DamageOverTimeArea final : public EffectGrowingArea {
public:
    using Entities = std::vector<engine::Ref<HitEntity>>;

    static void Describe(engine::Type<DamageOverTimeArea>& type);

    using EffectArea::Activate;
    using EffectArea::SetIgnorable;
    void Activate() override;
    void Deactivate() override;
    void SetIgnorable(Entities entities) { ignoreHitEntities = std::move(entities); }
    void HitThemAll();

    /// Seconds. The timer also runs while the area is inactive.
    float TicPeriod = 1;
    float DamagePerTic = 100;
    ::DamageType DamageType = ::DamageType::Instant;

private:
    void OnStep() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
    void StartEffect() override {}

    void UpdateAffectedHitEntities(engine::Ref<engine::Collider> collider);
    void ForgetGone();
    /// A snapshot.
    Entities Victims() const;

    /// Each entity inside, with those of its colliders that are.
    engine::OrderedMap<engine::Ref<HitEntity>, Colliders> affectedHitEntities;
    Entities ignoreHitEntities;
    float lastTicTime = 0;
};
