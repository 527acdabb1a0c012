/*
 * Plays training hints and a touch overlay in small scenes written out here. TrainingTest loads a
 * manager with three hints, runs frames until one is current, ends it by a tap, steering, skipping
 * or completing it, and then looks at the queue, the time scale and the profile. What a test wants
 * already done goes into the profile before Load. ClickableReverseTest feeds touches to an overlay
 * and checks which element beneath it reacts.
 */
#include "engine/input/input_feed.hpp"
#include "engine/input/virtual_controls.hpp"
#include "engine/ui/box.hpp"
#include "engine/ui/label.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/training/clickable_reverse.hpp"
#include "game/missions/training/training_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent::Training;

namespace {

/// Two tap hints and an input hint about three buttons, 5 s apart.
class TrainingTest : public RunTest {
protected:
    // Not part of the set-up, because some tests fill the profile first. It has to be called again
    // after each Restart, which also renews the manager reference.
    void Load() {
        // The spacing goes by the wall clock, which then moves with the frames.
        Time::SetUnixNow(1.75e9);
        // Fixes the language, since a test compares the panel's text with the English words.
        LocalizationManager::GetInstance().setLang(LocalizationManager::english);
        // The hints, the panel and the mask start inactive. The two tap hints are in the start
        // list, while the stick's hint is in the list that waits for its element to be on show.
        LoadScene(R"({
            "Canvas": {"Canvas": {}, "children": {
                "Map": {"Box": {"at": "top-left", "size": 60, "margin": 20}, "Picture": {}},
                "Shop": {"Box": {"at": "top", "size": 60, "margin": 20}, "Picture": {}},
                "Stick": {"Box": {"at": "bottom-left", "size": 120, "margin": 20}, "Picture": {}},
                "Panel": {"active": false, "Box": {}, "Picture": {"color": "ink/0.5"}, "children": {
                    "Message": {"Box": {"size": [400, 40]}, "Label": {}},
                    "Continue": {"Box": {"at": "bottom", "size": [400, 40]}, "Label": {}},
                    "Frame": {"Box": {"size": 10}, "Picture": {}},
                    "Helper": {"Box": {"size": 10}}
                }},
                "MapHint": {"active": false, "TrainingBase": {"TrainingName": "Map", "ObjectForActive": "/Canvas/Map",
                                                              "ObjectDescription": "The map", "AdditionalPointerScalling": 0.2}},
                "ShopHint": {"active": false, "TrainingBase": {"TrainingName": "Shop", "ObjectForActive": "/Canvas/Shop"}},
                "Mask": {"active": false, "Box": {}},
                "StickHint": {"active": false, "TrainingInput": {"TrainingName": "Stick", "ObjectForActive": "/Canvas/Stick",
                    "TestableAxis": [{"AxisName": "Horizontal", "CanBeNegative": true, "HoldTime": 2}]}}
            }},
            "Training": {"TrainingManager": {
                "StartTrainings": ["/Canvas/MapHint", "/Canvas/ShopHint"], "OnActiveTrainings": ["/Canvas/StickHint"],
                "TimeToStartTrainings": 1, "TimeBetweenTrainings": 5, "TrainingPanel": "/Canvas/Panel",
                "MessageText": "/Canvas/Panel/Message", "ToContinueMessageText": "/Canvas/Panel/Continue",
                "Pointers": ["/Canvas/Panel/Frame"], "EmptyHelper": "/Canvas/Panel/Helper",
                "m_BlockingUIObjects": ["/Canvas/Mask"]
            }}
        })");
        manager = TrainingManager::Instance();
    }

    // An empty string stands for no hint on show, so each hint in the scene needs a name.
    std::string Current() const { return manager->currentTraining ? manager->currentTraining->TrainingName : ""; }
    static Ref<Object> Element(const char* name) { return Scenes::FindObject(std::string("Canvas/") + name); }

    Ref<TrainingManager> manager;
};

