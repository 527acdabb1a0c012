#pragma once

#include "game/camera_input/effects/spring_effects.hpp"
#include "game/camera_input/effects/turn_effects.hpp"

namespace Game::Character::CameraEffects {

/// Keeps one camera effect of each class, and runs those that play once the camera has been placed.
class EffectManager final : public engine::Component {
public:
    static void Describe(engine::Type<EffectManager>& type);
    /// None in a scene without one.
    static engine::Ref<EffectManager> Instance();

    /// The effect that the scene put on the manager's object, or else a new one with the code's defaults.
    template <class T>
    engine::Ref<T> Create() {
        if (const auto placed = Find<T>()) return placed;
        const auto effect = Host().Add<T>();
        Register(effect);
        effect->Init();
        return effect;
    }
    engine::Ref<CameraEffect> Create(Type type);

    void Register(engine::Ref<CameraEffect> effect);
    void Delete(engine::Ref<CameraEffect> effect);
    void StopAll();
    void PostUpdate();

private:
    void OnCreate() override;

    std::vector<engine::Ref<CameraEffect>> effects;
};

}  // namespace Game::Character::CameraEffects
