/*
 * Moves one shared emitter to each hit and plays its particles there. The splash variant then
 * borrows a random prefab from the pools and has it returned after DestructPrefabTime.
 */
#include "game/weapons/effects/hit_effects.hpp"

#include "engine/effects/particles.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;

namespace Game::Weapons {

REGISTER_TYPE(BloodHitEffect);
REGISTER_TYPE(SparksHitEffect);
REGISTER_TYPE(BloodSFX);
REGISTER_TYPE(SparksSFX);
REGISTER_TYPE(WaterSpraySFX);

void BaseHitEffect::Emit(Vec3 position) {
    Host().SetPosition(position);
    if (const auto particles = FindInChildren<Particles>()) particles->Play();
}

DESCRIBE(SplashHitEffect) { FIELDS(BloodSFXPrefabs); }

void SplashHitEffect::Emit(Vec3 position) {
    BaseHitEffect::Emit(position);
    // Pick() needs something to choose from; without prefabs the particles are the whole effect.
    if (BloodSFXPrefabs.empty()) return;
    const auto pools = GlobalComponent::PoolManager::Instance();
    const Ref<Object> splash = Random().Pick(BloodSFXPrefabs);
    // An exhausted pool costs this hit its splash, not its particles.
    if (!pools->IsExhausted(splash))
        pools->ReturnToPoolWithDelay(pools->GetFromPool(splash, position), DestructPrefabTime);
}

}  // namespace Game::Weapons