TEST_F(TrainingTest, ATapHintPausesTheGameUntilTheTapAndTheNextWaitsFiveSecondsAfterIt) {
    Load();
    RunSeconds(0.9f);
    EXPECT_EQ(Current(), "") << "the hints wait for their start";
    // Seven seconds leave room for the start after 1 s and one gap of 5 s.
    ASSERT_TRUE(RunUntil([&] { return !Current().empty(); }, 7));
    EXPECT_EQ(Current(), "Map");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Scenes::FindObject("Canvas/Panel")->Active());
    EXPECT_EQ(Scenes::FindObject("Canvas/Panel/Continue")->Find<Label>()->Text(), "Tap anywhere to continue.");
    const Rect map = Box::ScreenAreaOf(*Element("Map"));
    const Rect frame = Box::ScreenAreaOf(*Scenes::FindObject("Canvas/Panel/Frame"));
    EXPECT_TRUE(Near({frame.Center(), 0}, {map.Center(), 0}, 0.5f));
    // The extra scaling of 0.2 makes the frame 1.2 times its element, so the map's 60 becomes 72.
    EXPECT_TRUE(Near({frame.Size(), 0}, {map.Size() * 1.2f, 0}, 0.5f));

    manager->ClickOnBlockerPanel();
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(Scenes::FindObject("Canvas/Panel", Inactive::Include)->Active());
    // The two waits lie on either side of the 5 s gap: nothing at 4.8 s after the tap, the next
    // hint by 5.2 s. A gap counted from when the hint appeared could end sooner.
    RunSeconds(4.8f);
    EXPECT_EQ(Current(), "");
    RunSeconds(0.4f);
    EXPECT_EQ(Current(), "Shop");
}

TEST_F(TrainingTest, NoMoreHintsEndsTheHintOnShowResumesTheGameAndKeepsEveryLaterOneAway) {
    Load();
    ASSERT_TRUE(RunUntil([&] { return Current() == "Map"; }, 7));
    manager->SkipTraining();
    EXPECT_EQ(Current(), "");
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_TRUE(manager->trainingsQueue.empty());
    EXPECT_TRUE(BaseProfile::SkipTraining());
    // Longer than the start delay and the gap together, so an empty result can't be a hint that is
    // merely still waiting.
    RunSeconds(8);
    EXPECT_EQ(Current(), "");
    Restart();
    Load();
    RunSeconds(8);
    EXPECT_EQ(Current(), "") << "nor in the next game";
}

TEST_F(TrainingTest, AHintWhoseElementIsDestroyedWhileQueuedNeverShows) {
    Load();
    RunSeconds(1.2f);
    ASSERT_EQ(manager->trainingsQueue.size(), 3u) << "the stick's hint joins once it is watched on show";
    Element("Shop")->DestroyNow();
    // Checked without a frame in between: the hint has to leave the queue as its element is
    // destroyed.
    EXPECT_EQ(manager->trainingsQueue.size(), 2u);
    // Only two hints remain for three rounds. In the last one RunUntil uses up its time, which is
    // why its result is not asserted, and CompleteThisTraining is called with no hint current.
    for (int hint = 0; hint < 3; ++hint) {
        RunUntil([&] { return !Current().empty(); }, 7);
        EXPECT_NE(Current(), "Shop");
        manager->CompleteThisTraining();
    }
    EXPECT_TRUE(manager->trainingsQueue.empty());
}

