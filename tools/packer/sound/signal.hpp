#pragma once

#include "engine/engine.hpp"

namespace packer::sound {

/// Samples per second of everything that is synthesised.
inline constexpr int kRate = 32000;
inline constexpr float kTurn = 2 * engine::kPi;

using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }
inline float SecondsOf(std::size_t samples) { return static_cast<float>(samples) / kRate; }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

/// A positive figure that glides through values at even times, by equal ratios.
struct Sweep {
    bool Given() const { return !values.empty(); }
    /// `t` runs from 0 to 1.
    float At(float t) const;
    Sweep Times(float factor) const;

    std::vector<float> values;
};

enum class Pass { Low, High, Band };

/// A resonance of 0.7 is flat. In a loop the end leads seamlessly into the beginning.
void Filter(Samples& samples, Pass pass, const Sweep& hz, float resonance, bool loop);
/// Rounds the peaks off, the more the higher the drive, and leaves a peak of 1.
void Distort(Samples& samples, float drive);
/// Adds `source` from `start` on, lengthening `target` if need be.
void MixInto(Samples& target, const Samples& source, std::size_t start, float gain);
/// Lays whatever lies beyond `length` over the beginning.
void WrapRound(Samples& samples, std::size_t length);
float Peak(const Samples& samples);
/// The root mean square of the loudest tenth of a second, leaving out the deep bass that ears hardly weigh.
float Loudness(Samples samples);

/// The echoes alone, each duller than the one before.
Samples Echoes(const Samples& dry, float delaySeconds, float feedback);
/// A room's answer alone, dying away within `seconds`. Each channel gets a slightly different room.
Samples Reverberation(const Samples& dry, float seconds, std::size_t channel);

}  // namespace packer::sound
