#pragma once

#include "engine/audio/speaker.hpp"
#include "game/foundation/services/service.hpp"

/// Owns the one speaker for all music, across scenes. It plays the menu's clips; the radio and timed quests borrow it.
class BackgroundMusic final : public engine::Component {
public:
    static void Describe(engine::Type<BackgroundMusic>& type);
    static engine::Ref<BackgroundMusic> instance() { return Service<BackgroundMusic>::Registered(); }

    engine::Ref<engine::Speaker> GetAudioSource() const { return Find<engine::Speaker>(); }
    void PlayTimeQuestClip();
    void StopTimeQuestClip();
    bool PlaysTimeQuestClip() const { return GetAudioSource()->Loop; }

    std::vector<engine::Ref<engine::Sound>> Clips;
    engine::Ref<engine::Sound> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;

private:
    void OnCreate() override;
    void OnStep() override;

    void HasPlayClips();
    void PlayOther();
    void OnSceneLoaded(const std::string& scene, engine::LoadMode mode);
    void OnMusicChanged(float value);

    bool playClips = false;
};
