/*
 * Hands out camera effects by type and advances the playing ones. Create reuses an effect already
 * on the manager's object, so asking twice for a type yields the same instance, and playing it
 * again restarts it. The list that Register fills is what PostUpdate and StopAll walk.
 */
#include "game/camera_input/effects/effect_manager.hpp"

#include "game/foundation/services/service.hpp"

using namespace engine;

namespace Game::Character::CameraEffects {

DESCRIBE(EffectManager) { METHODS(StopAll); }

Ref<EffectManager> EffectManager::Instance() { return Service<EffectManager>::Registered(); }

void EffectManager::OnCreate() { Service<EffectManager>::Register(this); }

Ref<CameraEffect> EffectManager::Create(Type type) {
    switch (type) {
        case Type::Explosion: return Create<ExplosionCFX>();
        case Type::Stomp: return Create<Stomp>();
        case Type::Earthquake: return Create<Earthquake>();
        case Type::Yes: return Create<Yes>();
        case Type::No: return Create<No>();
        case Type::FireKick: return Create<FireKick>();
        case Type::SprintShake: return Create<SprintShake>();
    }
    return nullptr;
}

void EffectManager::Register(Ref<CameraEffect> effect) {
    if (effect) effects.push_back(effect);
}

void EffectManager::Delete(Ref<CameraEffect> effect) { RemoveFirst(effects, effect); }

void EffectManager::StopAll() {
    // Stop is called on idle effects too, so their OnStop has to cope with an effect that is not
    // playing.
    for (const Ref<CameraEffect> effect : effects) effect->Stop();
}

void EffectManager::PostUpdate() {
    // By index, because an effect may add another.
    for (int i = 0; i < Count(effects); ++i) {
        if (effects[i]->Playing()) effects[i]->PostUpdate();
    }
}

}  // namespace Game::Character::CameraEffects
