/*
 * Runs traffic lights against simulated time and checks that they keep one common phase, even when
 * they are enabled late, switched off or stashed with their sector, and that the generator puts
 * lights in the right places. Lights are built from JSON, and Lit turns their burning lamps into
 * letters, so a whole sequence can be compared as text. Lights with the same RedFirst must agree
 * at each sample.
 */
#include <gmock/gmock.h>

#include "game/city/lights/traffic_light.hpp"
#include "game/city/lights/traffic_lights_generator.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Traffic;

namespace {

class TrafficLightTest : public RunTest {
protected:
    /// Red for 10 seconds, yellow for 2, green for 10.
    static std::string LightJson(bool redFirst, float x = 0) {
        return fmt::format(R"({{"position": [{}, 0, 50], "children": {{"R": {{}}, "Y": {{}}, "G": {{}}}},
            "TrafficLight": {{"RedFirst": {},
            "LightAndObjects": [{{"TrafficLight": "Red", "ActiveTime": 10, "Objects": ["R"]}},
                                {{"TrafficLight": "Yellow", "ActiveTime": 2, "Objects": ["Y"]}},
                                {{"TrafficLight": "Green", "ActiveTime": 10, "Objects": ["G"]}}]}}}})",
                           x, redFirst);
    }
    static Ref<Object> Light(bool redFirst) { return Build(LightJson(redFirst)); }

    // Reads the lamps' own active flags, so it also works while the light itself is off. Two lamps
    // at once would give two letters and a dark light none, which makes either show up in a
    // comparison.
    static std::string Lit(Ref<Object> light) {
        std::string lamps;
        for (const auto& lamp : light->Children()) lamps += lamp->Active() ? lamp->Name() : "";
        return lamps;
    }
};

TEST_F(TrafficLightTest, OppositeLightsSweepThroughOppositeColours) {
    const auto one = Light(true), other = Light(false);
    std::string ones, others;
    // Puts the samples in the middle of each second, away from the moments when the lamps change.
    RunSeconds(0.5f);
    for (int second = 0; second < 30; ++second) {
        ones += Lit(one);
        others += Lit(other);
        RunSeconds(1);
    }
    // A full round is 10 + 2 + 10 + 2 = 24 seconds, with yellow on the way to green and again on
    // the way back. The first red lasts only 5 samples, because a light joins a phase that is
    // already under way.
    EXPECT_EQ(ones, "RRRRRYYGGGGGGGGGGYYRRRRRRRRRRY");
    EXPECT_EQ(others, "GGGGGYYRRRRRRRRRRYYGGGGGGGGGGY");
}

TEST_F(TrafficLightTest, ALightThatIsEnabledJustBeforeATurnStaysInTheCitysPhase) {
    const auto early = Light(true);
    RunSeconds(11.5f);
    const auto late = Light(true);
    // 100 seconds cover more than four rounds, so a drift that builds up slowly would show as
    // well.
    for (int second = 0; second < 100; ++second) {
        ASSERT_EQ(Lit(late), Lit(early)) << second;
        RunSeconds(1);
    }
}

TEST_F(TrafficLightTest, ALightThatIsSwitchedOffMissesItsTurnsAndTakesUpThePhaseAgain) {
    const auto steady = Light(true), stashed = Light(true);
    RunSeconds(3);
    stashed->SetActive(false);
    RunSeconds(3);
    // At 6 seconds the steady light is in the yellow that runs from 5 to 7; the other still has
    // the red it showed when it was switched off at 3.
    EXPECT_EQ(Lit(steady), "Y");
    EXPECT_EQ(Lit(stashed), "R");
    RunSeconds(12.5f);
    // This is at 18.5 seconds, within the second yellow, so the light has to find its place in the
    // round and not go on from red.
    stashed->SetActive(true);
    for (int second = 0; second < 40; ++second) {
        ASSERT_EQ(Lit(stashed), Lit(steady)) << second;
        RunSeconds(1);
    }
}

