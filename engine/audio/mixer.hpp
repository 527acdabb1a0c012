#pragma once

#include <deque>

#include "engine/audio/sound_device.hpp"
#include "engine/audio/speaker.hpp"

namespace engine {

/// Keeps the time of every speaker and tells the device what the ears hear.
class Mixer {
public:
    static Mixer& Current();

    void Update();
    /// Notes a sound that a speaker begins, so that a test can tell what an action sounded like.
    void Began(const Sound& sound);
    /// The names of the sounds begun since the last call, oldest first; past a few hundred the oldest are forgotten.
    std::vector<std::string> TakeBegun();

    std::vector<Speaker*> speakers;
    std::vector<Ears*> ears;
    float masterVolume = 1;
    std::uint64_t lastVoiceId = 0;

private:
    std::deque<std::string> begun_;

    void Collect(const Speaker& speaker, std::vector<HeardVoice>& heard) const;
};

}  // namespace engine
