#pragma once

#include "tools/packer/sound/recipe_keys.hpp"

namespace packer::sound {

/// The channels of a sound while it is put together.
class Mix {
public:
    explicit Mix(bool stereo) : direct_(stereo ? 2 : 1) {}

    /// `pan` runs from -1, left, to 1. What is `dry` stays out of the echo and the reverberation.
    void Add(const Samples& samples, double atSeconds, float gain = 1, float pan = 0, bool dry = false);
    /// Applies the recipe's effects and loudness, and returns the WAV file. A `loopSeconds` of 0 is no loop.
    std::string Finish(RecipeKeys& keys, double loopSeconds);

private:
    void AddEcho(RecipeKeys keys);
    void AddReverberation(RecipeKeys keys);
    void Level(float decibels);
    void TrimTail();

    std::vector<Samples> direct_;
    /// What feeds the echo and the reverberation.
    Samples sent_;
};

}  // namespace packer::sound
