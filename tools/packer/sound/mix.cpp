/*
 * Collects sounds in one or two channels and finishes them as a WAV file. What is added goes to
 * the channels and, unless dry, also to a single send that feeds echo and reverberation. Finishing
 * adds these effects, then drives and filters the channels, cuts the tail of a sound that does not
 * loop, and sets the loudness last.
 */
#include "tools/packer/sound/mix.hpp"

#include "engine/audio/wav.hpp"

using namespace engine;

namespace packer::sound {
namespace {

constexpr float kCeilingDecibels = -1.5f;
constexpr float kUsualDecibels = -16;
/// A tail this far below the peak is cut off.
constexpr float kTailDecibels = -52;
/// Below the one, speakers only rattle; above the other, synthetic sound grates.
constexpr float kLowestHz = 28;
constexpr float kHighestHz = 10000;

}  // namespace

void Mix::Add(const Samples& samples, double atSeconds, float gain, float pan, bool dry) {
    const std::size_t start = SampleCount(atSeconds);
    if (direct_.size() == 1) {
        MixInto(direct_[0], samples, start, gain);
    } else {
        // The squares of both factors add up to 2 wherever the sound lies: 1 and 1 in the middle,
        // 0 and 1.41 at the far right.
        MixInto(direct_[0], samples, start, gain * std::sqrt(1 - pan));
        MixInto(direct_[1], samples, start, gain * std::sqrt(1 + pan));
    }
    if (!dry) MixInto(sent_, samples, start, gain);
}

std::string Mix::Finish(RecipeKeys& keys, double loopSeconds) {
    // The echo goes first because it also adds to the send, so that the echoes reverberate too.
    if (Json echo = keys.Take("echo"); !echo.IsNull()) Within("echo", [&] { AddEcho(RecipeKeys(echo)); });
    if (Json room = keys.Take("reverb"); !room.IsNull()) Within("reverb", [&] { AddReverberation(RecipeKeys(room)); });

    const bool loop = loopSeconds > 0;
    const float drive = keys.Number("drive", 0, 0, 50);
    for (Samples& channel : direct_) {
        if (loop) WrapRound(channel, SampleCount(loopSeconds));
        Distort(channel, drive);
        Filter(channel, Pass::High, {{kLowestHz}}, 0.7f, loop);
        Filter(channel, Pass::Low, {{kHighestHz}}, 0.7f, loop);
    }
    // A loop is left out, as cutting it would change its length.
    if (!loop) TrimTail();
    Level(keys.Number("loudness", kUsualDecibels, -60, 0));

    Samples interleaved;
    // Relies on channels of equal length, which holds because each step treats them alike.
    for (std::size_t i = 0; i < direct_[0].size(); ++i) {
        for (const Samples& channel : direct_) interleaved.push_back(channel[i]);
    }
    return Wav::Encode(interleaved, static_cast<int>(direct_.size()), kRate);
}

void Mix::AddEcho(RecipeKeys keys) {
    const float delay = keys.Number("delay", 0.2f, 0.001f, 5);
    const Samples echoes = Echoes(sent_, delay, keys.Number("feedback", 0.35f, 0.01f, 0.9f));
    const float gain = keys.Number("gain", 0.25f, 0, 2);
    // Throws for a key still left, so it has to follow the last read.
    keys.Finish();
    for (Samples& channel : direct_) MixInto(channel, echoes, 0, gain);
    MixInto(sent_, echoes, 0, gain);
}

void Mix::AddReverberation(RecipeKeys keys) {
    const float seconds = keys.Number("seconds", 1, 0.05f, 20);
    const float gain = keys.Number("gain", 0.25f, 0, 2);
    keys.Finish();
    for (std::size_t i = 0; i < direct_.size(); ++i) MixInto(direct_[i], Reverberation(sent_, seconds, i), 0, gain);
}

void Mix::TrimTail() {
    constexpr double kFadeSeconds = 0.005;
    std::size_t length = 0;
    for (const Samples& channel : direct_) {
        const float floor = Peak(channel) * FromDecibels(kTailDecibels);
        // Starts at the length found so far, so a later channel can only extend it. The cut then
        // falls at the same place in both.
        for (std::size_t i = length; i < channel.size(); ++i) {
            if (std::abs(channel[i]) > floor) length = i + 1;
        }
    }
    const std::size_t fade = std::min(length, SampleCount(kFadeSeconds));
    for (Samples& channel : direct_) {
        channel.resize(length);
        // Counts back from the end: the last sample becomes 0, so the cut does not click.
        for (std::size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= SecondsOf(i) / SecondsOf(fade);
    }
}

void Mix::Level(float decibels) {
    float peak = 0;
    float loudness = 0;
    for (const Samples& channel : direct_) {
        peak = std::max(peak, Peak(channel));
        loudness = std::max(loudness, Loudness(channel));
    }
    if (!(peak > FromDecibels(-120))) throw Error("the sound is silent");
    // The smaller gain wins. At a loudness of -20 dB and a peak of -3 dB, the usual -16 would need
    // 4 dB, but the ceiling allows 1.5.
    const float gain = std::min(FromDecibels(decibels) / loudness, FromDecibels(kCeilingDecibels) / peak);
    for (Samples& channel : direct_) {
        for (float& sample : channel) sample *= gain;
    }
}

}  // namespace packer::sound
