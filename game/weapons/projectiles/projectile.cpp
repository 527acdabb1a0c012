/*
 * The life that pooled projectiles share. A derived `Init` calls `BeginFlight`, `OnStep` ends a
 * flight that lasts too long, and `HurtTouched` and `TakeExplosion` serve the impact. `DeInit`
 * closes the flight and must follow the last use of the owner.
 */
#include "game/weapons/projectiles/projectile.hpp"

#include "engine/effects/ribbons.hpp"
#include "engine/physics/physics.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/weapons/explosions/explosion.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Weapons {

DESCRIBE(Projectile) {
    FIELDS(ExplosionPrefab, Trail, ExplosionRange, ExplosionDamage, ExplosionForce, ProjectileDamage, HitDamageType,
           DefenceIgnorance, IgnoredGameObjects);
}

void Projectile::BeginFlight(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                             DamageType damageType, float damageReduction) {
    currentOwner = owner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    // `kKeep` retains what the field holds, which may come from an earlier flight of the same
    // object.
    if (explosionMaxDamage != kKeep) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != kKeep) ProjectileDamage = projectileDamage;
    launchTime = Time::Now();
    TrailSetActive(true);
}

void Projectile::OnStep() {
    // Time running out returns the projectile without an explosion.
    if (Time::Now() - launchTime >= kLongestFlightSeconds) DeInit();
}

void Projectile::HurtTouched(const Collision& collision, DamageType damageType, float defenceReduction) const {
    // The touched collider's own entity goes before that of the whole object, so a separate body
    // part takes its own hit. Scenery without either is not hurt.
    const auto part = collision.collider->Find<HitEntity>();
    const auto entity = part ? part : collision.object->Find<HitEntity>();
    if (!entity) return;
    const Contact& contact = collision.contacts.front();
    entity->OnHit(damageType, currentOwner, ProjectileDamage, contact.point, contact.normal, defenceReduction);
}

Ref<Effects::Explosion> Projectile::TakeExplosion(Vec3 position) const {
    return PoolManager::Instance()->GetFromPool<Effects::Explosion>(ExplosionPrefab, position);
}

// Deactivation, in the pool, also brings its body to rest.
void Projectile::DeInit() {
    TrailSetActive(false);
    currentOwner = nullptr;
    IgnoredGameObjects.clear();
    PoolManager::Instance()->ReturnToPool(this);
}

void Projectile::TrailSetActive(bool active) {
    if (!Trail) return;
    // Cleared at both ends of a flight, so that a reused projectile draws no ribbon from its old
    // place to the new launch.
    Trail->Clear();
    Trail->SetEnabled(active);
}

}  // namespace Game::Weapons
