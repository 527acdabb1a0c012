/*
 * As an animation state is entered, asks the point sound manager to play at the animator's
 * position, either one fixed clip or a random entry of a kind.
 */
#include "game/foundation/sound/animation_sounds.hpp"

#include "engine/animation/animator.hpp"

using namespace engine;

DESCRIBE(PlaySoundOnAnimation) { FIELDS(sound); }

void PlaySoundOnAnimation::OnEnter(Animator& animator, const StateProgress&) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(animator.Host().Position(), sound);
}

DESCRIBE(PlaySoundTypeOnAnimation) { FIELDS(soundType); }

void PlaySoundTypeOnAnimation::OnEnter(Animator& animator, const StateProgress&) {
    PointSoundManager::Instance()->PlaySoundAtPoint(animator.Host().Position(), soundType);
}
