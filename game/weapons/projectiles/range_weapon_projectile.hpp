#pragma once

#include "game/weapons/ranged/ranged_weapon.hpp"

namespace engine {
class Body;
}

namespace Game::Weapons {

/// A launcher: a gun that fires projectiles instead of rays.
class RangeWeaponProjectile final : public RangedWeapon {
public:
    static void Describe(engine::Type<RangeWeaponProjectile>& type);

    using RangedWeapon::Attack;
    void Attack(engine::Ref<HitEntity> owner) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Vec3 direction) override;
    /// Both need a `HomingProjectile`.
    void HomingAttack(engine::Ref<HitEntity> owner, engine::Vec3 position);
    void HomingAttack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> target);
    /// What its explosions spare.
    void SetIgnoredGameObjects(std::vector<engine::Ref<engine::Object>> objects) {
        ignoredGameObjects = std::move(objects);
    }

    engine::Ref<engine::Object> Projectile;
    /// Metres a second.
    float ProjectileSpeedRate = 50;
    /// The upward share that is added to the direction of a launch.
    float CurveRate = 0;
    /// The vehicle whose velocity the projectiles inherit.
    engine::Ref<engine::Body> BaseRigidbody;

private:
    /// Metres. Anything nearer is hit at once, and nothing flies.
    static constexpr float MinDistanceForShoot = 1;
    static constexpr float kOpenAimMetres = 100;

    engine::Ref<engine::Object> TakeProjectile() const;
    void Launch(engine::Ref<HitEntity> owner, engine::Vec3 direction);
    void HitPointBlank(engine::Ref<HitEntity> owner, const CastResult& result) const;

    std::vector<engine::Ref<engine::Object>> ignoredGameObjects;
};

}  // namespace Game::Weapons
