/*
 * Checks speakers in two ways. `SpeakerTest` has no sound device and reads the speaker's own clock
 * and playing flag; `LoopbackTest` opens a loopback device and measures the recorded loudness in
 * both ears. Sounds are made here as sine tones, encoded as WAV and loaded like other assets.
 */
#include "engine/audio/speaker.hpp"

#include "engine/audio/sound_device.hpp"
#include "engine/audio/wav.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

constexpr int kRate = 22050;
constexpr float kFrame = 1.0f / 60;

class SpeakerTest : public RunTest {
protected:
    /// A tone of 440 Hz after some silence.
    static Ref<Sound> Tone(const std::string& name, float seconds, float silentSeconds = 0) {
        std::vector<float> samples(RoundToInt(seconds * kRate));
        for (std::size_t i = RoundToInt(silentSeconds * kRate); i < samples.size(); ++i) {
            samples[i] = 0.3f * std::sin(2 * kPi * 440 * static_cast<float>(i) / kRate);
        }
        Pack::Provide(name + ".wav", Wav::Encode(samples, 1, kRate));
        return Assets::Load<Sound>(name);
    }

    // Must stay above `speaker`: members are initialised in this order, and the speaker loads the
    // clip by the name provided here.
    Ref<Sound> tone = Tone("tone", 1);
    Ref<Speaker> speaker = Build(R"({"Speaker": {"Clip": "tone"}})")->Find<Speaker>();
};

TEST_F(SpeakerTest, KeepsTimeByPitchWithoutADeviceAndWhilePaused) {
    Time::SetScale(0);
    speaker->Pitch = 2;
    speaker->Play();
    // The first frame after `Play` does not count, so 16 frames are 15 / 60 s, doubled by the
    // pitch to 0.5. After 32 the one-second clip is over and the clock is back at 0.
    RunFrames(16);
    EXPECT_NEAR(speaker->Elapsed(), 0.5f, 0.001f);
    RunFrames(16);
    EXPECT_FALSE(speaker->Playing());
    EXPECT_EQ(speaker->Elapsed(), 0);
}

TEST_F(SpeakerTest, SeeksBeforeAndDuringPlayAndLoops) {
    speaker->Loop = true;
    speaker->Seek(0.75f);
    speaker->Play();
    // Thirty counted frames add 0.5 to 0.75, and the loop wraps 1.25 to 0.25.
    RunFrames(31);
    EXPECT_NEAR(speaker->Elapsed(), 0.25f, 0.001f);
    speaker->Seek(0.5f);
    EXPECT_TRUE(speaker->Playing());
    EXPECT_EQ(speaker->Elapsed(), 0.5f);
    speaker->Play();
    EXPECT_EQ(speaker->Elapsed(), 0);
}

TEST_F(SpeakerTest, AnotherClipStopsTheClipButNotTheOneShots) {
    speaker->Loop = true;
    speaker->Play();
    // Setting the clip it already has does not interrupt it.
    speaker->SetClip(tone);
    EXPECT_TRUE(speaker->Playing());
    speaker->PlayOnce(Tone("short", 0.2f));
    speaker->SetClip(Tone("other", 1));
    // The loop has stopped, but the one-shot of 0.2 s still counts as playing until it ends within
    // the next 15 frames.
    EXPECT_TRUE(speaker->Playing());
    RunFrames(15);
    EXPECT_FALSE(speaker->Playing());
}

TEST_F(SpeakerTest, PlaysOnlyWhileLive) {
    // Waiting for a delayed start counts as playing. Disabling cancels it, and a one-shot asked
    // for meanwhile is dropped.
    speaker->PlayAfter(5);
    EXPECT_TRUE(speaker->Playing());
    speaker->SetEnabled(false);
    speaker->PlayOnce(tone);
    EXPECT_FALSE(speaker->Playing());
    speaker->PlayOnEnable = true;
    speaker->SetEnabled(true);
    EXPECT_TRUE(speaker->Playing());
}

