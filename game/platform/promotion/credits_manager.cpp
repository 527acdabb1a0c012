/*
 * Rolls an endless list of lines up a panel. `OnCreate` adds the music's names to the list once;
 * after that, each frame adds a line at the bottom when there is room, then moves and fades those
 * on show and drops the oldest when it is nearly invisible. `initedTexts` holds the lines on show,
 * oldest first, and both the spacing and the removal rely on that order.
 */
#include "game/platform/promotion/credits_manager.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/music/background_music.hpp"
#include "game/foundation/music/radio_manager.hpp"

using namespace engine;

DESCRIBE(CreditsManager) {
    FIELDS(CreditsLines, MusicSourceLine, ScrollSpeed, TextSample, StartTextPosition, EndTextPosition, CreditsPanel,
           RadioManagerPrefub);
}

void CreditsManager::OnEnable() {
    waitTimer = 0;
    currentLineIndex = 0;
}

void CreditsManager::OnDisable() {
    // Leaves the queue empty, so the next enabling begins with the first line and no old labels.
    for (const Line& line : std::exchange(initedTexts, {})) line.text->Host().Destroy();
}

void CreditsManager::OnFrame() {
    if (waitTimer > 0) {
        waitTimer -= Time::Delta();
    } else if (initedTexts.empty() || Risen(*initedTexts.back().text) > TextSample->Find<Box>()->Size().y) {
        CreateNewStringLine(CreditsLines.at(currentLineIndex));
        currentLineIndex = (currentLineIndex + 1) % Count(CreditsLines);
        // The index is back at 0 only after the last line, so the pause falls between two rounds.
        // The lines on show keep scrolling through it.
        if (currentLineIndex == 0) waitTimer = kPauseAfterLastSeconds;
    }
    Scroll();
}

void CreditsManager::AddMusicName() {
    const auto music = BackgroundMusic::instance();
    const Ref<Sound> playing = music->GetAudioSource()->Clip();
    CreditsLines.insert(CreditsLines.end(), {" ", "Used music:"});
    if (playing) CreditsLines.push_back(playing->Name());
    const auto addOthers = [&](const std::vector<Ref<Sound>>& clips) {
        for (const Ref<Sound>& clip : clips) {
            // The playing track is already listed above, so it is left out here by name.
            if (!playing || clip->Name() != playing->Name()) CreditsLines.push_back(clip->Name());
        }
    };
    addOthers(music->Clips);
    if (RadioManagerPrefub) {
        for (const auto& station : RadioManagerPrefub->Stations) addOthers(station.AudioClips);
    }
    CreditsLines.insert(CreditsLines.end(), {MusicSourceLine, " "});
}

float CreditsManager::Risen(const Object& object) const {
    // Both points are turned into the panel's own coordinates first, so the difference does not
    // depend on where the panel lies or how it is scaled.
    return CreditsPanel->PointToLocal(object.Position()).y -
           CreditsPanel->PointToLocal(StartTextPosition->Position()).y;
}

float CreditsManager::Risen(const Label& text) const { return Risen(text.Host()); }

void CreditsManager::CreateNewStringLine(const std::string& text) {
    const auto line = CopyOf(TextSample, CreditsPanel);
    line->Host().SetActive(true);
    line->Host().SetPosition(StartTextPosition->Position());
    // A line that is a key of the text table shows in the player's language.
    line->SetText(LocalizationManager::GetInstance().GetValue(text).value_or(text));
    initedTexts.push_back({line, Time::Now()});
}

void CreditsManager::Scroll() {
    // The time to reach the end, if one scroll takes one `Time::Step()`: 600 units at speed 2 and
    // a step of 0.02 make 600 / 100 = 6 seconds. `ScrollSpeed` must not be 0.
    const float textLifeTime = Risen(*EndTextPosition) / (ScrollSpeed / Time::Step());
    for (const Line& line : initedTexts) {
        line.text->Host().SetLocalPosition(line.text->Host().LocalPosition() + kUp * ScrollSpeed);
        // Opacity falls evenly from 1 with age. With a lifetime of 6 seconds it passes 0.1 after
        // 5.4, so a line goes shortly before its time is up.
        line.text->SetTint(line.text->Tint().WithAlpha(1 - (Time::Now() - line.createdAt) / textLifeTime));
    }
    // The front line is the oldest and so the faintest; if it may stay, so may the rest.
    if (initedTexts.empty() || initedTexts.front().text->Tint().a >= kGoneOpacity) return;
    initedTexts.front().text->Host().Destroy();
    initedTexts.pop_front();
}
