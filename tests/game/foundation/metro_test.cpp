/*
 * Follows a metro ride from the stairs to the exit of another station, with the conditions that
 * keep a hero out and the ways a ride can be cut short or delayed. The manager holds the state
 * that the tests share with it: the current station, the chosen destination and whether the hero
 * is inside. Some tests walk the hero into a station's trigger, others set the current station
 * themselves and call the manager directly.
 */
#include "game/foundation/metro/metro.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/ui/controls.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/missions/cutscenes/cutscene_manager.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;

namespace {

/// Two stations 60 m apart on the yard's floor, whose entry cutscenes last half a second.
class MetroTest : public HeroTest {
protected:
    MetroTest() {
        Build(R"({"name": "Metro", "MetroManager": {}})");
        for (const float x : {20.0f, 80.0f}) {
            // The station hangs 2.5 m up and its exit lies 2.5 m lower, so on the floor. The
            // trigger reaches from -1.5 to 2.5 in height and 2 m to each side; the exit, 6 m away,
            // is outside it, so an arriving hero does not touch the trigger.
            stations.push_back(Build(fmt::format(R"({{
              "position": [{}, 2.5, 0], "layer": "Zone",
              "Metro": {{"EnterPoint": "Exit", "MainEnterCutsceneManager": "Enter", "MainExitCutsceneManager": "Leave"}},
              "BoxCollider": {{"IsTrigger": true, "Center": [0, -2, 0], "Size": [4, 4, 4]}},
              "children": {{
                "Exit": {{"position": [0, -2.5, -6]}},
                "Enter": {{"CutsceneManager": {{"Scenes": [{{"Name": "Down", "Time": 0.5}}]}}}},
                "Leave": {{"CutsceneManager": {{"Scenes": [{{"Name": "Up", "Time": 0.3}}]}}}}
              }}
            }})",
                                                 x))
                                   ->Find<Metro>());
        }
        RunFrames(2);
    }

    static MetroManager& Manager() { return *MetroManager::Instance(); }
    static FactionsManager& Factions() { return *FactionsManager::Instance(); }

    std::vector<Ref<Metro>> stations;
};

TEST_F(MetroTest, WithoutAManagerTheMetroIsNotFound) {
    Scenes::Find<MetroManager>()->Host().Destroy();
    RunFrames(1);
    EXPECT_THAT([] { MetroManager::Instance(); }, testing::ThrowsMessage<Error>("Metro Manager not find"));
}

TEST_F(MetroTest, ARideForgetsOneOrTwoStarsButNeverMakesThePoliceFriends) {
    // A ride adds 4, so -3 becomes 1 and -5 becomes -1. From -2 the sum would be 2, but it stops
    // at 1.5. At -6 the police forget nothing, and a relation of 3, already above the limit, is
    // not lowered.
    const std::vector<std::pair<float, float>> cases{{-3, 1}, {-5, -1}, {-6, -6}, {-2, 1.5f}, {3, 3}};
    for (const auto& [before, after] : cases) {
        // The call adds to the relation, so the difference from the present value is passed to
        // arrive at the wanted one.
        Factions().ChangePlayerRelations(Faction::Police, before - Factions().GetPlayerRelationsValue(Faction::Police));
        Manager().OnEnteredMetro();
        EXPECT_FLOAT_EQ(Factions().GetPlayerRelationsValue(Faction::Police), after) << "from " << before;
    }
}

TEST_F(MetroTest, OnlyAHeroWhoWalksDownTheStairsGoesIn) {
    // Both places lie inside the trigger, at heights of 1.0 and 0.1. Touching it is therefore not
    // enough: the hero must also be low enough.
    Hero().Host().SetPosition(stations[0]->Host().Position() + Vec3(0, -1.5f, 0));
    RunSeconds(0.2f);
    EXPECT_FALSE(Manager().InMetro) << "not on the top steps";
    Hero().Host().SetPosition(stations[0]->Host().Position() + Vec3(0, -2.4f, 0));
    ASSERT_TRUE(RunUntil([] { return Manager().InMetro; }, 0.5f));
    EXPECT_EQ(Manager().CurrentMetro, stations[0]);
}

