/*
 * Plays the given sound, or the general explosion sound, at the point of the blast and shows a
 * pooled prefab there.
 */
#include "game/weapons/explosions/explosion_sfx.hpp"

#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"

using namespace engine;

namespace Game::Effects {

DESCRIBE(ExplosionSFX) { FIELDS(PrefabDestructTime); }

void ExplosionSFX::Emit(Vec3 position, Ref<Object> prefab, Ref<Sound> sound, float volume) {
    if (sound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(position, sound, volume);
    } else {
        PointSoundManager::Instance()->PlaySoundAtPoint(position, TypeOfSound::Explosion);
    }
    if (!prefab) return Host().SetPosition(position);
    const auto pools = GlobalComponent::PoolManager::Instance();
    // The delayed return lets the effect play out, and callers need not keep or free it.
    pools->ReturnToPoolWithDelay(pools->GetFromPool(prefab, position), PrefabDestructTime);
}

}  // namespace Game::Effects
