/*
 * Checks how many particles an emitter holds and where they are, without drawing. Emitters are
 * built from JSON fields, run for frames or seconds, and read back through their count and world
 * bounds. The expected numbers follow from rate, bursts, life and distance covered.
 */
#include "engine/effects/particles.hpp"

#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class ParticlesTest : public RunTest {
protected:
    static Ref<Particles> Emitter(const std::string& fields) {
        return Build(R"({"Particles": {)" + fields + "}}")->Find<Particles>();
    }
};

TEST_F(ParticlesTest, EmitsByRateAndBurstsThenDiesOut) {
    const auto emitter = Emitter(R"("Seconds": 1, "Rate": 10, "Bursts": [[0, 5], [0.5, 20]], "Life": 2)");
    RunSeconds(0.45f);
    // The burst of 5 at the start plus 4 from 0.45 s at 10 a second.
    EXPECT_EQ(emitter->Count(), 9);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(emitter->Count(), 9);
    Time::SetScale(1);
    RunSeconds(1);
    // 5 + 20 from the bursts and 10 from the rate. Emission ended after 1 s, but with a life of 2
    // s none has died yet at 1.45 s.
    EXPECT_NEAR(emitter->Count(), 35, 1);
    EXPECT_FALSE(emitter->Playing());
    EXPECT_TRUE(emitter->Alive());
    RunSeconds(1.7f);
    EXPECT_FALSE(emitter->Alive());
}

TEST_F(ParticlesTest, APooledEffectBurstsWhereItIsPutAfterBeingEnabled) {
    const auto emitter = Emitter(R"("Bursts": [[0, 3]])");
    RunFrames();
    emitter->Host().SetActive(false);
    emitter->Host().SetActive(true);
    // The move comes after enabling, so the burst has to wait for the frame to start at 7.
    emitter->Host().SetPosition({7, 0, 0});
    RunFrames();
    EXPECT_EQ(emitter->Count(), 3);
    EXPECT_TRUE(Near(emitter->WorldBounds().min, {7, 0, 0}));
}

TEST_F(ParticlesTest, PlayReachesChildrenOncePerPlaceAndLeavesTheRulesChanceAlone) {
    const auto root = Build(R"({"Particles": {"PlayOnEnable": false},
                                "children": {"A": {"Particles": {"PlayOnEnable": false, "Bursts": [[0, 2]]}}}})");
    const auto child = root->Child(0)->Find<Particles>();
    // A copy of the run's stream, compared at the end: playing effects must not have drawn from
    // it.
    RandomStream untouched = Random();
    for (const float x : {1.0f, 5.0f}) {
        root->SetPosition({x, 0, 0});
        root->Find<Particles>()->Play();
        // The root's Play has already reached the child here, so this second call adds nothing:
        // two places with 2 each make 4.
        child->Play();
    }
    RunFrames();
    EXPECT_EQ(child->Count(), 4);
    EXPECT_TRUE(Near(child->WorldBounds().Size(), {4, 0, 0}));
    EXPECT_EQ(Random().Bits(), untouched.Bits());

    root->Find<Particles>()->Stop();
    EXPECT_FALSE(child->Playing());
    EXPECT_TRUE(root->Find<Particles>()->Alive());
}

TEST_F(ParticlesTest, FliesInTheWorldOrWithItsEmitter) {
    for (const bool attached : {false, true}) {
        const auto emitter = Emitter(R"("Speed": 4, "Gravity": 2, "Life": 5)");
        emitter->Attached = attached;
        emitter->Host().SetEuler({0, 90, 0});
        emitter->Emit(1);
        emitter->Host().SetPosition({0, 0, 10});
        RunFrames(61);
        // One second at speed 4 along x, and a fall of 2 / 2 = 1. Only the attached particle
        // follows the later move to z = 10.
        EXPECT_TRUE(Near(emitter->WorldBounds().Center(), {4, -1, attached ? 10 : 0}, 0.03f));
    }
}

TEST_F(ParticlesTest, SpreadsAlongItsWayButNotAlongAJump) {
    const auto emitter = Emitter(R"("Loop": true, "RatePerMetre": 2)");
    for (const float x : {0.0f, 3.0f, 300.0f}) {
        emitter->Host().SetPosition({x, 0, 0});
        RunFrames();
    }
    // The 3 m step gives 6 particles half a metre apart, hence 2.5 m from first to last. The jump
    // of 297 m gives none.
    EXPECT_EQ(emitter->Count(), 6);
    EXPECT_TRUE(Near(emitter->WorldBounds().Size(), {2.5f, 0, 0}));
}

}  // namespace
