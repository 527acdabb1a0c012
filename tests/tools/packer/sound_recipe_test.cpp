/*
 * Turns sound recipes into WAV files in memory, decodes them again and measures loudness, seams
 * and single frequencies instead of comparing stored sound. Made covers recipes that give one
 * file, and tests of sound sets call Synthesize themselves because it returns files by name.
 */
#include "tools/packer/sound/sound_recipe.hpp"

#include <gmock/gmock.h>

#include <complex>
#include <cstring>

#include "engine/audio/wav.hpp"
#include "tests/support/run_test.hpp"
#include "tools/packer/sound/signal.hpp"

using namespace engine;
using namespace packer::sound;

namespace {

Samples Decoded(const std::string& file) {
    const Wav wav = Wav::Parse(file);
    std::vector<std::int16_t> whole(wav.data.size() / 2);
    // The samples are copied out as bytes, since the data need not be aligned for 16-bit reads.
    std::memcpy(whole.data(), wav.data.data(), wav.data.size());
    Samples samples;
    for (const std::int16_t sample : whole) samples.push_back(static_cast<float>(sample) / INT16_MAX);
    return samples;
}

Samples Made(std::string_view recipe) { return Decoded(Synthesize("x", Json::Parse(recipe)).at("x.wav")); }

/// The strength of one frequency in the tenth of a second from `seconds` on.
float Strength(const Samples& samples, float seconds, float hz) {
    // Correlates the samples with one rotating wave, so other frequencies largely cancel out. The
    // factor of 2 over the count makes a plain sine of amplitude 0.5 give about 0.5.
    std::complex<float> sum;
    for (std::size_t i = 0; i < SampleCount(0.1); ++i) {
        sum += samples.at(SampleCount(seconds) + i) * std::polar(1.0f, kTurn * hz * SecondsOf(i));
    }
    return 2 * std::abs(sum) / static_cast<float>(SampleCount(0.1));
}

TEST(SoundRecipeTest, ReachesItsLoudnessButNeverClips) {
    const Samples quiet = Made(R"({"loudness": -20, "layers": [{"wave": "saw", "seconds": 0.5, "gain": 40}]})");
    // -20 decibels is 10 ^ (-20 / 20) = 0.1, whatever the layer's own gain of 40.
    EXPECT_NEAR(Loudness(quiet), 0.1f, 0.002f);
    const Samples loud = Made(R"({"loudness": 0, "layers": [{"wave": "noise", "decay": 0.2}], "reverb": {}})");
    // A loudness of 0 would need peaks beyond full scale, so the peak limit of 0.84 wins.
    EXPECT_NEAR(Peak(loud), 0.84f, 0.01f);
    EXPECT_EQ(loud.back(), 0);
}

TEST(SoundRecipeTest, ALoopHasNoSeam) {
    // The reverb and the last layer, which starts at 0.45, run past the end at 0.5, so their tails
    // have to come round to the beginning.
    Samples samples = Made(R"({"loop": 0.5, "reverb": {"seconds": 2}, "layers": [
        {"hz": [101.3, 177, 101.3], "fm": 1, "fmRatio": 1.37, "detune": 9, "tremoloHz": 3.3},
        {"wave": "rumble", "lowpass": 150}, {"hz": 90, "at": 0.45, "attack": 0.02, "decay": 0.4}]})");
    ASSERT_EQ(samples.size(), SampleCount(0.5));
    // Measures how sharply the wave bends over three samples, with indices that wrap round. A jump
    // at the seam would bend more than anything inside.
    const auto bend = [&](std::size_t i) {
        return std::abs(samples[i] - 2 * samples[(i + 1) % samples.size()] + samples[(i + 2) % samples.size()]);
    };
    float inside = 0;
    for (std::size_t i = 100; i < samples.size() - 100; ++i) inside = std::max(inside, bend(i));
    for (const std::size_t i : {samples.size() - 2, samples.size() - 1, 0UL, 1UL}) EXPECT_LE(bend(i), inside);
}

TEST(SoundRecipeTest, ASongFollowsItsChordsPatternsAndOrder) {
    const Samples song = Made(R"({"loop": true, "song": {"tempo": 240, "stepsPerBeat": 1,
        "instruments": {"organ": {"layers": [{}]}}, "patterns": {"rise": "1 2 4 -"},
        "sections": {"verse": {"bars": 2, "chords": "Am C", "play": {"organ": "rise"}},
                     "end": {"bars": 1, "chords": "F", "play": {"organ": "* . Bb5 ."}}},
        "order": "verse end"}})");
    ASSERT_EQ(song.size(), SampleCount(3));
    // Tempo 240 makes a step 0.25 seconds long. "1 2 4 -" climbs the notes of Am as 440, 523.3 and
    // 880 and holds the last; bar two starts again on C. In the last bar * sounds all of F at step
    // 8, and step 9 is a rest.
    const std::pair<int, float> kHeard[] = {{0, 440},   {1, 523.3}, {2, 880}, {3, 880},   {4, 261.6},
                                            {5, 329.6}, {8, 349.2}, {8, 440}, {8, 523.3}, {10, 932.3}};
    for (const auto& [step, hz] : kHeard) EXPECT_GT(Strength(song, step * 0.25f + 0.1f, hz), 0.08f) << step;
    EXPECT_LT(Strength(song, 9 * 0.25f + 0.1f, 440), 0.001f);
}

TEST(SoundRecipeTest, OneFileHoldsSeveralSoundsThatBuildOnEachOther) {
    const auto files = Synthesize("set", Json::Parse(R"({"sounds": {
        "_base": {"layers": [{"hz": "A4", "seconds": 0.3}]}, "high": {"like": "_base", "transpose": 12}}})"));
    // The sound with the leading underscore is only a base and gives no file.
    ASSERT_EQ(files.size(), 1U);
    EXPECT_GT(Strength(Decoded(files.at("set/high.wav")), 0.1f, 880), 0.2f);
}

TEST(SoundRecipeTest, SaysWhereARecipeIsWrong) {
    const std::pair<const char*, const char*> kFaults[] = {
        {R"({"sounds": {"a": {"layers": [{"decay": 1, "lowpas": 9}]}}})", "a: layers[0]: unknown key \"lowpas\""},
        {R"({"layers": [{"decay": 1, "hz": [100, 0]}]})", "hz: 0 is not above 0"},
        {R"({"layers": [{"hz": "C4"}]})", "needs \"seconds\" or \"decay\""},
        {R"({"layers": []})", "silent"},
        {R"({"song": {"instruments": {"a": {"layers": [{}]}}, "sections": {"s": {"play": {"a": "x . x"}}},
             "order": "s"}})",
         "song: s: a: 3 steps do not fill"}};
    for (const auto& fault : kFaults) {
        EXPECT_THAT([&] { Made(fault.first); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
