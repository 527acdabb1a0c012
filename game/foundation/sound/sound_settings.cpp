/*
 * Ties the settings' checkboxes, sliders and speaker button to SoundManager's volumes. A volume
 * change reaches a checkbox through Follow, and a click goes back through ToggleAction, which also
 * moves the slider when the two disagree; SoundSwitch works the same toggles together and reads
 * the volumes afresh each frame.
 */
#include "game/foundation/sound/sound_settings.hpp"

#include "engine/os/preferences.hpp"

using namespace engine;

namespace {

constexpr float kSwitchedOnVolume = 0.5f;

}  // namespace

DESCRIBE(SoundButtonToggle) {
    FIELDS(ValueSlider, Type);
    METHODS(ToggleAction);
}

void SoundButtonToggle::OnCreate() {
    SoundManager::instance().AddValueChangeByType(Type, {this, &SoundButtonToggle::Follow});
}

void SoundButtonToggle::OnStart() { Follow(SoundManager::instance().GetValueByType(Type)); }

void SoundButtonToggle::Follow(float value) {
    following = true;
    Find<Checkbox>()->SetOn(value > 0);
    following = false;
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    if (following) return;
    const float current = SoundManager::instance().GetValueByType(Type);
    // Checking keeps a volume above 0, so 0.7 stays 0.7, and raises 0 to 0.5; unchecking gives 0,
    // and the earlier level is not kept.
    const float value = !isChecked ? 0 : current > 0 ? current : kSwitchedOnVolume;
    SoundManager::instance().SetValueByType(value, Type);
    if (ValueSlider && (ValueSlider->Value() > 0) != isChecked) ValueSlider->SetValue(value);
}

DESCRIBE(SoundSliderController) { FIELDS(SoundType); }

void SoundSliderController::OnCreate() {
    if (const auto slider = Find<Slider>()) slider->SetValue(SoundManager::instance().GetValueByType(SoundType));
}

DESCRIBE(LocalSoundManager) { METHODS(SetSoundVolume, SetMusicVolume); }

void LocalSoundManager::OnStart() {
    SoundManager& sound = SoundManager::instance();
    sound.SoundChanged.Add(this, "clicks", [](float value) { *Operable::SoundVolume = value; });
    // Must come after the listener is added, so that the clicks get this first announcement.
    SetSoundVolume(sound.GetSoundValue());
    SetMusicVolume(sound.GetMusicValue());
}

DESCRIBE(SoundSwitch) {
    FIELDS(Switches, on, off);
    METHODS(Switch, Audible);
}

bool SoundSwitch::Audible() const {
    // The master switch of all that is heard, which the menu's speaker once worked on its own.
    if (Preferences::GetInt("music", 1) == 0) return false;
    return std::ranges::any_of(Switches, [](const Ref<SoundButtonToggle>& toggle) {
        return SoundManager::instance().GetValueByType(toggle->Type) > 0;
    });
}

void SoundSwitch::Switch() {
    // Decided once, before the loop, since the toggles change the volumes that Audible reads. With
    // toggles for sound at 0.7 and music at 0, a press silences both, and the next sets both to
    // 0.5.
    const bool wanted = !Audible();
    for (const Ref<SoundButtonToggle>& toggle : Switches) toggle->ToggleAction(wanted);
}

void SoundSwitch::OnFrame() {
    const bool audible = Audible();
    if (on) on->SetActive(audible);
    if (off) off->SetActive(!audible);
}
