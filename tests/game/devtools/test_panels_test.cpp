/*
 * Builds small scenes from JSON, runs simulated time and checks what the developer panels leave
 * behind in labels, log lines and the active state of objects. The tests drive a panel either
 * through frames, as with the two meters, or by calling its public methods directly. Its expected
 * numbers come from the fields in the JSON, so a change there must be carried into the checks.
 */
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "game/devtools/meters.hpp"
#include "game/devtools/system_tests.hpp"
#include "game/devtools/ui_tests.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Devtools;

namespace {

/// In a developer run, which the meters need.
class TestPanelsTest : public RunTest {
protected:
    // The second argument turns the developer switch on. A plain Restart() later in a test goes
    // back to a run without it.
    TestPanelsTest() { Restart(1, true); }
};

TEST_F(TestPanelsTest, TheFrameRateIsTheFramesOfEachPeriodOverItsLength) {
    const Ref<FPSCounter> counter =
        Build(R"({"Label": {}, "FPSCounter": {"display": "{0} a second"}})")->Find<FPSCounter>();
    // With a step of 1/60 s, for example, the counter must show 60 and the label "60 a second":
    // the {0} in "display" is where the number goes.
    RunSeconds(1.05f);
    EXPECT_EQ(counter->currentFps, RoundToInt(1 / Time::Step()));
    EXPECT_EQ(counter->Find<Label>()->Text(), fmt::format("{} a second", counter->currentFps));

    Restart();
    const Ref<FPSCounter> plain = Build(R"({"Label": {"text": "-"}, "FPSCounter": {}})")->Find<FPSCounter>();
    RunSeconds(1);
    EXPECT_EQ(plain->Find<Label>()->Text(), "-") << "still without the developer switch";
}

TEST_F(TestPanelsTest, TheDamageMeterTakesNoHarmAndReportsEachPeriodAnew) {
    const Ref<DPSMeter> meter = Build(R"({"DPSMeter": {"time": 2}})")->Find<DPSMeter>();
    const float health = meter->Health->Current;
    // Longer than the meter's period of 2 s, so a report of zero damage would have shown up by
    // now.
    RunSeconds(3);
    EXPECT_FALSE(Logged("Total damage")) << "idle until hit";

    // Both kinds of damage go into one sum: 30 + 20 = 50, and over the period of 2 s that makes 25
    // a second.
    meter->OnHit(DamageType::Bullet, nullptr, 30, {}, {});
    meter->OnHit(DamageType::Explosion, nullptr, 20, {}, {});
    EXPECT_EQ(meter->Health->Current, health);
    RunSeconds(2.1f);
    EXPECT_TRUE(Logged("Total damage: 50 DPS: 25"));
    EXPECT_EQ(meter->curDmg, 0);
    // The sum starts again from zero, so this period gives 8 / 2 = 4. A sum carried over would
    // have reported 58.
    meter->OnHit(DamageType::Bullet, nullptr, 8, {}, {});
    RunSeconds(2.1f);
    EXPECT_TRUE(Logged("Total damage: 8 DPS: 4"));
}

TEST_F(TestPanelsTest, TheCameraSwitchKeepsOneActiveAndNamesIt) {
    const Ref<CameraSwitch> views = Build(R"({"CameraSwitch": {"objects": ["A", "B", "C"], "text": "Name"},
        "children": {"A": {}, "B": {"active": false}, "C": {"active": false}, "Name": {"Label": {}}}})")
                                        ->Find<CameraSwitch>();
    RunFrames();
    const Ref<Label> name = views->Host().FindChild("Name")->Find<Label>();
    EXPECT_EQ(name->Text(), "A");
    // The list wraps round: after C, the last entry, comes A again.
    for (const char* expected : {"B", "C", "A"}) {
        views->NextCamera();
        EXPECT_EQ(name->Text(), expected);
        // The three names differ, so comparing each with the expected one proves that exactly one
        // view is active.
        for (const Ref<Object>& view : views->objects) EXPECT_EQ(view->Active(), view->Name() == expected);
    }
}

TEST_F(TestPanelsTest, ATrainingStepHidesTheInterfacesPicturesAndShowsItsElementsWithTheirParents) {
    const Ref<Object> root = Build(R"({"TrainingUIManager": {"Canvas": "Canvas",
            "uiGroup": [{"State": "JosticAim", "UIElement": ["Canvas/Pad/Aim"]}, {"State": "Move", "UIElement": ["Canvas/Jump"]}]},
        "children": {"Canvas": {"Picture": {}, "children": {
            "Pad": {"active": false, "Picture": {}, "children": {"Aim": {"active": false, "Picture": {}}}},
            "Jump": {"active": false, "Picture": {}}}}}})");
    const Ref<TrainingUIManager> training = root->Find<TrainingUIManager>();
    RunFrames();
    EXPECT_EQ(TrainingUIManager::Instance(), training);
    std::vector<std::string> collected;
    for (const Ref<Object>& element : training->allUIObj) collected.push_back(element->Name());
    EXPECT_EQ(collected, (std::vector<std::string>{"Canvas", "Pad", "Aim", "Jump"})) << "depth first";
    // The starting states are kept in the same order as allUIObj: index 0 is the active Canvas,
    // index 2 the inactive Aim.
    ASSERT_EQ(training->defaultUI.size(), 4u);
    EXPECT_TRUE(training->defaultUI[0].isActiv);
    EXPECT_FALSE(training->defaultUI[2].isActiv);

    training->StartTrainig(StateUI::JosticAim);
    const Ref<Object> aim = root->FindChild("Canvas/Pad/Aim");
    // Pad and Aim both start inactive. Switching on Aim alone would leave it invisible under its
    // parent, so the step has to activate Pad too.
    EXPECT_TRUE(aim->Active() && aim->Parent()->Active());
    EXPECT_FALSE(root->FindChild("Canvas/Jump")->Active()) << "another step's element";
    // This includes Aim: its object is active while its own picture is off.
    for (const Ref<Object>& element : training->allUIObj) EXPECT_FALSE(element->Find<Picture>()->Enabled());
}

TEST_F(TestPanelsTest, TheInterfaceLogWritesIntoItsLabelOnlyWhenItHasOne) {
    // No label is set yet, so the message is dropped without an error and must not turn up once a
    // label exists.
    UITemplate::Debug::LogMessage("lost");
    UITemplate::Debug::logText() = Build(R"({"Label": {"text": "log"}})")->Find<Label>();
    UITemplate::Debug::LogMessage("one");
    // Log leaves the label alone; LogMessage is the call that appends a line to it.
    UITemplate::Debug::Log("ignored");
    UITemplate::Debug::LogMessage("two");
    EXPECT_EQ(UITemplate::Debug::logText()->Text(), "log\none\ntwo");
}

}  // namespace
