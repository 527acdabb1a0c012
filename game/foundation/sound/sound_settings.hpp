#pragma once

#include "engine/ui/controls.hpp"
#include "game/foundation/sound/sound_manager.hpp"

/// Makes the checkbox beside it show whether a volume is above 0, and switch it off and on.
class SoundButtonToggle final : public engine::Component {
public:
    static void Describe(engine::Type<SoundButtonToggle>& type);

    /// Bind the checkbox's change to this.
    void ToggleAction(bool isChecked);

    engine::Ref<engine::Slider> ValueSlider;
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
    void OnStart() override;
    void Follow(float value);

    /// The checkbox is being set from a volume change, which it must not answer with another.
    bool following = false;
};

/// Starts the slider beside it at a volume.
class SoundSliderController final : public engine::Component {
public:
    static void Describe(engine::Type<SoundSliderController>& type);

    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

private:
    void OnCreate() override;
};

/// What the settings' sliders call. At the start it announces both volumes to the scene.
class LocalSoundManager final : public engine::Component {
public:
    static void Describe(engine::Type<LocalSoundManager>& type);

    void SetSoundVolume(float value) { SoundManager::instance().SetSoundValue(value); }
    void SetMusicVolume(float value) { SoundManager::instance().SetMusicValue(value); }

private:
    void OnStart() override;
};

/// A speaker button that agrees with the settings: it shows on while the sound or the music is on, and a press
/// switches both off, or both back on, through the settings' own switches.
class SoundSwitch final : public engine::Component {
public:
    static void Describe(engine::Type<SoundSwitch>& type);

    void Switch();
    bool Audible() const;

    std::vector<engine::Ref<SoundButtonToggle>> Switches;
    engine::Ref<engine::Object> on;
    engine::Ref<engine::Object> off;

private:
    void OnFrame() override;
};
