/*
 * Keeps only a recording's file name and length: the whole WAV is read once to measure it, then
 * dropped.
 */
#include "engine/audio/sound.hpp"

#include "engine/audio/wav.hpp"

namespace engine {

DESCRIBE(Sound) {
    type.LoadedBy<&Sound::Load>();
    GETTERS(Seconds);
}

std::unique_ptr<Sound> Sound::Load(const std::string& path) {
    auto sound = std::make_unique<Sound>();
    sound->file_ = path + ".wav";
    sound->seconds_ = Wav::Parse(Pack::Read(sound->file_)).Seconds();
    return sound;
}

}  // namespace engine
