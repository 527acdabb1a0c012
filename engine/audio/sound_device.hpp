#pragma once

#include "engine/audio/sound.hpp"

namespace engine {

/// A sound under way, as it reaches the ears.
struct HeardVoice {
    std::uint64_t id = 0;
    const Sound* sound = nullptr;
    float elapsed = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// In the ears' own frame.
    Vec3 direction = kForward;
};

/// Makes the speakers audible for as long as it exists. There is at most one, and it may outlast runs.
class SoundDevice {
public:
    /// Only this many voices, the loudest, are heard at once. The others keep their time in silence.
    static constexpr std::size_t kChannels = 32;
    static constexpr int kLoopbackRate = 44100;

    /// The machine's default output; none, with a warning, when there is no such thing.
    static std::unique_ptr<SoundDevice> Open();
    /// A device that mixes into memory, through `Record`.
    static std::unique_ptr<SoundDevice> OpenLoopback();
    static SoundDevice* Current();
    ~SoundDevice();

    /// The next stretch of a loopback device's sound, as left and right samples in turn.
    std::vector<float> Record(float seconds);

    /// Starts, adjusts and stops channels so that exactly these voices are heard.
    void Play(std::vector<HeardVoice> voices);
    /// For a voice whose time is up: the device's clock may be a little behind, so its end is not cut off.
    void LetFinish(std::uint64_t id);
    /// Stops every channel and forgets all samples.
    void Reset();

private:
    struct Library;
    struct Channel {
        unsigned source = 0;
        /// 0 when free.
        std::uint64_t voice = 0;
    };

    explicit SoundDevice(std::unique_ptr<Library> library);

    Channel* ChannelOf(std::uint64_t voice);
    Channel& FreeChannel();
    void Start(const HeardVoice& voice);
    unsigned SamplesOf(const Sound& sound);

    std::unique_ptr<Library> library_;
    std::array<Channel, kChannels> channels_;
    std::unordered_map<std::string, unsigned> buffers_;
};

}  // namespace engine