TEST_F(MetroTest, NeitherAFlyingNorADrivingHeroGoesIn) {
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    // The same low place where a walking hero goes in, so only the driving or the flying can keep
    // the hero out.
    const Vec3 below = stations[0]->Host().Position() + Vec3(0, -2.4f, 0);
    interactions->inVehicle = true;
    Hero().Host().SetPosition(below);
    RunSeconds(0.3f);
    EXPECT_FALSE(Manager().InMetro) << "driving";
    // Cleared so that the second half tests flying alone.
    interactions->inVehicle = false;

    // Takes the hero away from the station first, since on foot it would go in before it could
    // take off.
    Hero().Host().SetPosition({0, 0, 0});
    Hero().animController->UseSuperFly = true;
    for (const auto& button : Hero().animController->FlyInputs) button->SetActive(true);
    RunFrames(2);
    InputFeed::Key("F", true);
    // The key stays down until the hero really flies; moving it below any earlier would test a
    // walking hero.
    ASSERT_TRUE(RunUntil([] { return Hero().IsFlying(); }, 1));
    InputFeed::Key("F", false);
    Hero().Host().SetPosition(below);
    RunSeconds(0.3f);
    EXPECT_FALSE(Manager().InMetro) << "flying";
}

// After a change of hero, the sensor and the distance are the new hero's: the old one was left 20 m away.
TEST_F(MetroTest, TheGetInButtonHidesWithinTwoSecondsOfWalkingAway) {
    SwitchToPlainHero();
    const auto button = Game::Character::PlayerInteractionsManager::Instance()->GetInMetroButton;
    ASSERT_TRUE(button);
    // Low enough that the hero, on the floor, stands at the head of its stairs.
    stations[0]->Host().SetPosition({20, 1.5f, 0});
    // Read after the station was lowered to 1.5, so the offset of -1.5 puts the hero on the floor.
    // One metre to the side is within the trigger, the 8 m used later is outside.
    const Vec3 station = stations[0]->Host().Position();
    Hero().Host().SetPosition(station + Vec3(0, -1.5f, -1));
    ASSERT_TRUE(RunUntil([&] { return button->Host().Active(); }, 0.5f)) << "offered beside the station";
    EXPECT_EQ(Manager().CurrentMetro, stations[0]);
    // Longer than the two seconds in which the button hides, to show that it stays while the hero
    // is near.
    RunSeconds(2.5f);
    EXPECT_TRUE(button->Host().Active()) << "near the station";
    Hero().Host().SetPosition(station + Vec3(0, -1.5f, -8));
    EXPECT_TRUE(RunUntil([&] { return !button->Host().Active(); }, 2.1f));
}

TEST_F(MetroTest, DyingOnTheWayDownLetsTheHeroGoInAgainLater) {
    Manager().CurrentMetro = stations[0];
    Manager().GetInMetro();
    ASSERT_TRUE(Manager().InMetro);
    // Raises the death event directly. If InMetro stayed set, the hero could not be let in again.
    Game::Character::PlayerDieManager::Instance()->PlayerDiedEvent(0);
    EXPECT_FALSE(Manager().InMetro);
    Manager().GetInMetro();
    EXPECT_TRUE(Manager().InMetro);
}

TEST_F(MetroTest, TheRideEndsAtTheChosenStationOnlyOnceOneIsChosen) {
    Manager().CurrentMetro = stations[0];
    Manager().GetInMetro();
    // Outlasts the entry cutscene of 0.5 s.
    RunSeconds(0.6f);
    Manager().TakeTheSubway();
    EXPECT_EQ(Manager().CurrentMetro, stations[0]) << "no destination yet";
    Manager().SetTerminus(stations[1]);
    Manager().TakeTheSubway();
    EXPECT_EQ(Manager().CurrentMetro, stations[1]);
    // The destination is used up by the ride, so the next one needs a new choice.
    EXPECT_FALSE(Manager().TerminusMetro);
    // Leaves time for the exit cutscene of 0.3 s, after which the hero counts as outside.
    ASSERT_TRUE(RunUntil([] { return !Manager().InMetro; }, 1));
    EXPECT_TRUE(Near(Hero().Host().Position(), stations[1]->Host().Position() + Vec3(0, -2.5f, -6), 0.5f));
}

// The player service turns the move down while no hero is in play, so the station asks again until it can move one.
TEST_F(MetroTest, TheArrivalWaitsForAHeroToMove) {
    Manager().CurrentMetro = stations[0];
    Manager().SetTerminus(stations[1]);
    const Ref<Game::Character::Player> hero = Heroes().Player;
    // The hero is missing just for the call itself, so the first attempt to move it must fail. It
    // is back before the frames in which the station tries again.
    Heroes().Player = nullptr;
    Manager().TakeTheSubway();
    Heroes().Player = hero;
    RunFrames(3);
    EXPECT_TRUE(Near(Hero().Host().Position(), stations[1]->Host().Position() + Vec3(0, -2.5f, -6), 0.5f));
}

}  // namespace
