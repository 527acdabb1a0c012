#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/hit_entity.hpp"

namespace engine {
class Trail;
}

namespace Game::Effects {
class Explosion;
}

namespace Game::Weapons {

/// The base of the pooled things that launchers fire. One that touches nothing goes back to its pool in the end.
class Projectile : public engine::Component, public engine::CollisionListener {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// In place of a damage: keep the value that it has.
    static constexpr float kKeep = -1;

    static void Describe(engine::Type<Projectile>& type);

    void Init(engine::Ref<HitEntity> owner) { Init(owner, 0, kKeep, DamageType::Explosion, 0); }
    virtual void Init(engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    void SetIgnoredGameObjects(Objects objects) { IgnoredGameObjects = std::move(objects); }
    /// Explodes, and goes back to its pool.
    virtual void onHit() = 0;
    /// Goes back to its pool.
    virtual void DeInit();
    void TrailSetActive(bool active);
    /// An explosion of its kind from the pool, not yet set off.
    engine::Ref<Effects::Explosion> TakeExplosion(engine::Vec3 position) const;

    engine::Ref<engine::Object> ExplosionPrefab;
    engine::Ref<engine::Trail> Trail;
    float ExplosionRange = 0;
    float ExplosionDamage = 0;
    float ExplosionForce = 0;
    /// For what it touches, besides the explosion.
    float ProjectileDamage = 0;
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;
    /// Spared by the explosion.
    Objects IgnoredGameObjects;

protected:
    void OnStep() override;
    void BeginFlight(engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                     DamageType damageType, float damageReduction);
    void HurtTouched(const engine::Collision& collision, DamageType damageType, float defenceReduction) const;

    engine::Ref<HitEntity> currentOwner;

private:
    static constexpr float kLongestFlightSeconds = 30;

    float launchTime = 0;
};

}  // namespace Game::Weapons
