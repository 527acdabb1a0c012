#pragma once

#include "game/weapons/projectiles/projectile.hpp"

namespace Game::Weapons {

/// Steers itself to a point beside its launcher and from there onto its target. It is solid once clear of the launcher.
class HomingProjectile final : public Projectile {
public:
    static void Describe(engine::Type<HomingProjectile>& type);

    using Projectile::Init;
    /// Without a target it flies as it was thrown.
    void Init(engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void Init(engine::Vec3 position, engine::Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(engine::Ref<HitEntity> target, engine::Ref<HitEntity> owner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    void onHit() override;
    void DeInit() override;

    /// The first waypoint, along its own axes at the launch.
    engine::Vec3 FirstPoint;
    /// Metres a second.
    float Speed = 10;

private:
    enum class Phase { Adrift, Thrown, ToFirstPoint, ToTarget };

    static constexpr float kClearOfLauncherMetres = 1.2f;
    static constexpr float kAtFirstPointMetres = 0.1f;
    static constexpr float kAtEndMetres = 0.01f;

    void OnStep() override;
    void OnCollisionBegin(const engine::Collision& collision) override;

    void Begin(Phase next);
    void FlyToFirstPoint();
    void FlyToTarget();
    /// Gives the distance that is left.
    float AdvanceTowards(engine::Vec3 goal);
    void SetSolid(bool solid);

    Phase phase = Phase::Adrift;
    /// Metres flown in this phase.
    float homingStep = 0;
    engine::Vec3 startPosition;
    engine::Vec3 currentTargetPos;
    engine::Vec3 endPosition;
    engine::Ref<HitEntity> currentTarget;
};

}  // namespace Game::Weapons
