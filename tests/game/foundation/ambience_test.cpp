/*
 * Checks how nested sound zones fade in and out as the hero moves between them, and how they
 * answer to the sound setting and a change of hero. Each test places the hero, lets time run so
 * that the fades can progress, and then reads the volumes of the clips.
 */
#include "engine/audio/speaker.hpp"
#include "game/foundation/sound/ambient_sound_point.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;

namespace {

class AmbienceTest : public HeroTest {
protected:
    /// A box of park sound around the origin, inside a wide sphere of street sound.
    AmbienceTest() {
        const auto ambience = Build(R"({"children": {"AudioSorses": {},
            "Town": {"extends": "audio/zone", "with": {"reach": 60, "volume": 0.4}, "children": {
                "Park": {"extends": "audio/zone", "with": {"sound": "sounds/ambience/park", "volume": 0.6},
                         "AmbientSoundPoint": {"CurrZoneType": "Box", "BoxRect": [20, 10, 20], "AmbientPoints": [
                             {"AmbientSound": "sounds/ambience/wind", "MaxVolume": 0.3},
                             {"AmbientSound": "sounds/ambience/park", "MaxVolume": 0.6}]}}}}}})");
        town = ambience->FindChild("Town")->Find<AmbientSoundPoint>();
        park = ambience->FindChild("Town/Park")->Find<AmbientSoundPoint>();
    }

    /// The loudest clip of a zone comes last.
    static Ref<Speaker> Clip(const Ref<AmbientSoundPoint>& zone) { return zone->AmbientPoints.back().AudioSource; }
    // A stopped clip counts as silent, whatever volume is still set on it.
    static float Loudness(const Ref<AmbientSoundPoint>& zone) { return Clip(zone)->Playing() ? Clip(zone)->Volume : 0; }
    void StandAt(Vec3 place, float seconds) {
        Hero().Host().SetPosition(place);
        RunSeconds(seconds);
    }

    Ref<AmbientSoundPoint> town, park;
};

TEST_F(AmbienceTest, ComingBackDuringTheFadeOutKeepsTheZonePlaying) {
    // Long enough for the park to rise past 0.4 on its way to 0.6 and for the street to sink.
    StandAt(kZero, 8);
    ASSERT_GT(Loudness(park), 0.4f);
    EXPECT_LT(Loudness(town), 0.05f) << "the street sinks while the park plays";

    // At 25 m the hero is outside the park's box but within the street's reach of 60. The short
    // stay leaves the park in the middle of its fade-out.
    StandAt({0, 0, 25}, 1.5f);
    const float fading = Loudness(park);
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 0.6f);

    StandAt(kZero, 16);
    EXPECT_TRUE(park->IsPlaing);
    EXPECT_GT(Loudness(park), 0.55f) << "the fade-out was cancelled";
}

// The wind reaches its volume first, which ends each later fade step early.
TEST_F(AmbienceTest, AMutedGameSilencesEveryClipAtOnce) {
    StandAt(kZero, 8);
    SoundManager::instance().SetSoundValue(0);
    RunFrames(2);
    // Goes through every clip of the park, since Clip() would show the loudest one alone.
    for (const auto& point : park->AmbientPoints) EXPECT_EQ(point.AudioSource->Volume, 0);
    EXPECT_EQ(Clip(town)->Volume, 0);
}

TEST_F(AmbienceTest, ZonesMeasureFromTheHeroWhoPlaysNow) {
    StandAt(kZero, 3);
    ASSERT_TRUE(town->IsPlaing);
    SwitchToPlainHero();
    // Hero() now gives the new hero, and 80 m is beyond the reach of 60. A zone still measuring
    // from the former hero would miss this move and play on.
    StandAt({0, 0, 80}, 2);
    EXPECT_FALSE(town->IsPlaing) << "the new hero has left the street's reach";
}

}  // namespace
