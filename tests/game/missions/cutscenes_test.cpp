/*
 * Plays cutscenes built from JSON and checks which frame is current, which actions play and which
 * end callback fires. A held action does not end by itself, so a test moves a cutscene on by
 * calling EndScene, letting time run or raising the hero's death event. Start wires the fixture's
 * two counters to the callbacks, so it has to come before any check on them.
 */
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/missions/cutscenes/cutscene_actions.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;

namespace {

/// An action that plays until the test ends it.
class HeldAction final : public Cutscene {};
// The JSON scenes below name this type as text, so it has to be registered before one of them is
// built.
REGISTER_TYPE(HeldAction);

class CutscenesTest : public HeroTest {
protected:
    Ref<CutsceneManager> MakeCutscene(const std::string& json) { return Build(json)->Find<CutsceneManager>(); }

    // Counts calls instead of setting flags, so a callback that fires twice, or the wrong one
    // firing as well, shows up in the totals.
    void Start(CutsceneManager& cutscene) {
        cutscene.Init([this] { ++normal; }, [this] { ++forced; });
    }

    // Looks the action up by its base type on the named child, so the name must be a child that
    // carries an action.
    static Ref<Cutscene> Action(CutsceneManager& cutscene, const std::string& name) {
        return cutscene.Host().FindChild(name)->Find<Cutscene>();
    }

    int normal = 0;
    int forced = 0;
};

// Main ends its frame through EndMainAction while Side, which is not a main action, still plays.
// The middle frame has a time but no actions, and the last frame has neither a main action nor
// EndMainAction.
constexpr auto kThreeFrames = R"({
  "CutsceneManager": {"Scenes": [
    {"Name": "Main", "Scenes": ["Main", "Side"], "EndMainAction": true},
    {"Name": "Empty", "Time": 1},
    {"Name": "Last", "Scenes": ["Last"]}
  ]},
  "children": {"Main": {"HeldAction": {"IsMainAction": true}}, "Side": {"HeldAction": {}}, "Last": {"HeldAction": {}}}
})";

TEST_F(CutscenesTest, TheMainActionEndsItsFrameAndAnEmptyFrameAfterItIsSkipped) {
    const auto cutscene = MakeCutscene(kThreeFrames);
    Start(*cutscene);
    EXPECT_TRUE(Action(*cutscene, "Side")->IsPlaying);
    Action(*cutscene, "Main")->EndScene(true);
    // No time has run since EndScene, so the index goes from 0 to 2 without waiting out the empty
    // frame's Time of 1.
    EXPECT_EQ(cutscene->CurrentIndex(), 2) << "past the empty frame at once";
    EXPECT_FALSE(Action(*cutscene, "Side")->IsPlaying) << "ended with its frame";
    EXPECT_TRUE(Action(*cutscene, "Last")->IsPlaying);

    Action(*cutscene, "Last")->EndScene(true);
    EXPECT_FALSE(cutscene->Inited());
    EXPECT_EQ(cutscene->CurrentIndex(), 2) << "stays on the last frame";
    // Gives a late or second callback time to arrive before the counters are read.
    RunSeconds(0.5f);
    EXPECT_EQ(std::pair(normal, forced), std::pair(1, 0)) << "only the normal callback";
}

// An empty frame at the start is not skipped like one in the middle: it lasts for its Time. After
// 0.3 s of 0.5 the cutscene still runs, and after 0.7 s it has ended.
TEST_F(CutscenesTest, AnEmptyFirstFrameRunsOutOfTimeWithTheForcedCallback) {
    const auto cutscene =
        MakeCutscene(R"({"CutsceneManager": {"Scenes": [{"Name": "Empty", "Time": 0.5}, {"Name": "Next"}]}})");
    Start(*cutscene);
    RunSeconds(0.3f);
    EXPECT_TRUE(cutscene->Inited());
    RunSeconds(0.4f);
    EXPECT_FALSE(cutscene->Inited());
    EXPECT_EQ(std::pair(normal, forced), std::pair(0, 1));
}

TEST_F(CutscenesTest, TheHerosDeathCutsItShortOnceAndLaterDeathsDoNothing) {
    const auto cutscene = MakeCutscene(kThreeFrames);
    const auto deaths = Game::Character::PlayerDieManager::Instance();
    // The second turn shows that a cutscene cut short can be started again with the same result.
    for (int run = 0; run < 2; ++run) {
        Start(*cutscene);
        deaths->PlayerDiedEvent(0);
        EXPECT_FALSE(cutscene->Inited());
        EXPECT_FALSE(Action(*cutscene, "Main")->IsPlaying || Action(*cutscene, "Side")->IsPlaying);
    }
    EXPECT_EQ(std::pair(normal, forced), std::pair(0, 2)) << "one forced end for each death in a cutscene";
    // The death event is shared, so listeners are counted by owner and those of other objects do
    // not matter.
    const auto listeners = deaths->PlayerDiedEvent.Snapshot();
    EXPECT_EQ(std::count_if(listeners.begin(), listeners.end(),
                            [&](const auto& listener) { return listener.Owner() == AnyRef(cutscene.Get()); }),
              1)
        << "listening once, however often it ran";
    deaths->PlayerDiedEvent(0);
    EXPECT_EQ(forced, 2);
}

TEST_F(CutscenesTest, ACameraHandedFromFrameToFrameStaysOffTheStartMode) {
    const auto cutscene = MakeCutscene(R"({
      "CutsceneManager": {"Scenes": [
        {"Name": "First", "Scenes": ["First", "Hold1"], "EndMainAction": true},
        {"Name": "Second", "Scenes": ["Second", "Hold2"], "EndMainAction": true}
      ]},
      "children": {
        "P1": {"position": [6, 4, -6]}, "P2": {"position": [-5, 3, 7]},
        "First": {"CustscenCameraControl": {"CameraMode": "@camera/look_at", "CameraPosition": "../P1"}},
        "Second": {"CustscenCameraControl": {"CameraMode": "@camera/look_at", "CameraPosition": "../P2"}},
        "Hold1": {"HeldAction": {"IsMainAction": true}}, "Hold2": {"HeldAction": {"IsMainAction": true}}
      }
    })");
    const auto director = Game::Character::CameraManager::Instance();
    const auto startMode = director->GetCurrentCameraMode();
    const auto view = [&] { return director->ViewCamera->Host().Position(); };
    Start(*cutscene);
    RunFrames(3);
    EXPECT_TRUE(Near(view(), {6, 4, -6}, 0.01f));
    EXPECT_EQ(director->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::LookAt);

    Action(*cutscene, "Hold1")->EndScene(true);
    // Read before another frame runs, so it shows the mode that the handover itself leaves behind.
    EXPECT_NE(director->GetCurrentCameraMode(), startMode) << "no pass through the start mode";
    RunFrames(3);
    EXPECT_TRUE(Near(view(), {-5, 3, 7}, 0.01f));

    Action(*cutscene, "Hold2")->EndScene(true);
    EXPECT_EQ(director->GetCurrentCameraMode(), startMode) << "back at the end";
    EXPECT_EQ(normal, 1);
}

}  // namespace
