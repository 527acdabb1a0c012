/*
 * Switches a trigger collider on and off and keeps a list of the colliders inside it. Activation
 * sweeps once for what is already there, after which trigger events keep the list current. An
 * unlimited area follows enabling and disabling; a timed one waits for an Activate() call and ends
 * itself in OnStep(). Subclasses hook in through StartEffect() and StopEffect().
 */
#include "game/weapons/areas/effect_area.hpp"

#include "engine/physics/physics.hpp"
#include "game/foundation/effects/base_fx.hpp"

using namespace engine;

namespace {

constexpr float kShortestDuration = 0.001f;
constexpr float kOtherShapesRadius = 1;

}  // namespace

DESCRIBE(EffectArea) {
    FIELDS(DebugLog, TriggerCollider, EffectDuration, AffectedLayers, VisualEffects);
    GETTERS(IsActive);
}

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Find<Collider>();
    TriggerCollider->SetIsTrigger(true);
    // The sensor stays off until Activate(), so an idle area gets no entries from it.
    TriggerCollider->SetEnabled(false);
    if (!VisualEffects) return;
    VisualEffects->EffectDuration = EffectDuration;
    VisualEffects->StartEffect();
}

// A threshold rather than a test for 0: negative durations and those under a millisecond count as
// unlimited too.
bool EffectArea::IsUnlimited() const { return EffectDuration < kShortestDuration; }

void EffectArea::OnEnable() {
    if (IsUnlimited()) Activate();
}

void EffectArea::OnDisable() {
    if (IsUnlimited()) Deactivate();
}

void EffectArea::OnStep() {
    if (effectIsActive && EffectDuration != 0 && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

void EffectArea::Activate(Ref<HitEntity> initiator) {
    // Set before the call, so that overrides of Activate() can use it. It also replaces the
    // initiator of an area that is already active.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // A second call neither restarts the timer nor runs StartEffect() again.
    if (std::exchange(effectIsActive, true)) return;
    activationTime = Time::Now();
    TriggerCollider->SetEnabled(true);
    // Runs before StartEffect(), which may read the list. A collider that a trigger event reports
    // as well is still listed once.
    for (const auto& collider : CheckTrigger(*TriggerCollider)) Record(collider);
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    if (!std::exchange(effectIsActive, false)) return;
    TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::StartEffect() {
    if (!DebugLog) return;
    for (const auto& collider : affectedColliders) Log::Info("{}", collider->Host().Name());
}

EffectArea::Colliders EffectArea::CheckTrigger(const Collider& sensor) const {
    const Vec3 center = sensor.Host().PointToWorld(sensor.Center());
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&sensor))
        return Physics::InSphere(center, sphere->Radius(), AffectedLayers);
    // Its own size, not that of its world bounds, which a turned box does not fill.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&sensor))
        return Physics::InBox(center, box->Size() * sensor.Host().Scale() * 0.5f, Host().Rotation(), AffectedLayers);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&sensor)) {
        Vec3 reach;
        // Distance from the centre to the middle of each round end: height 4 and radius 1 give 1,
        // so the ends reach 2 each way.
        reach[static_cast<int>(capsule->Axis())] = capsule->Height() / 2 - capsule->Radius();
        reach = Host().DirectionToWorld(reach);
        return Physics::InCapsule(center - reach, center + reach, capsule->Radius(), AffectedLayers);
    }
    return Physics::InSphere(Host().Position(), kOtherShapesRadius, AffectedLayers);
}

void EffectArea::Record(Ref<Collider> collider) {
    if (!Contains(ignoreColliders, collider)) AddOnce(affectedColliders, collider);
}

void EffectArea::OnTriggerBegin(Collider& other) {
    if (AffectedLayers.Has(other.Host().Layer())) Record(other);
}

// Needs no layer check, as removing a collider that was not recorded changes nothing.
void EffectArea::OnTriggerEnd(Collider& other) { RemoveFirst(affectedColliders, Ref<Collider>(other)); }
