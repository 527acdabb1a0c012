#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Sound;
}

namespace Game::Effects {

/// Plays the sound and the picture of the scene's explosions.
class ExplosionSFX final : public engine::Component {
public:
    static void Describe(engine::Type<ExplosionSFX>& type);
    static engine::Ref<ExplosionSFX> Instance() { return Service<ExplosionSFX>::Required(); }

    /// Without a sound of its own it sounds like any explosion.
    void Emit(engine::Vec3 position, engine::Ref<engine::Object> prefab, engine::Ref<engine::Sound> sound = {},
              float volume = 1);

    float PrefabDestructTime = 3;

private:
    void OnCreate() override { Service<ExplosionSFX>::Register(this); }
};

}  // namespace Game::Effects
