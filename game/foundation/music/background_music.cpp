/*
 * Plays random menu clips one after another and, on request, a looping clip for timed quests, all
 * through one audio source that survives scene changes. Scene loads decide whether menu clips may
 * play; OnStep then starts another whenever the source has stopped.
 */
#include "game/foundation/music/background_music.hpp"

#include "game/foundation/benchmark/performance_detecting.hpp"
#include "game/foundation/scenes/constants.hpp"
#include "game/foundation/sound/sound_manager.hpp"

using namespace engine;

DESCRIBE(BackgroundMusic) {
    FIELDS(Clips, TimeQuestClip, MusicVolumeFactor);
    METHODS(GetAudioSource);
}

void BackgroundMusic::OnCreate() {
    // The first instance stays; a later one destroys itself before it subscribes to anything.
    if (!Service<BackgroundMusic>::RegisterFirst(this)) return Host().Destroy();
    HasPlayClips();
    Host().KeepAcrossScenes();
    GetAudioSource()->Volume = SoundManager::instance().GetMusicValue();
    SoundManager::instance().MusicChanged.Add(this, &BackgroundMusic::OnMusicChanged);
    Scenes::Loaded().Add(this, &BackgroundMusic::OnSceneLoaded);
}

void BackgroundMusic::OnMusicChanged(float value) {
    const auto source = GetAudioSource();
    source->Volume = MusicVolumeFactor * value;
    // A silent source is switched off, which also keeps OnStep from starting clips until the
    // volume rises again.
    source->SetEnabled(source->Volume != 0);
}

// The loop is ended too: leaving in the middle of a timed quest would otherwise repeat one menu clip for ever.
void BackgroundMusic::OnSceneLoaded(const std::string&, LoadMode mode) {
    HasPlayClips();
    mode == LoadMode::Replace ? StopTimeQuestClip() : GetAudioSource()->Stop();
}

void BackgroundMusic::HasPlayClips() {
    // Worked out only on creation and at scene loads, so a detection that finishes later counts
    // from the next load.
    playClips = Scenes::Active() == EnumName(Constants::Scenes::Menu) &&
                Game::GlobalComponent::PerformanceDetecting::Detected();
}

void BackgroundMusic::OnStep() {
    if (playClips && GetAudioSource()->Enabled() && !GetAudioSource()->Playing()) PlayOther();
}

void BackgroundMusic::PlayOther() {
    const auto source = GetAudioSource();
    const int index = Random().Between(0, Count(Clips));
    // With 3 clips, drawing 2 while clip 2 is set gives (2 + 1) % 3 = 0, so the clip just played
    // gives way to the next.
    source->SetClip(Clips.at(source->Clip() == Clips.at(index) ? (index + 1) % Count(Clips) : index));
    source->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    const auto source = GetAudioSource();
    source->SetClip(TimeQuestClip);
    source->Loop = true;
    if (!source->Playing()) source->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    GetAudioSource()->Stop();
    GetAudioSource()->Loop = false;
}
