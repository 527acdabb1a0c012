/*
 * Checks what the bridge does off the device, with its test switch on, and with a recording
 * activity standing in for the kit. The recorder keeps the calls the bridge makes and gives
 * prepared answers, while SendToGame plays the kit's replies. Callbacks add to local variables,
 * which shows whether and in what order they ran.
 */
#include "engine/input/input_feed.hpp"
#include "engine/os/preferences.hpp"
#include "engine/ui/pointers.hpp"
#include "game/camera_input/widgets/buttons.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "tests/support/recording_activity.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class BridgeTest : public RunTest {
protected:
    BridgeTest() {
        Build(R"({"extends": "services/common"})");
        bridge = Constant::Instance();
        RunFrames();
    }

    /// The number of callbacks that a video and an order run at once.
    int GrantedAtOnce() {
        // The callbacks hold a reference to this local, so the helper suits only the cases where
        // they run before it returns.
        int granted = 0;
        bridge->openVideo([&] { ++granted; });
        bridge->pay(3, [&] { ++granted; });
        return granted;
    }

    void Tap(std::string_view key) {
        InputFeed::Key(key, true);
        InputFeed::Key(key, false);
        RunFrames(3);
    }

    Ref<Constant> bridge;
};

TEST_F(BridgeTest, OffTheDeviceItGivesItsDefaultsAndGrantsAtOnce) {
    EXPECT_EQ(bridge->getChannel(), "xiaomi");
    EXPECT_EQ(bridge->getAge(), 8);
    EXPECT_TRUE(bridge->getReward());
    EXPECT_FALSE(bridge->getOrder());
    EXPECT_EQ(GrantedAtOnce(), 2);
    bridge->exit();
    EXPECT_FALSE(Run::QuitRequested());
}

TEST_F(BridgeTest, WithTheTestSwitchNothingReachesTheKit) {
    // Attached although nothing should arrive, so that a call that did get through would be
    // recorded.
    RecordingActivity& kit = RecordingActivity::AttachNew();
    bridge->isTest = true;
    EXPECT_FALSE(bridge->getReward());
    EXPECT_EQ(GrantedAtOnce(), 2);
    bridge->changeState(1);
    bridge->showTip("Hello");
    bridge->exit();
    EXPECT_TRUE(Run::QuitRequested());
    EXPECT_FALSE(Logged("Hello"));
    EXPECT_EQ(kit.TakeCalls(), RecordingActivity::Calls());
}

TEST_F(BridgeTest, OnTheDeviceOnlyTheLatestRequestOfEachKindHearsTheKit) {
    RecordingActivity& kit = RecordingActivity::AttachNew();
    kit.answers["getChannel"] = "vivo";
    EXPECT_EQ(bridge->getChannel(), "vivo");
    // The log line carries the bridge's default, not the kit's answer, and its colon is a
    // full-width one.
    EXPECT_TRUE(Logged("getChannel：xiaomi"));

    std::string heard;
    bridge->openVideo([&] { heard += "first "; });
    bridge->openVideo([&] { heard += "second "; });
    bridge->pay(7, [&] { heard += "paid"; });
    // Both video requests reach the kit, but the second callback replaces the first, so one
    // success runs only the second.
    EXPECT_EQ(kit.TakeCalls(), (RecordingActivity::Calls{"getChannel", "openVideo", "openVideo", "pay 7"}));
    EXPECT_EQ(heard, "");

    Activity::SendToGame("RewardNode", "RewardSuccess");
    Activity::SendToGame("RewardNode", "buySuccess");
    // The argument becomes part of the key: "budan" and "42" store 1 under "budan42".
    Activity::SendToGame("RewardNode", "budan", "42");
    RunFrames();
    EXPECT_EQ(heard, "second paid");
    EXPECT_EQ(Preferences::GetInt("budan42"), 1);
}

TEST_F(BridgeTest, TheDeleteKeyWipesTheStoreOnlyForDevelopers) {
    Preferences::SetInt("kept", 1);
    Tap("Delete");
    EXPECT_TRUE(Preferences::Has("kept"));
    *Game::Managers::GameManager::ShowDebugs = true;
    // The same key as before, so the debug switch alone makes the difference.
    Tap("Delete");
    EXPECT_FALSE(Preferences::Has("kept"));
}

}  // namespace

TEST_F(BridgeTest, TheJumpAndSprintButtonsReportTheirScreens) {
    RecordingActivity& kit = RecordingActivity::AttachNew();
    bridge->isTest = false;
    // Fire is pressed as well to show that other buttons report nothing: three presses give only
    // the calls with 20 and 21.
    for (const char* name : {"Jump", "Sprint", "Fire"}) {
        const auto button =
            Build(fmt::format(R"({{"ButtonHandler": {{"Name": "{}"}}}})", name))->Find<Game::UI::ButtonHandler>();
        button->OnPress(PointerEvent{});
        EXPECT_TRUE(VirtualControls::Held(name)) << name;
        // Lets go of the control, which would otherwise stay held.
        button->OnRelease(PointerEvent{});
    }
    EXPECT_EQ(kit.TakeCalls(), (RecordingActivity::Calls{"changeState 20", "changeState 21"}));
}