// The viewer's block of sectors reaches from x = -100 to 200, and the sectors beside it to 300.
TEST_F(TrafficLightTest, ALightStaysOnBesideTheActiveSectorsAndComesBackInPhaseFromFurtherOut) {
    LoadScene(fmt::format(R"({{"Sectors": {{"SectorManager": {{}}, "StashManager": {{"UpdateOnStart": true}}}},
        "Eye": {{"tag": "MainCamera", "position": [50, 0, 50], "Camera": {{}}}},
        "Inside": {}, "Beside": {}, "Out": {}}})",
                          LightJson(true, 50), LightJson(true, 250), LightJson(true, 350)));
    RunFrames();
    const auto inside = Scenes::FindObject("Inside"), beside = Scenes::FindObject("Beside");
    // A plain search would miss this light, which its sector has already switched off.
    const auto out = Scenes::FindObject("Out", Inactive::Include);
    EXPECT_TRUE(inside->Active() && beside->Active());
    EXPECT_FALSE(out->Active());
    RunSeconds(6);
    EXPECT_EQ(Lit(beside), "Y");
    EXPECT_EQ(Lit(out), "R") << "not switched while it is off";

    const auto eye = Scenes::FindObject("Eye");
    // One sector to the east, the block reaches from x = 0 to 300 and the sectors beside it to
    // 400, so the light at 350 comes on.
    eye->SetPosition({150, 0, 50});
    ASSERT_TRUE(RunUntil([&] { return out->Active(); }, 2.1f));
    for (int second = 0; second < 30; ++second) {
        ASSERT_EQ(Lit(out), Lit(inside)) << second;
        ASSERT_EQ(Lit(beside), Lit(inside)) << second;
        RunSeconds(1);
    }
    eye->SetPosition({-150, 0, 50});
    ASSERT_TRUE(RunUntil([&] { return !beside->Active(); }, 2.1f));
    // Seen from x = -150 the block ends at 0 and the sectors beside it at 100: the light at 50
    // stays on, and those at 250 and 350 go off.
    EXPECT_TRUE(inside->Active() && !out->Active());
}

TEST_F(TrafficLightTest, TheGeneratorPlacesPacksOnCrossingsOrLightsOnWorkpieces) {
    const auto generator =
        Build(R"({"TrafficLightsGenerator": {"WorkpieceName": "Post"}})")->Find<TrafficLightsGenerator>();
    EXPECT_THAT([&] { generator->GenerateTrafficLightsPacks(); },
                testing::ThrowsMessage<Error>("Vehicle nodes container not found!"));
    // Only Fork has links, and three of them, so it is the one that calls for the triple pack.
    generator->VehicleNodesContainer = Build(R"({"children": {"A": {"Node": {}}, "B": {"Node": {}}, "C": {"Node": {}},
        "Fork": {"position": [5, 0, 0], "Node": {"NodeLinks": [{"Link": "../A"}, {"Link": "../B"}, {"Link": "../C"}]}}}})");
    generator->TripleTrafficLights = Build(R"({"name": "Three"})");
    generator->GenerateTrafficLightsPacks();
    const auto container = Scenes::FindObject("Traffic Lights");
    EXPECT_TRUE(Near(container->FindChild("Fork_Three(Clone)")->Position(), {5, 0, 0}));

    const auto street =
        Build(R"({"children": {"Post": {}, "Post~2": {"position": [9, 0, 0], "rotation": [0, 90, 0]}}})");
    const auto light = Light(false);
    // The light has a Post of its own, 2 m in front of its origin, which has to land on the
    // workpiece it replaces.
    Object::Create("Post", light)->SetLocalPosition({0, 0, 2});
    generator->ConfigurateWorkpiecePrefab = light;
    generator->GenerateTrafficLightsOnWorkpiece();
    // The second run clears away what the first one placed in the container.
    EXPECT_FALSE(container->FindChild("Fork_Three(Clone)"));
    EXPECT_FALSE(street->Child(1)->Active());
    // The workpiece at x = 9 is turned by 90 degrees, so the 2 m point along x and the light's
    // origin ends up at 9 - 2 = 7.
    EXPECT_TRUE(Near(container->Child(1)->Position(), {7, 0, 0}));
    EXPECT_FALSE(container->Child(0)->Find<TrafficLight>()->RedFirst);
    // The light it was copied from is not red first, so the generator has set this for the turned
    // street.
    EXPECT_TRUE(container->Child(1)->Find<TrafficLight>()->RedFirst);
}

}  // namespace
