/*
 * Builds small scenes from JSON and checks what the player would see of them: which panel, star or
 * text is shown, whether the game is paused and what was reported to the recording activity. The
 * fixture's constructor chooses the language and calls Begin, which builds the canvas that the
 * tests then search by child path. Pausing and preferences are reached through static calls rather
 * than through the canvas, so a test can change them from outside a panel and see how the panel
 * copes. Nearly all timing is done by running the scene for a number of seconds just short of, and
 * then just past, the moment in question.
 */
#include "engine/animation/animator.hpp"
#include "engine/os/preferences.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/levels/levels_profile.hpp"
#include "game/ui/dialogs/ui_descriptor.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"
#include "game/ui/hud/ui_game.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"
#include "tests/support/recording_activity.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::UI;

namespace {

class PanelsTest : public RunTest {
protected:
    PanelsTest() {
        Preferences::SetString("lang", "en");
        Begin();
    }

    // Kept apart from the constructor so that a test can call it again after Restart and get a new
    // activity, canvas and manager. The old pointers must not be used after that, and this
    // replaces all three.
    void Begin() {
        kit = &RecordingActivity::AttachNew();
        // Names such as "Game/Hint" are paths below the canvas, so renaming a child here means
        // changing the manager's entries and the tests' paths too.
        canvas = Build(R"({"Canvas": {}, "Constant": {"isTest": false},
            "MenuPanelManager": {"FirstOpen": "Game", "tutorial": "Game/Hint"},
            "UIGame": {"PanelManager": ".", "WinPanel": "Win", "LoosePanel": "Lose"},
            "children": {
                "Game": {"extends": "interface/panel", "children": {"Hint": {"active": false, "Box": {"size": 40}}}},
                "ShopPanel": {"extends": "interface/panel"},
                "Lose": {"extends": "interface/panel"},
                "Win": {"extends": "interface/panel", "WinnerStarsController": {"Stars": ["1", "2", "3"]},
                        "children": {"1": {}, "2": {}, "3": {}}}}})");
        panels = canvas->Find<MenuPanelManager>();
        RunFrames();
    }

    Ref<Animator> Panel(std::string_view name) { return canvas->FindChild(name)->Find<Animator>(); }
    bool Shown(std::string_view path) { return canvas->FindChild(path)->ActiveInScene(); }

    RecordingActivity* kit = nullptr;
    Ref<Object> canvas;
    Ref<MenuPanelManager> panels;
};

TEST_F(PanelsTest, OnePanelShowsAtATimeAndRealSwitchesAreReported) {
    panels->OpenPanel(Panel("Game"));
    panels->SwitchPanel(Panel("ShopPanel"));
    // Half a second lets the change of panels play out; the opacity is compared with exactly 1, so
    // a fade still under way would fail.
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown("Game"));
    EXPECT_EQ(Panel("ShopPanel")->Find<Opacity>()->Alpha(), 1);

    // Asking for the panel that is already open goes back to the one before it, and this shows at
    // once, with no frames run in between.
    panels->SwitchPanel(Panel("ShopPanel"));
    EXPECT_TRUE(Shown("Game"));
    EXPECT_FALSE(Shown("ShopPanel"));
    // The whole list is compared in order, so one report too many fails just as one missing would.
    EXPECT_EQ(kit->TakeCalls(), (RecordingActivity::Calls{"changeState 2", "changeState 10", "changeState 4"}));
}

// The hint is up at 5.8 s and gone at 6.2 s. With four seconds of showing it must start about 2 s
// after the menu, which is why other checks look at 3 s.
TEST_F(PanelsTest, TheFirstHintPausesForFourSecondsOnlyOnce) {
    RunSeconds(5.8f);
    EXPECT_TRUE(Shown("Game/Hint") && GameplayUtils::OnPause());
    RunSeconds(0.4f);
    EXPECT_FALSE(Shown("Game/Hint") || GameplayUtils::OnPause());

    // The second start keeps the preferences, and 3 s is a moment at which a first hint would be
    // up.
    Restart();
    Begin();
    RunSeconds(3);
    EXPECT_FALSE(Shown("Game/Hint"));
}

// "Start here" points at the way into the game, whose load waits while the menu is held.
TEST_F(PanelsTest, OpeningAPanelEndsTheFirstHintAtOnce) {
    RunSeconds(3);
    ASSERT_TRUE(Shown("Game/Hint") && GameplayUtils::OnPause());
    panels->OpenPanel(Panel("ShopPanel"));
    EXPECT_FALSE(Shown("Game/Hint") || GameplayUtils::OnPause());
    EXPECT_EQ(Preferences::GetInt("FirstTutorial"), 1);
    // The hint would have ended by itself at about 6 s, and this run goes on from 3 s to 7 s. A
    // timer left over from it would lift the pause made here.
    GameplayUtils::PauseGame();
    RunSeconds(4);
    EXPECT_TRUE(GameplayUtils::OnPause()) << "the hint's own end resumes nothing later";
    GameplayUtils::ResumeGame();
}

