#pragma once

#include "engine/engine.hpp"

/// The master switch for everything that is heard, music or not, kept under the preference "music".
class MusicManager final : public engine::Component {
public:
    static void Describe(engine::Type<MusicManager>& type);

    /// 1 is on and 0 is off.
    void setMusic(int value);

    engine::Ref<engine::Object> music_on;
    engine::Ref<engine::Object> music_off;

private:
    static constexpr const char* kKey = "music";

    void OnCreate() override;
    void OnFrame() override;
};
