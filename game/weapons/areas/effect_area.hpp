#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/foundation/sectors/stash_manager.hpp"

class BaseFX;

/// A trigger volume that knows what is inside it while it is active. One placed in the city sleeps with its sector.
class EffectArea : public engine::Component, public engine::TriggerListener, public Game::GlobalComponent::Stashable {
public:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    static void Describe(engine::Type<EffectArea>& type);

    virtual void Activate();
    void Activate(engine::Ref<HitEntity> initiator);
    virtual void Deactivate();
    bool IsActive() const { return effectIsActive; }
    void SetIgnorable(Colliders colliders) { ignoreColliders = std::move(colliders); }

    bool DebugLog = false;
    engine::Ref<engine::Collider> TriggerCollider;
    /// Seconds. With 0 the area is active for as long as it is enabled.
    float EffectDuration = 0;
    engine::LayerMask AffectedLayers;
    engine::Ref<BaseFX> VisualEffects;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    virtual void StartEffect();
    virtual void StopEffect() {}
    /// What is inside already.
    virtual Colliders CheckTrigger(const engine::Collider& sensor) const;

    Colliders affectedColliders;
    engine::Ref<HitEntity> areaInitiator;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsUnlimited() const;
    void Record(engine::Ref<engine::Collider> collider);

    bool effectIsActive = false;
    float activationTime = 0;
    Colliders ignoreColliders;
};
