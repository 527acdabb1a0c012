#pragma once

#include "engine/audio/speaker.hpp"
#include "game/foundation/services/service.hpp"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

/// The radio of the player's vehicle. A station that was left a short while ago goes on where it would be by now.
class RadioManager final : public engine::Component {
public:
    struct RadioStation {
        static void Describe(engine::Type<RadioStation>& type);

        std::string Name;
        engine::Ref<engine::Sprite> LogoSprite;
        /// Empty for the station that is silence.
        std::vector<engine::Ref<engine::Sound>> AudioClips;
        int CurrentClipIndex = 0;
        /// It has played before.
        bool StationEnabled = false;
        /// When it was left, and how far into its clip it was then.
        float LastTime = 0;
        float LastClipTime = 0;
    };

    static void Describe(engine::Type<RadioManager>& type);
    static engine::Ref<RadioManager> Instance() { return Service<RadioManager>::Registered(); }

    /// Tunes in to a station at random.
    void EnableRadio();
    void DisableRadio();
    void NextStation() { Tune(1); }
    void PrevStation() { Tune(-1); }

    engine::Ref<engine::Object> RadioPanel;
    engine::Ref<engine::Picture> RadioLogoImage;
    engine::Ref<engine::Label> RadioNameText;
    std::vector<RadioStation> Stations;
    bool BlockRadio = false;

private:
    /// No clip is started within this many seconds of its end.
    static constexpr float ClipOffset = 1.5f;

    static int GetRandomIndex(int start, int end, int exclusion);

    void OnCreate() override { Service<RadioManager>::Register(this); }
    void OnFrame() override;
    void OnStep() override;

    RadioStation& Station() { return Stations.at(currentRadioIndex); }
    void Tune(int direction);
    void EnableStation();
    void DisableStation();
    void ShowStation();
    void NextClip();
    /// An offset of 0 is a random place.
    void TurnClipFromPlace(float timeOffset);

    int currentRadioIndex = 0;
    engine::Ref<engine::Speaker> audioSource;
    bool isPlay = false;
    float prevRadioInput = 0;
};
