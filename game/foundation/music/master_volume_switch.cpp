/*
 * Polls the stored value on every frame and applies it as the master volume, so setMusic only has
 * to write the preference and the two objects follow by themselves.
 */
#include "game/foundation/music/master_volume_switch.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/os/preferences.hpp"

using namespace engine;

void MusicManager::OnCreate() {
    if (!Preferences::Has(kKey)) setMusic(1);
}

void MusicManager::setMusic(int value) { Preferences::SetInt(kKey, value); }

void MusicManager::OnFrame() {
    const int value = Preferences::GetInt(kKey, -1);
    if (value != 0 && value != 1) return;
    Audio::SetMasterVolume(static_cast<float>(value));
    if (music_on) music_on->SetActive(value == 1);
    if (music_off) music_off->SetActive(value == 0);
}

DESCRIBE(MusicManager) {
    FIELDS(music_on, music_off);
    METHODS(setMusic);
}
