/*
 * Groups the colliders inside the area by the entity they belong to, so that a tick hurts an
 * entity once however many of its colliders are inside. Trigger events and the sweep on activation
 * fill the map. Each step first drops stale entries and then, if the period is over, hits whoever
 * remains.
 */
#include "game/weapons/areas/damage_over_time_area.hpp"

#include "engine/physics/collider.hpp"
#include "game/weapons/whole_entity.hpp"

using namespace engine;
using Game::Weapons::WholeEntity;

DESCRIBE(DamageOverTimeArea) { FIELDS(TicPeriod, DamagePerTic, DamageType); }

void DamageOverTimeArea::Activate() {
    EffectGrowingArea::Activate();
    // The base sweep fills only affectedColliders, so what was inside beforehand is entered here.
    // A repeated activation adds no duplicates.
    for (const auto& collider : affectedColliders) {
        if (collider) UpdateAffectedHitEntities(collider);
    }
}

void DamageOverTimeArea::Deactivate() {
    EffectArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::UpdateAffectedHitEntities(Ref<Collider> collider) {
    const auto entity = WholeEntity(collider->Find<HitEntity>());
    if (entity && !Contains(ignoreHitEntities, entity)) AddOnce(affectedHitEntities[entity], collider);
}

void DamageOverTimeArea::OnTriggerBegin(Collider& other) {
    EffectArea::OnTriggerBegin(other);
    UpdateAffectedHitEntities(other);
}

void DamageOverTimeArea::OnTriggerEnd(Collider& other) {
    EffectArea::OnTriggerEnd(other);
    // An emptied list stays in the map until ForgetGone() removes its entity.
    if (Colliders* inside = affectedHitEntities.Find(WholeEntity(other.Find<HitEntity>())))
        RemoveFirst(*inside, Ref<Collider>(other));
}

void DamageOverTimeArea::OnStep() {
    // If this ends the area, Deactivate() has emptied the map and the tick below hits nobody.
    EffectGrowingArea::OnStep();
    ForgetGone();
    // With a period of 1 and a tick at 10.0, a step at 10.9 waits; one at 11.2 hits, and the next
    // tick is due from 12.2.
    if (Time::Now() - lastTicTime < TicPeriod) return;
    HitThemAll();
    lastTicTime = Time::Now();
}

// Deactivation raises no exit, and an entity that is pooled and placed anew within one step never shows as inactive.
void DamageOverTimeArea::ForgetGone() {
    const auto isGone = [this](const Ref<Collider>& collider) {
        return !collider || !collider->Live() || !collider->WorldBounds().Overlaps(TriggerCollider->WorldBounds());
    };
    // Iterates over a copy, because entries are erased inside the loop.
    for (const auto& entity : Victims()) {
        Colliders& inside = affectedHitEntities.at(entity);
        std::erase_if(inside, isGone);
        if (!entity || inside.empty()) affectedHitEntities.erase(entity);
    }
}

void DamageOverTimeArea::HitThemAll() {
    for (const auto& entity : Victims()) {
        if (!entity || !entity->Host().ActiveInScene()) continue;
        entity->OnHit(DamageType, areaInitiator, DamagePerTic, kZero, kZero, 0);
        // The hit may have removed the entity, so the reference is tested again before Dead is
        // read.
        if (!entity || entity->Dead) affectedHitEntities.erase(entity);
    }
}

DamageOverTimeArea::Entities DamageOverTimeArea::Victims() const {
    Entities victims;
    for (const auto& [entity, colliders] : affectedHitEntities) victims.push_back(entity);
    return victims;
}
