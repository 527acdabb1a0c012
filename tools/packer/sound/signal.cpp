/*
 * Filters, distorts, mixes and measures buffers of samples, and gives them echoes and
 * reverberation. Filter, Distort, MixInto and WrapRound change the buffer they are handed, while
 * Echoes and Reverberation return a new one without the dry sound, for the caller to mix in. Both
 * of these are built on Comb, and a Sweep moves the filter's frequency. Filter and delay memories
 * live within one call, so nothing carries over to the next.
 */
#include "tools/packer/sound/signal.hpp"

using namespace engine;

namespace packer::sound {
namespace {

constexpr float kFlat = 0.7f;
/// What is left of a sound that has died away: -60 dB.
constexpr float kDiedAway = 0.001f;

/// A two-pole filter that stays stable while its frequency moves.
class TwoPoleFilter {
public:
    TwoPoleFilter(Pass pass, float resonance) : pass_(pass), damping_(1 / resonance) {}

    // The tangent runs off to infinity at half of kRate, so the frequency is held at 0.45 of it:
    // 20000 Hz becomes 14400 Hz.
    void Tune(float hz) { slope_ = std::tan(kPi * std::min(hz / kRate, 0.45f)); }
    float Next(float input) {
        // Solves the feedback for this very sample instead of using the previous output, which is
        // what keeps the filter stable while slope_ moves.
        const float high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
        const float band = slope_ * high + band_;
        const float low = slope_ * band + low_;
        // The offset keeps a dying sound out of the numbers that are too small to be fast.
        band_ = band + slope_ * high + 1e-20f;
        low_ = low + slope_ * band;
        return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band * damping_;
    }

private:
    Pass pass_;
    float damping_;
    float slope_ = 0;
    float band_ = 0;
    float low_ = 0;
};

/// What comes out of a delay line that feeds itself through a soft low-pass.
Samples Comb(const Samples& input, std::size_t length, std::size_t delay, float feedback, float brightness) {
    Samples output(length);
    float dulled = 0;
    for (std::size_t i = delay; i < length; ++i) {
        const std::size_t then = i - delay;
        // Moves a share of the way towards the input plus the fed-back output. Each trip round the
        // line passes here again and loses more treble.
        dulled += ((then < input.size() ? input[then] : 0) + output[then] * feedback - dulled) * brightness + 1e-20f;
        output[i] = dulled;
    }
    return output;
}

/// Smears a sound in time without colouring it.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        // The same share is fed back here and subtracted below, which makes an all-pass:
        // frequencies keep their level and are only shifted in time.
        line[i % delay] = samples[i] + delayed * kFeedback;
        samples[i] = delayed - line[i % delay] * kFeedback;
    }
}

}  // namespace

float Sweep::At(float t) const {
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= values.size()) return values.back();
    return values[index] * std::pow(values[index + 1] / values[index], place - static_cast<float>(index));
}

Sweep Sweep::Times(float factor) const {
    Sweep scaled = *this;
    for (float& value : scaled.values) value *= factor;
    return scaled;
}

void Filter(Samples& samples, Pass pass, const Sweep& hz, float resonance, bool loop) {
    constexpr std::size_t kSamplesPerTuning = 8;
    if (!hz.Given()) return;
    TwoPoleFilter filter(pass, resonance);
    const auto next = [&](std::size_t i) {
        if (i % kSamplesPerTuning == 0) filter.Tune(hz.At(static_cast<float>(i) / static_cast<float>(samples.size())));
        return filter.Next(samples[i]);
    };
    // For a loop, a first round with its output dropped brings the filter into the state it has at
    // the end, so the second round starts from there without a click.
    for (std::size_t i = 0; loop && i < samples.size(); ++i) next(i);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = next(i);
}

void Distort(Samples& samples, float drive) {
    const float peak = Peak(samples);
    // A silent buffer or a drive of 0 would divide by zero below, so the samples stay as they are.
    if (drive <= 0 || peak == 0) return;
    for (float& sample : samples) sample = std::tanh(sample / peak * drive) / std::tanh(drive);
}

void MixInto(Samples& target, const Samples& source, std::size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void WrapRound(Samples& samples, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50, so a long tail goes round several
    // times. A shorter buffer is padded with silence.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(Samples samples) {
    constexpr float kDeepBassHz = 90;
    Filter(samples, Pass::High, {{kDeepBassHz}}, kFlat, false);
    const std::size_t window = SampleCount(0.1);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the whole window even for a shorter sound, so a steady level lasting a quarter of
    // the window counts as half that level.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

Samples Echoes(const Samples& dry, float delaySeconds, float feedback) {
    constexpr float kBrightness = 0.5f;
    // Counts the delays until the echoes have died away, plus one before the first echo: a
    // feedback of 0.5 gives about 11. Feedback must stay below 1, where the logarithm reaches 0.
    const float repeats = 1 + std::log(kDiedAway) / std::log(feedback);
    return Comb(dry, dry.size() + SampleCount(delaySeconds * repeats), SampleCount(delaySeconds), feedback,
                kBrightness);
}

Samples Reverberation(const Samples& dry, float seconds, std::size_t channel) {
    // Lengths in samples without common factors, so that their echoes never pile up.
    constexpr std::size_t kWalls[] = {797, 907, 1031, 1153, 1289, 1423, 1567, 1721};
    constexpr std::size_t kDiffusers[] = {401, 263, 157, 71};
    constexpr std::size_t kChannelOffset = 18;
    constexpr float kBrightness = 0.6f;
    constexpr float kWallGain = 0.25f;

    const std::size_t length = dry.size() + SampleCount(seconds);
    Samples wet;
    float sign = 1;
    for (const std::size_t wall : kWalls) {
        const std::size_t delay = wall + channel * kChannelOffset;
        // Shorter delays go round more often, so each gets the feedback that dies away after the
        // same `seconds`: 797 samples and 1 second give about 0.84.
        const float feedback = std::pow(kDiedAway, SecondsOf(delay) / seconds);
        MixInto(wet, Comb(dry, length, delay, feedback, kBrightness), 0, kWallGain * sign);
        sign = -sign;
    }
    for (const std::size_t delay : kDiffusers) Diffuse(wet, delay);
    return wet;
}

}  // namespace packer::sound
