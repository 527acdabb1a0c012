#pragma once

#include "game/weapons/projectiles/projectile.hpp"

class EffectArea;

namespace Game::Weapons {

/// Flies under physics and explodes on its first contact, be it with its own shooter.
class BallisticProjectile : public Projectile {
public:
    static void Describe(engine::Type<BallisticProjectile>& type);

    using Projectile::Init;
    void Init(engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void onHit() override;

private:
    void OnCollisionBegin(const engine::Collision& collision) override;

    /// With the player's upgrades.
    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;
};

/// Also leaves an area effect where it lands.
class EffectAreaProjectile final : public BallisticProjectile {
public:
    static void Describe(engine::Type<EffectAreaProjectile>& type);

    engine::Ref<EffectArea> AreaEffectPrefab;
    /// Seconds that the area stays after its effect has ended.
    float ReturnToPoolDelay = 5;

private:
    void OnCollisionBegin(const engine::Collision& collision) override;
    void LeaveArea(engine::Vec3 up) const;
};

}  // namespace Game::Weapons