// On a first start the privacy terms and the day's calendar come over the menu.
TEST_F(PanelsTest, TheFirstHintWaitsUntilNothingCoversIt) {
    const Ref<Object> calendar = Build(R"({"extends": "ui/dimmer"})", canvas);
    // Eight seconds is longer than the hint's whole course of about six, so it has truly been held
    // back and not just delayed a little.
    RunSeconds(8);
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_EQ(Preferences::GetInt("FirstTutorial"), 0) << "a hint that nobody saw counts as not shown";

    calendar->SetActive(false);
    // The starting delay has long passed under the cover, so the four seconds count from the
    // moment the cover goes: still up after 3.8 s, gone after 4.2 s.
    RunSeconds(3.8f);
    EXPECT_TRUE(Shown("Game/Hint") && GameplayUtils::OnPause());
    RunSeconds(0.4f);
    EXPECT_FALSE(Shown("Game/Hint") || GameplayUtils::OnPause());
    EXPECT_EQ(Preferences::GetInt("FirstTutorial"), 1);
}

TEST_F(PanelsTest, ALevelEndsOnceAndKeepsItsBestStars) {
    LevelsProfile::SetLevelInfo(1, {.StarsCount = 3});
    UIGame::Instance()->Win();
    // The level is already won, so this second result must change nothing. The win earns two stars
    // here, fewer than the three stored above, and the stored three must stay.
    UIGame::Instance()->Loose();
    EXPECT_TRUE(Shown("Win/2"));
    EXPECT_FALSE(Shown("Win/3") || Shown("Lose"));
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount, 3);
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(2).IsAvailable);
}

TEST_F(PanelsTest, TheDialogResumesOnlyAGameThatItPaused) {
    const auto dialog = Build(R"({"extends": "interface/yes_no"})")->Find<UniversalYesNoPanel>();
    std::string answers;
    dialog->DisplayOffer("Head", "Replaced", [&] { answers += "stale "; });
    // The answer notes whether the game is still paused while it runs: "yes " means that the
    // dialog calls it before resuming. The first offer is replaced unanswered, so "stale " must
    // not turn up.
    dialog->DisplayOffer("Sure?", [&] { answers += GameplayUtils::OnPause() ? "yes " : "late "; });
    EXPECT_FALSE(dialog->HeaderContent->Active());
    dialog->YesClick();
    EXPECT_FALSE(GameplayUtils::OnPause());

    // The pause now exists before the dialog opens, so closing the dialog has to leave it in
    // place.
    GameplayUtils::PauseGame();
    dialog->DisplayOffer(
        "Head", "Sure?", {}, [&] { answers += "no"; }, true);
    EXPECT_FALSE(dialog->YesButton->Usable());
    dialog->NoClick();
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(answers, "yes no");
}

TEST_F(PanelsTest, ANoticeHasOneAnswerOKAndTheNextOfferAsksAgain) {
    const auto dialog = Build(R"({"extends": "interface/yes_no"})")->Find<UniversalYesNoPanel>();
    bool read = false;
    dialog->DisplayNotice("Saved game", "Kept", [&] { read = true; });
    RunFrames(2);
    EXPECT_TRUE(Contains(Ui::ShownTexts(), "OK"));
    EXPECT_FALSE(Contains(Ui::ShownTexts(), "Yes") || Contains(Ui::ShownTexts(), "No"));
    dialog->YesClick();
    EXPECT_TRUE(read);

    // The same dialog is used again, so the single OK of the notice must give way to both answers.
    dialog->DisplayOffer("Quit?", {});
    RunFrames(2);
    EXPECT_TRUE(Contains(Ui::ShownTexts(), "Yes") && Contains(Ui::ShownTexts(), "No"));
    EXPECT_FALSE(Contains(Ui::ShownTexts(), "OK"));
}

TEST_F(PanelsTest, ATooltipTouchesItsElementOnTheSideOfTheMiddleAndGoesInRealTime) {
    const auto element = Build(R"({"Box": {"at": "top-right", "size": 50}})", canvas)->Find<Box>();
    const auto tooltip = Build(R"({"extends": "interface/descriptor"})")->Find<UIDescriptor>();
    GameplayUtils::PauseGame();
    tooltip->ShowInfo(element, "Shield", 1);
    RunFrames(2);
    // The element is at the top right, so the tooltip lies towards the middle and its Max corner
    // meets the element's Min corner exactly.
    EXPECT_EQ(tooltip->Find<Box>()->ScreenArea().Max(), element->ScreenArea().Min());
    EXPECT_TRUE(Contains(Ui::ShownTexts(), "Shield"));
    // The tooltip was asked for one second. The game is still paused, so a count in game time
    // would never run out.
    RunSeconds(1.1f);
    EXPECT_FALSE(Contains(Ui::ShownTexts(), "Shield"));
}

TEST_F(PanelsTest, AHeldButtonRepeatsAfterItsDelayUntilItIsReleased) {
    const Ref<Object> button =
        Build(R"({"extends": "ui/button", "ButtonRepeat": {"m_RepeatRetriggerIntervalCurve": [[0, 0.2]]}})", canvas);
    int clicks = 0;
    button->Find<PushButton>()->Clicked.Add(nullptr, "count", [&] { ++clicks; });
    RunFrames();
    ASSERT_TRUE(Ui::Press(*button));
    RunSeconds(1.55f);
    // At 0.2 s apart, repeats without a first delay would give about seven clicks in 1.55 s
    // instead of three.
    EXPECT_EQ(clicks, 3);
    Ui::Release(*button);
    RunSeconds(1);
    // Letting go adds one click, 3 + 1 = 4. Repeats that went on would add about five more in this
    // second.
    EXPECT_EQ(clicks, 4);
}

}  // namespace
