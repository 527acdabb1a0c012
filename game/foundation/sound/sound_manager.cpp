/*
 * The two value setters tell the listeners, then update the member and the profile, from which the
 * constructor reads both volumes; the mute setters go through them to announce a change.
 */
#include "game/foundation/sound/sound_manager.hpp"

#include "engine/audio/speaker.hpp"
#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

DESCRIBE(SoundManager) {
    GETTERS(SoundMuted, GameSoundMuted, MusicMuted);
    METHODS(GetSoundValue, GetMusicValue);
    STATE(_instance);
}

SoundManager::SoundManager() : _soundValue(BaseProfile::SoundVolume()), _musicValue(BaseProfile::MusicVolume()) {}

void SoundManager::PlaySoundAtPosition(Ref<Sound> clip, Vec3 position, SoundType soundType) {
    Audio::PlayAt(clip, position, instance().GetValueByType(soundType));
}

void SoundManager::SetSoundValue(float value) {
    // A mute changes what listeners are told, not what is kept: at 0.7 with only the game sound
    // muted, SoundChanged gets 0.7, GameSoundChanged gets 0, and 0.7 is stored.
    SoundChanged(_soundMuted ? 0 : value);
    GameSoundChanged(_gameSoundMuted ? 0 : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged(_musicMuted ? 0 : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    // Setting the stored value again is what tells the listeners: unmuting at 0.7 sends 0.7 where
    // they last got 0.
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged callback) {
    switch (type) {
        case SoundType::Sound: return SoundChanged.Add(std::move(callback));
        case SoundType::Music: return MusicChanged.Add(std::move(callback));
        case SoundType::GameSound: return GameSoundChanged.Add(std::move(callback));
    }
}
