#pragma once

#include "engine/audio/sound_device.hpp"
#include "engine/audio/speaker.hpp"

namespace engine {

/// Keeps the time of every speaker and tells the device what the ears hear.
class Mixer {
public:
    static Mixer& Current();

    void Update();

    std::vector<Speaker*> speakers;
    std::vector<Ears*> ears;
    float masterVolume = 1;
    std::uint64_t lastVoiceId = 0;

private:
    void Collect(const Speaker& speaker, std::vector<HeardVoice>& heard) const;
};

}  // namespace engine