TEST_F(TrainingTest, AnInputHintEndsAfterTwoSecondsOfSteeringEitherWayAndNotOnATap) {
    // With both tap hints stored as done before the load, the stick's hint is the only one left to
    // come.
    BaseProfile::StoreArray(std::vector<std::string>{"Map", "Shop"}, TrainingManager::CompletedTrainingsArrayName);
    Load();
    // The scene has no joystick component, so the test supplies the axis that the hint watches.
    VirtualAxis horizontal = VirtualAxis::Register("Horizontal");
    ASSERT_TRUE(RunUntil([&] { return Current() == "Stick"; }, 8));
    EXPECT_GT(Time::Scale(), 0) << "the game runs on";
    manager->ClickOnBlockerPanel();
    EXPECT_EQ(Current(), "Stick");
    // Steering adds up over pauses and in both directions: 1.2 s to the left, 1 s of rest that
    // counts for nothing, then 0.6 s to the right give 1.8 s, short of the 2 s needed. The last
    // 0.4 s bring it to 2.2 s.
    horizontal.Set(-1);
    RunSeconds(1.2f);
    horizontal.Set(0);
    RunSeconds(1);
    // Half a deflection counts as full time. Weighted by its size, the 1 s held here would add 0.5
    // to 1.2, and the hint would not end.
    horizontal.Set(0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(Current(), "Stick");
    RunSeconds(0.4f);
    EXPECT_EQ(Current(), "");
    // The axis was registered by the test and not by the scene, so the test takes it away itself.
    horizontal.Remove();
}

TEST_F(TrainingTest, AnInputHintGivesWayToAScreenOpenedOverItAndComesAgainWhileATapHintStays) {
    // Leaves one hint of each kind, Map to be tapped and Stick to be steered, to compare them
    // under the same mask.
    BaseProfile::StoreArray(std::vector<std::string>{"Shop"}, TrainingManager::CompletedTrainingsArrayName);
    Load();
    const Ref<Object> mask = Scenes::FindObject("Canvas/Mask", Inactive::Include);
    ASSERT_TRUE(RunUntil([&] { return Current() == "Map"; }, 7));
    mask->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_EQ(Current(), "Map") << "a tap hint holds the game, and any tap ends it";
    manager->ClickOnBlockerPanel();
    // The mask has to go before the next wait, as the stick's hint does not appear while it shows.
    mask->SetActive(false);

    ASSERT_TRUE(RunUntil([&] { return Current() == "Stick"; }, 7));
    mask->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(Scenes::FindObject("Canvas/Panel", Inactive::Include)->Active());
    EXPECT_FALSE(Scenes::FindObject("Canvas/StickHint", Inactive::Include)->Active());
    // The list begins with the stored Shop, and Map joins it after its tap. A hint that was only
    // pushed aside is not entered, which lets it come back.
    EXPECT_EQ(manager->completedTrainings, (std::vector<std::string>{"Shop", "Map"})) << "not done";
    RunSeconds(8);
    EXPECT_EQ(Current(), "") << "not while the screen shows";
    mask->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return Current() == "Stick"; }, 7));
}

TEST_F(TrainingTest, DoneHintsStayDoneAcrossRunsUntilTheSettingSwitchesThemOnAgain) {
    Load();
    ASSERT_TRUE(RunUntil([&] { return !Current().empty(); }, 7));
    manager->ClickOnBlockerPanel();
    TrainingToggle toggle;
    // The switch and the stored flag are opposites: false here makes SkipTraining true.
    toggle.ToggleAction(false);
    RunSeconds(8);
    EXPECT_EQ(Current(), "") << "switched off, the queued hints wait";
    EXPECT_TRUE(BaseProfile::SkipTraining());

    Restart();
    Load();
    RunSeconds(8);
    EXPECT_EQ(Current(), "");
    toggle.ToggleAction(true);
    EXPECT_FALSE(BaseProfile::SkipTraining());
    // Map was tapped away in the first run, so seeing it again shows that switching the hints on
    // also forgot the done ones.
    Restart();
    Load();
    ASSERT_TRUE(RunUntil([&] { return !Current().empty(); }, 7));
    EXPECT_EQ(Current(), "Map") << "every hint may show again";
    manager->ClickOnBlockerPanel();

    Restart();
    Load();
    ASSERT_TRUE(RunUntil([&] { return !Current().empty(); }, 7));
    EXPECT_EQ(Current(), "Shop") << "a done hint stays done";
    manager->ClickOnBlockerPanel();
    // Clearing removes the stored array itself, so reading it gives no value instead of an empty
    // list.
    TrainingManager::ClearCompletedTrainingsInfo();
    EXPECT_FALSE(BaseProfile::ResolveArray<std::string>(TrainingManager::CompletedTrainingsArrayName).has_value());
}

