#pragma once

#include "engine/animation/listeners.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"

namespace engine {
class Sound;
}

/// Plays a clip when its animation state is entered.
class PlaySoundOnAnimation final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<PlaySoundOnAnimation>& type);

    void OnEnter(engine::Animator& animator, const engine::StateProgress&) override;

    engine::Ref<engine::Sound> sound;
};

/// Plays a sound of some kind when its animation state is entered.
class PlaySoundTypeOnAnimation final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<PlaySoundTypeOnAnimation>& type);

    void OnEnter(engine::Animator& animator, const engine::StateProgress&) override;

    TypeOfSound soundType = TypeOfSound::Explosion;
};
