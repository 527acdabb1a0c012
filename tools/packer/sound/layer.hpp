#pragma once

#include "tools/packer/sound/signal.hpp"

namespace packer::sound {

enum class Wave { Sine, Triangle, Saw, Square, Pulses, Pluck, Noise, Rumble, Crackle };

/// A regular wavering.
struct Wobble {
    Sweep hz;
    float depth = 0;
};

/// One oscillator with its filters and envelope. The keys of a recipe are explained in docs/sound.md.
struct Layer {
    bool DiesAway() const { return decay > 0 && sustain == 0; }
    float NaturalSeconds() const { return attack + decay; }

    Wave wave = Wave::Sine;
    Sweep hz;
    std::vector<float> partials;
    std::vector<float> pulses;
    float detuneCents = 0;
    float fmRatio = 1;
    Sweep fmDepth;
    Wobble vibrato;
    Wobble tremolo;

    float drive = 0;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0;
    std::vector<float> formants;

    float attack = 0;
    float decay = 0;
    float sustain = 0;
    float release = 0;
    float gain = 1;
};

/// One sounding of a layer.
struct Note {
    /// How long it is held, before the release.
    float seconds = 0;
    /// A factor on the layer's frequency.
    float pitch = 1;
    /// Has no envelope, and ends where it begins.
    bool loop = false;
};

/// The layer's sound, with its gain as its peak.
Samples Render(const Layer& layer, Note note, engine::RandomStream& chance);

}  // namespace packer::sound
