#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/hit_entity.hpp"

namespace Game::Enemy {

class RagdollStatus;

/// A main bone of a living ragdoll: it hands its hits and hard knocks on to the ragdoll's status.
class RagdollDamageReciever final : public HitEntity, public engine::CollisionListener {
public:
    static void Describe(engine::Type<RagdollDamageReciever>& type);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnCollisionBegin(const engine::Collision& collision) override;
    /// Gives its sensor back and removes itself.
    void DeInit();

    engine::Ref<engine::Body> BodyPartRigidbody() const;
    /// The bone's speed.
    float Magnitude() const;

    engine::Ref<RagdollStatus> RdStatus;
    /// Pooled; only the chest has one.
    engine::Ref<engine::Object> RecieverSensor;
    /// The root of its ragdoll.
    engine::Ref<engine::Object> rootParent;
    float DamageMultiplier = 1;
};

}  // namespace Game::Enemy
