#pragma once

#include "engine/audio/speaker.hpp"
#include "game/foundation/sound/sound_manager.hpp"

/// Keeps the speaker of its object at the current volume, and switched off while that is 0.
class BaseSoundController : public engine::Component {
public:
    static void Describe(engine::Type<BaseSoundController>& type);

    float VolumeEffect = 1;
    /// Falls silent in a pause.
    bool IsInGameSound = false;
    /// Also scales by the music volume, but learns of that only when the sound volume is announced.
    bool IsMusicPlayer = false;

private:
    void OnCreate() override;
    void Apply(float value);

    engine::Ref<engine::Speaker> source;
};

/// Keeps several speakers at the current volume while it is enabled: for objects that are switched on and off.
class BaseDinamicSoundController : public engine::Component {
public:
    static void Describe(engine::Type<BaseDinamicSoundController>& type);

    float VolumeEffect = 1;
    bool IsInGameSound = false;
    bool IsMusicPlayer = false;
    std::vector<engine::Ref<engine::Speaker>> sources;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(float value);
};
