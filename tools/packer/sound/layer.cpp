/*
 * Turns the description of a layer into samples. A source makes the raw sound, either from noise,
 * from a plucked string or from oscillators that add up partials. Filters, tremolo and envelope
 * then work on it in place, and the last step scales it to its gain. Pitch travels as cycles per
 * sample, which are summed to phases from 0 to 1 and shaped into waves. For a loop, phases are
 * tuned to close at the end and the envelope is left out.
 */
#include "tools/packer/sound/layer.hpp"

#include <numeric>

using namespace engine;

namespace packer::sound {
namespace {

/// A decay time is the time it takes to fall by 40 dB.
constexpr float kDecayExponent = 4.6f;
constexpr float kHighestStep = 0.45f;

// Runs from 0 up to just below 1, as the index stays below the count.
float Share(std::size_t index, std::size_t count) { return static_cast<float>(index) / static_cast<float>(count); }

/// Cycles per sample.
Samples StepsOf(const Sweep& hz, std::size_t count) {
    Samples steps(count);
    for (std::size_t i = 0; i < count; ++i) steps[i] = hz.At(Share(i, count)) / kRate;
    return steps;
}

/// The place in the cycle at each sample. A loop is tuned to the nearest whole number of cycles.
Samples PhasesOf(const Samples& steps, double ratio, bool loop, double start = 0) {
    if (loop) {
        const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
        // With 100.4 cycles and a ratio of 1, the ratio becomes 100 / 100.4, so that the end meets
        // the start without a click. At least one cycle is kept, or a slow wobble would stand
        // still.
        ratio = std::max(std::round(cycles * ratio), 1.0) / cycles;
    }
    Samples phases(steps.size());
    double phase = start;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        phases[i] = static_cast<float>(phase);
        phase += steps[i] * ratio;
        // Only the fraction is kept, in double precision, so that rounding errors stay small in
        // long sounds.
        phase -= std::floor(phase);
    }
    return phases;
}

/// Takes the edge off a jump at phase 0, which would otherwise fold back as harsh tones.
float SoftenJump(float phase, float step) {
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2.0f);
    return 0;
}

// The ramp alone leaps from 1 to -1. Softened, it is -1 + 1 = 0 at phase 0 and nears 1 - 1 = 0
// just before phase 1, so both sides meet.
float Saw(float phase, float step) { return 2 * phase - 1 - SoftenJump(phase, step); }

/// One puff after another, each of its own strength, as from the cylinders of an engine.
float Pulse(const std::vector<float>& strengths, float phase) {
    constexpr float kSharpness = 14;
    // With 4 strengths, phase 0.3 is place 1.2: the second puff, a fifth of the way through. A
    // puff is loudest where `rise` is 1, a fourteenth of the way in. The list must not be empty.
    const float place = phase * static_cast<float>(strengths.size());
    const float rise = (place - std::floor(place)) * kSharpness;
    return strengths[static_cast<std::size_t>(place) % strengths.size()] * rise * std::exp(-rise);
}

float Shape(const Layer& layer, float phase, float step) {
    switch (layer.wave) {
        // Starts at 0 and rises like the sine: 1 at phase 0.25, -1 at phase 0.75.
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f, 1) - 0.5f);
        case Wave::Saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel their slopes: at phase 0.25 this is 0.5 + 0.5 = 1, at
        // 0.75 it is -1. Both jumps are softened by the saws.
        case Wave::Square: return Saw(Wrap(phase + 0.5f, 1), step) - Saw(phase, step);
        case Wave::Pulses: return Pulse(layer.pulses, phase);
        default: return std::sin(kTurn * phase);
    }
}

