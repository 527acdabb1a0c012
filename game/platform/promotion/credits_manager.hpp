#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
}
class RadioManager;

/// Rolls the credits and the names of the music upwards, fading each line as it rises.
class CreditsManager final : public engine::Component {
public:
    static void Describe(engine::Type<CreditsManager>& type);

    std::vector<std::string> CreditsLines;
    /// Says where the music came from.
    std::string MusicSourceLine;
    /// Canvas units per frame.
    float ScrollSpeed = 0;
    engine::Ref<engine::Label> TextSample;
    engine::Ref<engine::Object> StartTextPosition;
    engine::Ref<engine::Object> EndTextPosition;
    engine::Ref<engine::Object> CreditsPanel;
    engine::Ref<RadioManager> RadioManagerPrefub;

private:
    struct Line {
        engine::Ref<engine::Label> text;
        float createdAt = 0;
    };

    static constexpr float kPauseAfterLastSeconds = 3;
    static constexpr float kGoneOpacity = 0.1f;

    void OnCreate() override { AddMusicName(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void AddMusicName();
    /// How far above the start something is, in canvas units.
    float Risen(const engine::Object& object) const;
    float Risen(const engine::Label& text) const;
    void CreateNewStringLine(const std::string& text);
    void Scroll();

    int currentLineIndex = 0;
    float waitTimer = 0;
    std::deque<Line> initedTexts;
};
