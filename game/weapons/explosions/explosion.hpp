#pragma once

#include "game/character/damage/hit_entity.hpp"
#include "game/weapons/explosions/force_multipliers.hpp"

namespace engine {
class Body;
}

namespace Game::Effects {

/// The base of pooled effects.
class Effect : public engine::Component {
public:
    virtual void Init() {}
    virtual void DeInit() {}
};

/// A pooled blast. One call hurts and pushes all in range, less with distance, and returns it to its pool.
///
/// The player is spared by its own explosions and by those without an initiator.
class Explosion final : public Effect {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    static void Describe(engine::Type<Explosion>& type);

    using Effect::Init;
    /// With its own damage and range. Does nothing at all while the player transforms.
    void Init(engine::Ref<HitEntity> initiator, const Objects& ignored = {});
    /// The pooled instance keeps the values that these two give it.
    void Init(engine::Ref<HitEntity> initiator, float maxDamage, float range, const Objects& ignored = {});
    void Init(engine::Ref<HitEntity> initiator, float maxDamage, float range, float force, const Objects& ignored = {});

    engine::LayerMask AffectedLayerMask;
    /// What gives shelter.
    engine::LayerMask ExplosionBlockerLayerMask;
    engine::Ref<engine::Object> ExplosionFxPrefab;
    float ExplosionRange = 10;
    float MaxDamage = 100;
    ::DamageType DamageType = ::DamageType::Explosion;
    /// Whether it throws people and vehicles. Props and fallen bodies are always pushed.
    bool ChangeHumanOnRagdoll = false;
    float MaxForce = 1000;
    Effects::ForceMultipliers ForceMultipliers;

private:
    /// What arrives at one collider.
    struct Impact {
        engine::Vec3 position;
        engine::Vec3 direction;
        float force = 0;
        float damage = 0;
    };

    /// Kilograms.
    static constexpr float MinMassToBeExploded = 4.5f;

    Impact ImpactOn(const engine::Collider& collider) const;
    bool IsSheltered(const Impact& impact) const;
    void Affect(const engine::Collider& collider);
    void HurtEntity(engine::Ref<HitEntity> entity, const Impact& impact);
    void Throw(HitEntity& entity, const Impact& impact) const;
    void ThrowVehicle(engine::Ref<engine::Body> body, float multiplier, const Impact& impact) const;
    void PushBody(engine::Ref<engine::Body> body, const Impact& impact, engine::Vec3 force,
                  engine::Vec3 torque = {}) const;

    engine::Ref<HitEntity> explosionInitiator;
    std::vector<engine::Ref<HitEntity>> explodedEntities;
};

}  // namespace Game::Effects
