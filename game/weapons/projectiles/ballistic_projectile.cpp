/*
 * Two projectiles that end at their first contact: they hurt what they touched, set off an
 * explosion and go back to the pool. The first scales its explosion by the player's stats at
 * launch, and the second leaves an area effect behind. `DeInit` comes last in both, because it
 * clears the owner and the ignored objects that the earlier steps pass on.
 */
#include "game/weapons/projectiles/ballistic_projectile.hpp"

#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/weapons/areas/effect_area.hpp"
#include "game/weapons/explosions/explosion.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(BallisticProjectile) { STATE(finalExplosionDamage, finalExplosionForce); }

void BallisticProjectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    BeginFlight(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // The upgrades go into copies because a pooled projectile flies again and `kKeep` retains
    // `ExplosionDamage`. With a multiplier of 1.5, 100 gives 150 on each flight; scaled in place,
    // the second would give 225.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const auto player = owner.As<Character::Player>()) {
        finalExplosionDamage *= player->stats->GetPlayerStat(Character::Stats::StatsList::ExplosionDamageMult);
        finalExplosionForce *= player->stats->GetPlayerStat(Character::Stats::StatsList::ExplosionForceMult);
    }
}

void BallisticProjectile::OnCollisionBegin(const Collision& collision) {
    HurtTouched(collision, HitDamageType, DefenceIgnorance);
    onHit();
}

void BallisticProjectile::onHit() {
    TakeExplosion(Host().Position())
        ->Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce, IgnoredGameObjects);
    DeInit();
}

DESCRIBE(EffectAreaProjectile) { FIELDS(AreaEffectPrefab, ReturnToPoolDelay); }

void EffectAreaProjectile::OnCollisionBegin(const Collision& collision) {
    HurtTouched(collision, HitDamageType, DefenceIgnorance);
    TakeExplosion(Host().Position())->Init(currentOwner, ExplosionDamage, ExplosionRange);
    LeaveArea(collision.impulse);
    DeInit();
}

void EffectAreaProjectile::LeaveArea(Vec3 up) const {
    const auto pools = GlobalComponent::PoolManager::Instance();
    const Vec3 position = Host().Position();
    const auto area = pools->GetFromPool(AreaEffectPrefab, position, Facing(-position, up));
    area->Activate(currentOwner);
    // An effect of 10 s with the default delay of 5 s goes back after 15 s. The pool does the
    // waiting, since the projectile itself returns right after this.
    pools->ReturnToPoolWithDelay(area, ReturnToPoolDelay + area->EffectDuration);
}

}  // namespace Game::Weapons
