#pragma once

#include "engine/engine.hpp"

namespace engine {
class Sound;
}

/// The stored sound and music volumes and the run's mutes. Listeners are called before a new value is stored, and get
/// 0 while they are muted, so they must use the value that they are handed.
class SoundManager {
public:
    /// `Sound` and `GameSound` share one value; pausing mutes only the second.
    enum class SoundType { Sound, Music, GameSound };
    using ValueChanged = engine::Listener<float>;

    static void Describe(engine::Type<SoundManager>& type);
    static SoundManager& instance() { return *_instance; }
    SoundManager();

    /// Ignores the mutes.
    static void PlaySoundAtPosition(engine::Ref<engine::Sound> clip, engine::Vec3 position, SoundType soundType);

    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? GetMusicValue() : GetSoundValue(); }
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type) {
        type == SoundType::Music ? SetMusicValue(value) : SetSoundValue(value);
    }

    bool SoundMuted() const { return _soundMuted; }
    bool GameSoundMuted() const { return _gameSoundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    void AddValueChangeByType(SoundType type, ValueChanged callback);

    engine::Signal<float> SoundChanged;
    engine::Signal<float> GameSoundChanged;
    engine::Signal<float> MusicChanged;

private:
    static inline engine::PerRun<SoundManager> _instance;

    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
    float _soundValue;
    float _musicValue;
};
