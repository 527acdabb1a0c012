#include "engine/animation/animator.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"

using namespace engine;

namespace {

/// Plays a clip when its animation state is entered.
class PlaySoundOnAnimation final : public StateBehaviour {
public:
    static void Describe(Type<PlaySoundOnAnimation>& type);

    void OnEnter(Animator& animator, const StateProgress&) override {
        PointSoundManager::Instance()->PlayCustomClipAtPoint(animator.Host().Position(), sound);
    }

    Ref<Sound> sound;
};

DESCRIBE(PlaySoundOnAnimation) { FIELDS(sound); }

/// Plays a sound of some kind when its animation state is entered.
class PlaySoundTypeOnAnimation final : public StateBehaviour {
public:
    static void Describe(Type<PlaySoundTypeOnAnimation>& type);

    void OnEnter(Animator& animator, const StateProgress&) override {
        PointSoundManager::Instance()->PlaySoundAtPoint(animator.Host().Position(), soundType);
    }

    TypeOfSound soundType = TypeOfSound::Explosion;
};

DESCRIBE(PlaySoundTypeOnAnimation) { FIELDS(soundType); }

}  // namespace
