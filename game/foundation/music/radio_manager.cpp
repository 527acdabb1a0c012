/*
 * Plays stations through the speaker that BackgroundMusic owns. EnableRadio borrows the speaker
 * and picks a station; Tune notes when and where the old station was left before EnableStation
 * starts the new one. From those two times EnableStation decides whether the clip would still be
 * running. OnFrame turns button releases into station changes, and OnStep moves on to another clip
 * when the speaker has fallen silent.
 */
#include "game/foundation/music/radio_manager.hpp"

#include "engine/ui/ui.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/music/background_music.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;

namespace {

constexpr std::pair<std::string_view, const char*> kChineseNames[] = {
    {"Voice of the town", "城市之声"}, {"Instrumental", "纯音乐"}, {"City wave", "城市波浪"}, {"Off", "关闭"}};

}  // namespace

DESCRIBE(RadioManager::RadioStation) {
    FIELDS(Name, LogoSprite, AudioClips);
    STATE(CurrentClipIndex);
}

DESCRIBE(RadioManager) {
    FIELDS(RadioPanel, RadioLogoImage, RadioNameText, Stations, BlockRadio);
    STATE(currentRadioIndex, isPlay);
    METHODS(EnableRadio, DisableRadio, NextStation, PrevStation);
}

void RadioManager::EnableRadio() {
    if (BlockRadio) return;
    if (RadioPanel) RadioPanel->SetActive(true);
    isPlay = true;
    audioSource = BackgroundMusic::instance()->GetAudioSource();
    currentRadioIndex = Random().Between(0, Count(Stations));
    EnableStation();
}

void RadioManager::DisableRadio() {
    // The early return leaves the shared speaker alone when the radio is not playing, and
    // audioSource is not set before the first EnableRadio.
    if (!std::exchange(isPlay, false)) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    audioSource->Stop();
}

void RadioManager::Tune(int direction) {
    DisableStation();
    // Adding the count keeps the sum from going negative: with 4 stations, index 0 and direction
    // -1 give (0 - 1 + 4) % 4 = 3. At least one station is needed.
    currentRadioIndex = (currentRadioIndex + direction + Count(Stations)) % Count(Stations);
    EnableStation();
}

void RadioManager::DisableStation() {
    Station().LastTime = Time::Now();
    Station().LastClipTime = audioSource->Elapsed();
}

void RadioManager::ShowStation() {
    const RadioStation& station = Station();
    if (RadioLogoImage) RadioLogoImage->SetArt(station.LogoSprite);
    if (RadioNameText && StoredLanguage() != LocalizationManager::chinese) {
        RadioNameText->SetText(station.Name);
    } else if (RadioNameText) {
        for (const auto& [name, chinese] : kChineseNames) {
            if (name == station.Name) RadioNameText->SetText(chinese);
        }
    }
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::RadioName, station.Name);
}

void RadioManager::EnableStation() {
    ShowStation();
    RadioStation& station = Station();
    if (station.AudioClips.empty()) return audioSource->Stop();

    // Suppose a 200 second clip was left at 50. After 100 seconds away, 101.5 < 150 holds and it
    // goes on at 150; after 149 seconds, 150.5 < 150 fails and another clip starts at a random
    // place.
    const float elapsed = Time::Now() - station.LastTime;
    const bool stillOnAir =
        elapsed + ClipOffset < station.AudioClips.at(station.CurrentClipIndex)->Seconds() - station.LastClipTime;
    if (!stillOnAir || !station.StationEnabled)
        station.CurrentClipIndex = GetRandomIndex(0, Count(station.AudioClips), station.CurrentClipIndex);
    TurnClipFromPlace(stillOnAir ? station.LastClipTime + elapsed : 0);
    station.StationEnabled = true;
}

void RadioManager::TurnClipFromPlace(float timeOffset) {
    const Ref<Sound> clip = Station().AudioClips.at(Station().CurrentClipIndex);
    const float limit = std::max(0.0f, clip->Seconds() - ClipOffset);
    audioSource->SetClip(clip);
    // The limit leaves at least ClipOffset seconds to play, or is 0 for a clip shorter than that.
    audioSource->Seek(timeOffset != 0 ? Clamp(timeOffset, 0, limit) : Random().Between(0.0f, limit));
    if (!audioSource->Playing()) audioSource->Play();
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With a single clip there is nothing else to pick, and the loop below would never end.
    if (end <= start + 1) return 0;
    int index = exclusion;
    while (index == exclusion) index = Random().Between(start, end);
    return index;
}

// The station changes when the button is let go.
void RadioManager::OnFrame() {
    if (!isPlay) return;
    const float input = Game::Controls::GetAxis("Radio");
    // The axis reads 0 by now, so the direction comes from the previous frame's reading.
    if (input == 0 && prevRadioInput != 0) prevRadioInput > 0 ? NextStation() : PrevStation();
    prevRadioInput = input;
}

void RadioManager::OnStep() {
    if (isPlay && audioSource->Enabled() && !audioSource->Playing() && !Station().AudioClips.empty()) NextClip();
}

void RadioManager::NextClip() {
    RadioStation& station = Station();
    station.CurrentClipIndex = GetRandomIndex(0, Count(station.AudioClips), station.CurrentClipIndex);
    audioSource->SetClip(station.AudioClips[station.CurrentClipIndex]);
    audioSource->Play();
}