/// A stick and a button over a look pad, under an overlay that passes touches on.
class ClickableReverseTest : public RunTest {
protected:
    void SetUp() override {
        // The overlay is the last child and therefore lies over the others. The button's icon has
        // no listener of its own, and a click on the button switches the lamp off, which is how
        // the tests notice it.
        LoadScene(R"({"Canvas": {"Canvas": {}, "children": {
            "Pad": {"Box": {}, "Picture": {"color": "clear"}, "TouchPad": {"HorizontalAxisName": "LookX", "VerticalAxisName": "LookY"}},
            "Stick": {"Box": {"at": "bottom-left", "size": 240}, "Picture": {}, "Joystick": {"Base": "Base", "Thumb": "Thumb"},
                      "children": {"Base": {"Box": {"size": 200}}, "Thumb": {"Box": {"size": 50}, "Picture": {}}}},
            "Button": {"Box": {"at": "top", "size": 100}, "Picture": {},
                       "PushButton": {"click": {"on": "/Canvas/Lamp", "call": "Active", "with": false}},
                       "children": {"Icon": {"Box": {"size": 40}, "Picture": {}}}},
            "Lamp": {"Box": {"size": 10}},
            "Overlay": {"Box": {}, "Picture": {"color": "clear"}, "ClickableReverse": {},
                        "children": {"Card": {"Box": {"size": 100}, "Picture": {}}}}
        }}})");
    }
    void Touch(TouchPhase phase, Vec2 position) {
        // Every touch has the same index, so a press must be released before the next one starts.
        // Running frames after each phase keeps the phases from falling together.
        InputFeed::Touch(0, phase, position);
        RunFrames();
    }
    static Vec2 Middle(const char* path) { return Box::ScreenAreaOf(*Scenes::FindObject(path)).Center(); }
    static float Horizontal() { return Game::Controls::GetAxis("Horizontal"); }
};

TEST_F(ClickableReverseTest, ATapReachesTheButtonBelowAndOnlyWhenItPressedIt) {
    const Ref<Object> lamp = Scenes::FindObject("Canvas/Lamp");
    const Vec2 button = Middle("Canvas/Button/Icon");
    ASSERT_EQ(Ui::ElementsAt(button).front(), Scenes::FindObject("Canvas/Overlay")) << "the overlay is on top";
    // The press starts 150 from the middle of a button of size 100, so outside it, and only the
    // release is over it.
    Touch(TouchPhase::Down, button + Vec2(0, -150));
    Touch(TouchPhase::Move, button);
    Touch(TouchPhase::Up, button);
    EXPECT_TRUE(lamp->Active()) << "a press elsewhere that lifts over it is no tap";
    Touch(TouchPhase::Down, button);
    Touch(TouchPhase::Up, button);
    EXPECT_FALSE(lamp->Active()) << "an element without a listener passes it up";

    // The tap above put the lamp out. It must be lit again for the last check to mean anything.
    lamp->SetActive(true);
    Touch(TouchPhase::Down, Middle("Canvas/Overlay/Card"));
    Touch(TouchPhase::Up, Middle("Canvas/Overlay/Card"));
    EXPECT_TRUE(lamp->Active()) << "its own children are not below it";
}

TEST_F(ClickableReverseTest, AStickBelowFollowsTheDragAndLetsGoWhenTheOverlayGoes) {
    const Vec2 stick = Middle("Canvas/Stick");
    Touch(TouchPhase::Down, stick);
    Touch(TouchPhase::Move, stick + Vec2(60, 0));
    // The finger is now beyond the base, which is 200 wide, yet the stick still follows it and the
    // axis stops at 1.
    Touch(TouchPhase::Move, stick + Vec2(200, 0));
    EXPECT_EQ(Horizontal(), 1);
    EXPECT_EQ(Game::Controls::GetAxis("LookX"), 0) << "the pad beneath the stick is not dragged with it";
    Touch(TouchPhase::Up, stick + Vec2(200, 0));
    EXPECT_EQ(Horizontal(), 0) << "the release reaches it";

    Touch(TouchPhase::Down, stick);
    Touch(TouchPhase::Move, stick + Vec2(-100, 0));
    EXPECT_EQ(Horizontal(), -1);
    // The finger is still down here, so the axis can return to 0 only because the overlay was
    // hidden.
    Scenes::FindObject("Canvas/Overlay")->SetActive(false);
    RunFrames();
    EXPECT_EQ(Horizontal(), 0) << "a hidden overlay lets go of what it holds";
    // Ends the touch, so that no finger stays down after the test.
    Touch(TouchPhase::Up, stick + Vec2(-100, 0));
}

}  // namespace