Samples Oscillate(const Layer& layer, const Samples& steps, float ratio, bool loop, float startPhase) {
    // Holds the phases at first; the loop below replaces each with its sample.
    Samples samples = PhasesOf(steps, ratio, loop, startPhase);
    const Samples modulator = layer.fmDepth.Given() ? PhasesOf(steps, ratio * layer.fmRatio, loop) : Samples{};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float phase = samples[i];
        if (!modulator.empty()) {
            // The depth is in radians, hence the division: a depth of 1 shifts the phase by up to
            // 0.16 of a cycle.
            phase += layer.fmDepth.At(Share(i, samples.size())) * std::sin(kTurn * modulator[i]) / kTurn;
        }
        const float step = steps[i] * ratio;
        // Samples cannot hold a tone of half a cycle per sample or more; it would come back as a
        // false lower one. Partials fall silent shortly before that.
        samples[i] = step < kHighestStep ? Shape(layer, Wrap(phase, 1), step) : 0;
    }
    return samples;
}

Samples Tone(const Layer& layer, Note note, std::size_t count, RandomStream& chance) {
    Samples steps = StepsOf(layer.hz.Times(note.pitch), count);
    // Bends the steps before the partials use them, so that they waver together and keep their
    // ratios.
    if (layer.vibrato.hz.Given()) {
        const Samples phases = PhasesOf(StepsOf(layer.vibrato.hz, count), 1, note.loop);
        for (std::size_t i = 0; i < count; ++i)
            steps[i] *= FromSemitones(layer.vibrato.depth * std::sin(kTurn * phases[i]));
    }
    Samples tone;
    for (std::size_t rank = 0; rank < layer.partials.size(); ++rank) {
        const float ratio = layer.partials[rank];
        const float gain = 1 / std::sqrt(static_cast<float>(rank + 1));
        Samples partial = Oscillate(layer, steps, ratio, note.loop, 0);
        if (layer.detuneCents > 0) {
            for (const float cents : {-layer.detuneCents, layer.detuneCents}) {
                const float detuned = ratio * FromSemitones(cents / 100);
                // A random starting phase keeps the copies from lining up with the partial at the
                // start.
                MixInto(partial, Oscillate(layer, steps, detuned, note.loop, chance.Unit()), 0, 0.7f);
            }
        }
        // As in a struck bell, the later partials die away sooner.
        if (rank > 0 && layer.decay > 0 && !note.loop) {
            const float fading = static_cast<float>(rank) / layer.decay;
            // When the decay time is over, the second partial has lost a further factor of e and
            // the third e squared.
            for (std::size_t i = 0; i < count; ++i) partial[i] *= std::exp(-fading * SecondsOf(i));
        }
        MixInto(tone, partial, 0, gain);
    }
    return tone;
}

/// A burst of noise that runs round a string and mellows on each trip.
Samples Pluck(float hz, std::size_t count, RandomStream& chance) {
    // Averaging two neighbours below delays by another half sample, which is taken off here. The
    // minimum of 2 bounds very high notes.
    const float delay = std::max(kRate / hz - 0.5f, 2.0f);
    const auto whole = static_cast<std::size_t>(delay);
    // Reading between two samples keeps the pitch true: a delay of 99.75 is 99 whole samples and a
    // part of 0.75.
    const float part = delay - static_cast<float>(whole);
    Samples samples(count);
    const auto delayed = [&](std::size_t i) { return Lerp(samples[i - whole], samples[i - whole - 1], part); };
    for (std::size_t i = 0; i < count; ++i) {
        // The first `whole` + 2 samples are the burst, since the average reaches back that far and
        // would otherwise read before the start.
        samples[i] = i < whole + 2 ? Wrap(static_cast<float>(i) / delay, 1) - 0.5f + chance.Between(-0.4f, 0.4f)
                                   : (delayed(i) + delayed(i - 1)) / 2;
    }
    return samples;
}

Samples Noise(std::size_t count, RandomStream& chance) {
    Samples samples(count);
    for (float& sample : samples) sample = chance.Between(-1.0f, 1.0f);
    return samples;
}

/// Clicks at random, so many per second.
Samples Crackle(const Sweep& rate, std::size_t count, RandomStream& chance) {
    Samples samples = StepsOf(rate, count);
    // Each sample holds the clicks due in its span, which serves as the chance of one, and is then
    // overwritten.
    for (float& sample : samples) sample = chance.Chance(sample) ? chance.Between(-1.0f, 1.0f) : 0;
    return samples;
}

