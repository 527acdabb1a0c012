/*
 * Multiplies a speaker's volume by its own factor and the announced sound volume, and for music
 * players by the stored music volume too. Both classes listen to one of SoundManager's two sound
 * signals; the first joins at creation, the second joins and leaves as it is enabled and disabled.
 */
#include "game/foundation/sound/sound_controllers.hpp"

using namespace engine;

namespace {

Signal<float>& ChangesFor(bool inGame) {
    return inGame ? SoundManager::instance().GameSoundChanged : SoundManager::instance().SoundChanged;
}

float MusicFactor(bool isMusicPlayer) { return isMusicPlayer ? SoundManager::instance().GetMusicValue() : 1; }

}  // namespace

DESCRIBE(BaseSoundController) { FIELDS(VolumeEffect, IsInGameSound, IsMusicPlayer); }

void BaseSoundController::OnCreate() {
    source = Find<Speaker>();
    if (!source) return;
    const float value = SoundManager::instance().GetSoundValue();
    source->Volume = VolumeEffect * value;
    if (IsMusicPlayer) Apply(value);
    ChangesFor(IsInGameSound).Add(this, &BaseSoundController::Apply);
}

void BaseSoundController::Apply(float value) {
    if (!source) return;
    // For a VolumeEffect of 1, sound at 0.5 and music at 0.4, a music player gets 0.2 and another
    // speaker 0.5.
    source->Volume = VolumeEffect * value * MusicFactor(IsMusicPlayer);
    source->SetEnabled(source->Volume != 0);
}

DESCRIBE(BaseDinamicSoundController) { FIELDS(VolumeEffect, IsInGameSound, IsMusicPlayer, sources); }

void BaseDinamicSoundController::OnEnable() {
    // Changes announced while it was disabled were missed, so the current value is applied first.
    Apply(SoundManager::instance().GetSoundValue());
    ChangesFor(IsInGameSound).Add(this, &BaseDinamicSoundController::Apply);
}

void BaseDinamicSoundController::OnDisable() { ChangesFor(IsInGameSound).RemoveAll(this); }

void BaseDinamicSoundController::Apply(float value) {
    for (const Ref<Speaker>& source : sources) {
        if (source) source->Volume = VolumeEffect * value * MusicFactor(IsMusicPlayer);
    }
}