TEST_F(SpeakerTest, RefusesADamagedFile) {
    const std::string whole = Pack::Read("tone.wav");
    for (const std::size_t kept : {0, 14, 30, 100}) EXPECT_THROW(Wav::Parse(whole.substr(0, kept)), Error) << kept;
}

class LoopbackTest : public SpeakerTest {
protected:
    /// The loudness in the left and the right ear at the end of so many frames.
    Vec2 Listen(int frames = 5) {
        std::vector<float> samples;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // Recording goes on in every frame but the last one alone is measured, which gives a
            // change time to settle.
            samples = device->Record(kFrame);
        }
        Vec2 energy;
        for (std::size_t i = 0; i < samples.size(); ++i) energy[static_cast<int>(i % 2)] += samples[i] * samples[i];
        // Samples alternate left and right, so each ear has half of them; hence the 2 in the mean
        // under the root.
        return glm::sqrt(energy * (2.0f / static_cast<float>(samples.size())));
    }
    Vec2 ListenFrom(Vec3 position) {
        speaker->Host().SetPosition(position);
        return Listen();
    }

    std::unique_ptr<SoundDevice> device = SoundDevice::OpenLoopback();
    Ref<Object> head = Build(R"({"Ears": {}})");
};

TEST_F(LoopbackTest, AMovingSpeakerPansAndFades) {
    speaker->Loop = true;
    speaker->Play();
    const Vec2 left = ListenFrom({-5, 0, 0});
    const Vec2 ahead = ListenFrom({0, 0, 5});
    const Vec2 right = ListenFrom({5, 0, 0});
    EXPECT_GT(left.x, 3 * left.y);
    EXPECT_GT(right.y, 3 * right.x);
    EXPECT_GT(ahead.x, 0.05f);
    EXPECT_NEAR(ahead.x, ahead.y, 0.005f);
    EXPECT_NEAR(ListenFrom({0, 0, 16}).x / ahead.x, 0.5f, 0.03f);
    EXPECT_LT(ListenFrom({0, 0, 101}).x, 1e-4f);

    // The head now faces +x, which puts a sound at +z on its left.
    head->SetEuler({0, 90, 0});
    const Vec2 turned = ListenFrom({0, 0, 5});
    EXPECT_GT(turned.x, 3 * turned.y);

    // Without spatial sound 500 m makes no difference, and what is left is the halved master
    // volume.
    speaker->Spatial = 0;
    Audio::SetMasterVolume(0.5f);
    EXPECT_NEAR(ListenFrom({0, 0, 500}).y / ahead.y, 0.5f, 0.03f);
}

TEST_F(LoopbackTest, AMutedClipComesBackWhereTheClockHasTakenIt) {
    speaker->SetClip(Tone("late", 1, 0.5f));
    speaker->Play();
    EXPECT_LT(Listen().x, 1e-4f);
    speaker->Muted = true;
    // After these 35 frames the clock is past the half second of silence, so the tone is there at
    // once when unmuted. Had muting paused it, silence would follow.
    EXPECT_LT(Listen(30).x, 1e-4f);
    speaker->Muted = false;
    EXPECT_GT(Listen().x, 0.05f);
    speaker->Stop();
    EXPECT_LT(Listen().x, 1e-4f);
}

TEST_F(LoopbackTest, ALoudSoundIsHeardThroughACrowdOfQuietOnes) {
    // Twice as many quiet sounds as there are channels, all on the left, so the right ear shows
    // whether the loud one got through.
    for (std::size_t i = 0; i < 2 * SoundDevice::kChannels; ++i) Audio::PlayAt(tone, {-5, 0, 0}, 0.005f);
    EXPECT_LT(Listen().y, 0.01f);
    Audio::PlayAt(tone, {5, 0, 0});
    EXPECT_GT(Listen().y, 0.1f);
    EXPECT_LT(Length(Listen(65)), 1e-4f);
}

}  // namespace