Samples Source(const Layer& layer, Note note, std::size_t count, RandomStream& chance) {
    constexpr float kRumbleHz = 500;
    constexpr float kRumbleResonance = 0.2f;
    switch (layer.wave) {
        // A string has one length, so only the start of a sweep counts.
        case Wave::Pluck: return Pluck(layer.hz.At(0) * note.pitch, count, chance);
        case Wave::Noise: return Noise(count, chance);
        case Wave::Crackle: return Crackle(layer.hz, count, chance);
        case Wave::Rumble: {
            Samples samples = Noise(count, chance);
            Filter(samples, Pass::Low, {{kRumbleHz}}, kRumbleResonance, note.loop);
            return samples;
        }
        default: return Tone(layer, note, count, chance);
    }
}

void ApplyFilters(const Layer& layer, Samples& samples, bool loop) {
    constexpr float kFormantResonance = 5;
    if (!layer.formants.empty()) {
        // Each formant filters the plain sound and the bands are added up. One after another, they
        // would remove each other's bands.
        const Samples plain = std::exchange(samples, {});
        for (const float hz : layer.formants) {
            Samples band = plain;
            Filter(band, Pass::Band, {{hz}}, kFormantResonance, loop);
            MixInto(samples, band, 0, 1);
        }
    }
    // Comes before the filters, so that they also shape the overtones it adds.
    Distort(samples, layer.drive);
    Filter(samples, Pass::High, layer.highpass, layer.resonance, loop);
    Filter(samples, Pass::Band, layer.bandpass, layer.resonance, loop);
    Filter(samples, Pass::Low, layer.lowpass, layer.resonance, loop);
}

void ApplyTremolo(const Wobble& tremolo, Samples& samples, bool loop) {
    if (!tremolo.hz.Given()) return;
    const Samples phases = PhasesOf(StepsOf(tremolo.hz, samples.size()), 1, loop);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Starts at full level, as the cosine of 0 is 1. Squaring makes the crests narrower than
        // the troughs.
        const float crest = (1 + std::cos(kTurn * phases[i])) / 2;
        samples[i] *= Lerp(1, crest * crest, tremolo.depth);
    }
}

void ApplyEnvelope(const Layer& layer, Samples& samples, float heldSeconds) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = SecondsOf(i);
        float level = 1;
        if (time < layer.attack) {
            level = SmoothStep(0, 1, time / layer.attack);
        } else if (layer.decay > 0) {
            // Falls from 1 towards the sustain level. After the decay time, exp(-4.6) = 0.01 of
            // the way is left. Without a decay, the level stays at 1.
            level = Lerp(layer.sustain, 1, std::exp(-kDecayExponent * (time - layer.attack) / layer.decay));
        }
        // Is 1 until the note is let go, and squared it is down to a quarter halfway through the
        // release, which must be above 0.
        const float held = 1 - Clamp01((time - heldSeconds) / layer.release);
        samples[i] *= level * held * held;
    }
}

}  // namespace

Samples Render(const Layer& layer, Note note, RandomStream& chance) {
    // The release sounds after the note's own time. A loop has to keep its exact length.
    Samples samples = Source(layer, note, SampleCount(note.seconds + (note.loop ? 0 : layer.release)), chance);
    // These two waves may be off centre, as puffs push to one side only. The filter removes that
    // offset.
    if (layer.wave == Wave::Pulses || layer.wave == Wave::Pluck) {
        constexpr float kOffsetHz = 15;
        Filter(samples, Pass::High, {{kOffsetHz}}, 0.7f, note.loop);
    }
    ApplyFilters(layer, samples, note.loop);
    ApplyTremolo(layer.tremolo, samples, note.loop);
    if (!note.loop) ApplyEnvelope(layer, samples, note.seconds);
    // Comes last, since the steps before change the peak. Silence is left alone, to avoid dividing
    // by 0.
    if (const float peak = Peak(samples); peak > 0) {
        for (float& sample : samples) sample *= layer.gain / peak;
    }
    return samples;
}

}  // namespace packer::sound
