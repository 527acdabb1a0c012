/*
 * Turns a list of heard voices into playing OpenAL sources. `Play` first frees the channels whose
 * voice has left the list, then adjusts the voices that still have a channel and starts the
 * others. A channel knows its voice only by id, and 0 marks it as free. Samples are uploaded when
 * a sound first starts and are shared by file name until `Reset`.
 */
#include "engine/audio/sound_device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/wav.hpp"

namespace engine {
namespace {

SoundDevice* current = nullptr;

// Sets only what can change while a source plays, so `Play` can call it for a running voice
// without restarting it.
void Adjust(ALuint source, const HeardVoice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // The library's space is right-handed.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
}

bool Sounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

/// Owns the library's device and its context.
struct SoundDevice::Library {
    // The attributes come as pairs without a closing 0, which is added here. A null device leaves
    // the context null too, and that is what both ways of opening test.
    Library(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened) {
        // The limiter keeps a pile of loud sounds from clipping.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        if (device) context = alcCreateContext(device, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }
    Library(const Library&) = delete;
    // The order matters: a context must not be current when it is destroyed, and must be gone
    // before its device closes.
    ~Library() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    auto library = std::make_unique<Library>(alcOpenDevice(nullptr), std::vector<ALCint>{});
    if (!library->context) {
        Log::Warning("There is no sound device: the game will be silent.");
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(library)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    auto library =
        std::make_unique<Library>(alcLoopbackOpenDeviceSOFT(nullptr),
                                  std::vector<ALCint>{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    if (!library->context) throw Error("cannot open a loopback sound device");
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(library)));
}

SoundDevice* SoundDevice::Current() { return current; }

SoundDevice::SoundDevice(std::unique_ptr<Library> library) : library_(std::move(library)) {
    // The mixer has applied the fall-off already.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels_) {
        alGenSources(1, &channel.source);
        // Positions count from the listener, which suits directions given in the ears' own frame.
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    current = this;
}

// This body runs before `library_` is destroyed, so the sources and buffers go while their context
// still exists.
SoundDevice::~SoundDevice() {
    Reset();
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    current = nullptr;
}

std::vector<float> SoundDevice::Record(float seconds) {
    // A frame is a left and a right sample: 0.5 seconds are 22050 frames and 44100 floats.
    const int frames = RoundToInt(seconds * kLoopbackRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(library_->device, samples.data(), frames);
    return samples;
}

void SoundDevice::Play(std::vector<HeardVoice> voices) {
    if (voices.size() > kChannels) {
        // Stable, so voices of equal gain keep the order they came in when the last places are
        // given out.
        std::ranges::stable_sort(voices, std::greater{}, &HeardVoice::gain);
        voices.resize(kChannels);
    }
    // Must come before the starts. Afterwards every taken channel belongs to a listed voice, so
    // with at most `kChannels` voices, one that has no channel yet is sure to find a free one.
    for (Channel& channel : channels_) {
        if (channel.voice == 0 || std::ranges::find(voices, channel.voice, &HeardVoice::id) != voices.end()) continue;
        alSourceStop(channel.source);
        channel.voice = 0;
    }
    for (const HeardVoice& voice : voices) {
        if (const Channel* channel = ChannelOf(voice.id)) {
            Adjust(channel->source, voice);
        } else {
            Start(voice);
        }
    }
}

void SoundDevice::LetFinish(std::uint64_t id) {
    if (Channel* channel = ChannelOf(id)) {
        alSourcei(channel->source, AL_LOOPING, AL_FALSE);
        // The channel counts as free at once, so `Play` no longer stops it, while its source plays
        // on to the end of the samples.
        channel->voice = 0;
    }
}

void SoundDevice::Reset() {
    for (Channel& channel : channels_) {
        alSourceStop(channel.source);
        // OpenAL refuses to delete a buffer that is still attached to a source.
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.voice = 0;
    }
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
}

SoundDevice::Channel* SoundDevice::ChannelOf(std::uint64_t voice) {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? nullptr : &*found;
}

// Prefers a silent source, so that a sound left to finish is cut short only when every free
// channel is still sounding. Needs at least one free channel: the last line dereferences the
// search for voice 0 unchecked.
SoundDevice::Channel& SoundDevice::FreeChannel() {
    for (Channel& channel : channels_) {
        if (channel.voice == 0 && !Sounding(channel.source)) return channel;
    }
    return *ChannelOf(0);
}

void SoundDevice::Start(const HeardVoice& voice) {
    Channel& channel = FreeChannel();
    channel.voice = voice.id;
    // The channel may still be finishing an earlier sound, and a playing source does not accept
    // another buffer.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(SamplesOf(*voice.sound)));
    Adjust(channel.source, voice);
    // A voice can gain its channel late, so it joins at its own time: with 3 seconds elapsed it
    // starts 3 seconds into the samples.
    alSourcef(channel.source, AL_SEC_OFFSET, voice.elapsed);
    alSourcePlay(channel.source);
}

unsigned SoundDevice::SamplesOf(const Sound& sound) {
    const auto [entry, added] = buffers_.try_emplace(sound.File(), 0);
    if (added) {
        // `wav.data` points into `bytes`, which must live until alBufferData has copied the
        // samples.
        const std::string bytes = Pack::Read(sound.File());
        const Wav wav = Wav::Parse(bytes);
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, wav.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wav.data.data(),
                     static_cast<ALsizei>(wav.data.size()), wav.rate);
    }
    return entry->second;
}

}  // namespace engine
