#include "engine/ui/ui.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/music/background_music.hpp"
#include "game/foundation/music/radio_manager.hpp"

using namespace engine;

namespace {

/// Rolls the credits and the names of the music upwards, fading each line as it rises.
class CreditsManager final : public Component {
public:
    static void Describe(Type<CreditsManager>& type);

    std::vector<std::string> CreditsLines;
    /// Says where the music came from.
    std::string MusicSourceLine;
    /// Canvas units per frame.
    float ScrollSpeed = 0;
    Ref<Label> TextSample;
    Ref<Object> StartTextPosition;
    Ref<Object> EndTextPosition;
    Ref<Object> CreditsPanel;
    Ref<RadioManager> RadioManagerPrefub;

private:
    struct Line {
        Ref<Label> text;
        float createdAt = 0;
    };

    static constexpr float kPauseAfterLastSeconds = 3;
    static constexpr float kGoneOpacity = 0.1f;

    void OnCreate() override { AddMusicName(); }

    void OnEnable() override {
        waitTimer = 0;
        currentLineIndex = 0;
    }

    void OnDisable() override {
        for (const Line& line : std::exchange(initedTexts, {})) line.text->Host().Destroy();
    }

    void OnFrame() override {
        if (waitTimer > 0) {
            waitTimer -= Time::Delta();
        } else if (initedTexts.empty() || Risen(*initedTexts.back().text) > TextSample->Find<Box>()->Size().y) {
            CreateNewStringLine(CreditsLines.at(currentLineIndex));
            currentLineIndex = (currentLineIndex + 1) % Count(CreditsLines);
            if (currentLineIndex == 0) waitTimer = kPauseAfterLastSeconds;
        }
        Scroll();
    }

    void AddMusicName() {
        const auto music = BackgroundMusic::instance();
        const Ref<Sound> playing = music->GetAudioSource()->Clip();
        CreditsLines.insert(CreditsLines.end(), {" ", "Used music:"});
        if (playing) CreditsLines.push_back(playing->Name());
        const auto addOthers = [&](const std::vector<Ref<Sound>>& clips) {
            for (const Ref<Sound>& clip : clips) {
                if (!playing || clip->Name() != playing->Name()) CreditsLines.push_back(clip->Name());
            }
        };
        addOthers(music->Clips);
        if (RadioManagerPrefub) {
            for (const auto& station : RadioManagerPrefub->Stations) addOthers(station.AudioClips);
        }
        CreditsLines.insert(CreditsLines.end(), {MusicSourceLine, " "});
    }

    /// How far above the start something is, in canvas units.
    float Risen(const Object& object) const {
        return CreditsPanel->PointToLocal(object.Position()).y -
               CreditsPanel->PointToLocal(StartTextPosition->Position()).y;
    }
    float Risen(const Label& text) const { return Risen(text.Host()); }

    void CreateNewStringLine(const std::string& text) {
        const auto line = CopyOf(TextSample, CreditsPanel);
        line->Host().SetActive(true);
        line->Host().SetPosition(StartTextPosition->Position());
        // A line that is a key of the text table shows in the player's language.
        line->SetText(LocalizationManager::GetInstance().GetValue(text).value_or(text));
        initedTexts.push_back({line, Time::Now()});
    }

    void Scroll() {
        const float textLifeTime = Risen(*EndTextPosition) / (ScrollSpeed / Time::Step());
        for (const Line& line : initedTexts) {
            line.text->Host().SetLocalPosition(line.text->Host().LocalPosition() + kUp * ScrollSpeed);
            line.text->SetTint(line.text->Tint().WithAlpha(1 - (Time::Now() - line.createdAt) / textLifeTime));
        }
        if (initedTexts.empty() || initedTexts.front().text->Tint().a >= kGoneOpacity) return;
        initedTexts.front().text->Host().Destroy();
        initedTexts.pop_front();
    }

    int currentLineIndex = 0;
    float waitTimer = 0;
    std::deque<Line> initedTexts;
};

DESCRIBE(CreditsManager) {
    FIELDS(CreditsLines, MusicSourceLine, ScrollSpeed, TextSample, StartTextPosition, EndTextPosition, CreditsPanel,
           RadioManagerPrefub);
}

}  // namespace
