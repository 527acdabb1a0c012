/*
 * Leads the guide over a small canvas and checks where its mask leaves a hole, where the hand
 * points, which tip is on show and how these wait for the end of a pause. SetGuideMask puts the
 * mask around a target, GuideClick takes the next step from the name of the clicked object, and
 * SetGuideTips asks for a tip. The tests read the outcome through Hole and ShownTip. The flags
 * guiding and onTips are static, so they outlive the guide of one scene.
 */
#include "engine/ui/box.hpp"
#include "engine/ui/pointers.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

/// A canvas with the guide's mask, hand and tips over buttons named as the guide knows them.
class GuideTest : public RunTest {
protected:
    // The object names matter, because GuideClick is told what was clicked by passing the object,
    // and guideRects links the guide's own keys to the same buttons. Renaming a button here would
    // break the steps that depend on it.
    void SetUp() override {
        LoadScene(R"({
            "Canvas": {"Canvas": {}, "children": {
                "ShopButton": {"Box": {"at": "top-left", "size": 60, "margin": 20}, "PushButton": {}, "Picture": {}},
                "Buy": {"Box": {"at": "bottom", "size": [200, 60], "margin": 20}, "PushButton": {}, "Picture": {}},
                "Weapon": {"Box": {"size": 100}, "PushButton": {}, "Picture": {}},
                "Medicine": {"Box": {"at": "left", "size": 100}, "PushButton": {}, "Picture": {}},
                "Transformation": {"Box": {"at": "right", "size": 80, "margin": 26}, "PushButton": {}, "Picture": {}},
                "ShopClose": {"Box": {"at": "top-right", "size": 52, "margin": 16}, "PushButton": {}, "Picture": {}},
                "Sprint": {"Box": {"at": "bottom-right", "size": 80, "margin": 26}, "PushButton": {}, "Picture": {}},
                "Mask": {"active": false, "Box": {}, "GuideMask": {"color": "ink/0.7"}},
                "Hand": {"active": false, "Box": {"size": 40}, "Picture": {"solid": false}},
                "Tip": {"active": false, "Box": {"size": [300, 60]}, "children": {
                    "T0": {}, "T1": {}, "T2": {}, "T3": {}, "T4": {}, "T5": {}, "T6": {}, "T7": {}
                }}
            }},
            "Guide": {"GuideManager": {
                "mask": "/Canvas/Mask", "hand": "/Canvas/Hand", "guideTip": "/Canvas/Tip",
                "guideTips": ["/Canvas/Tip/T0", "/Canvas/Tip/T1", "/Canvas/Tip/T2", "/Canvas/Tip/T3",
                              "/Canvas/Tip/T4", "/Canvas/Tip/T5", "/Canvas/Tip/T6", "/Canvas/Tip/T7"],
                "guideRects": {"shop_Btn": "/Canvas/ShopButton", "buy_Btn": "/Canvas/Buy", "choose_Btn": "/Canvas/Weapon",
                               "medicine_Btn": "/Canvas/Medicine", "shopClose_Btn": "/Canvas/ShopClose",
                               "sprint_Btn": "/Canvas/Sprint"}
            }}
        })");
        // Lets the canvas and the guide start before a test uses them.
        RunFrames(2);
        guide = GuideManager::Instance();
    }

    static Ref<Object> Element(const char* name) { return Scenes::FindObject(std::string("Canvas/") + name); }
    // Asks first whether the mask is on show, so a target still held by a hidden mask does not
    // count as a hole.
    Ref<Object> Hole() const { return guide->mask->Host().Active() ? guide->mask->_target : nullptr; }
    // Gives the index of the first active tip, or -1 if the panel is hidden or no tip in it is
    // active. A tip that is active inside a hidden panel therefore counts as not shown.
    int ShownTip() const {
        if (!guide->guideTip->Active()) return -1;
        for (int i = 0; i < int(guide->guideTips.size()); ++i)
            if (guide->guideTips[i]->Active()) return i;
        return -1;
    }

    Ref<GuideManager> guide;
};

TEST_F(GuideTest, TheBuyClicksLeadToTheSlotTheMedicineAndTheWayOutAndThenNowhere) {
    // A click counts only while a mask is up, so one is needed before the first click.
    guide->SetGuideMask(Element("Buy"), false, true);
    std::vector<std::string> holes;
    // The same button is clicked each time, and the number of clicks so far decides the next
    // target: Weapon, Medicine, ShopClose, then nothing.
    for (int click = 0; click < 4; ++click) {
        guide->GuideClick(Element("Buy"));
        const auto hole = Hole();
        holes.push_back(hole ? hole->Name() : "none");
        // Puts the mask back on the button so that the next click counts. After the fourth click
        // there is no hole, so nothing is put back and the guide stays off.
        if (hole) guide->SetGuideMask(Element("Buy"), false, true);
    }
    EXPECT_EQ(holes, (std::vector<std::string>{"Weapon", "Medicine", "ShopClose", "none"}));
    EXPECT_FALSE(*GuideManager::guiding);
}

// In a pause a mask without delay comes at once over a target on show. Over one that a screen of the pause hides,
// whether before the mask came or after, it waits for play.
TEST_F(GuideTest, InAPauseAMaskOverAHiddenTargetWaitsForPlay) {
    const Ref<Object> sprint = Element("Sprint");
    enum class Hidden { Never, Before, After };
    for (const Hidden hidden : {Hidden::Never, Hidden::Before, Hidden::After}) {
        SCOPED_TRACE(static_cast<int>(hidden));
        // Takes away the mask of the case before, which would otherwise still show over the same
        // button.
        guide->HideGuideMask();
        sprint->SetActive(hidden != Hidden::Before);
        GameplayUtils::PauseGame();
        guide->SetGuideMask(sprint, false, true);
        // No frame has run since the mask was asked for, so the target vanishes before the guide's
        // next update.
        if (hidden == Hidden::After) sprint->SetActive(false);
        RunFrames(2);
        // Only a target that stays on show gets its mask during the pause; in the other two cases
        // the request is kept and met one frame after play resumes.
        EXPECT_EQ(Hole(), hidden == Hidden::Never ? sprint : nullptr);
        sprint->SetActive(true);
        GameplayUtils::ResumeGame();
        RunFrames(1);
        EXPECT_EQ(Hole(), sprint);
        EXPECT_TRUE(*GuideManager::guiding);
    }
}

TEST_F(GuideTest, AClickWithoutAMaskOrOnAnUnknownNameOnlyHidesTheMask) {
    guide->GuideClick(Element("Buy"));
    EXPECT_EQ(guide->buyTime, 0) << "without a mask nothing counts";
    guide->SetGuideMask(Element("Buy"), false, true);
    EXPECT_TRUE(guide->hand->Active());
    // The guide has no step for this name, so the click takes down mask and hand and ends the
    // guiding without choosing a new target.
    guide->GuideClick(Element("Hand"));
    EXPECT_FALSE(Hole());
    EXPECT_FALSE(guide->hand->Active());
    EXPECT_FALSE(*GuideManager::guiding);
}

TEST_F(GuideTest, TheMaskTakesTouchesOnlyOutsideItsHole) {
    guide->SetGuideMask(Element("ShopButton"), false, true);
    // The screen areas below are read after the layout and the mask have had time to settle.
    RunFrames(2);
    const Vec2 inside = Box::ScreenAreaOf(*Element("ShopButton")).Center();
    const Vec2 beside = Box::ScreenAreaOf(*Element("Buy")).Center();
    EXPECT_EQ(Ui::ElementsAt(inside).at(0), Element("ShopButton"));
    EXPECT_EQ(Ui::ElementsAt(beside).at(0), Element("Mask")) << "a touch elsewhere is swallowed";
    EXPECT_TRUE(Ui::Reachable(*Element("ShopButton")));
    EXPECT_FALSE(Ui::Reachable(*Element("Buy")));

    // Without a target there is no hole, so even the centre of the button that was free before is
    // covered.
    guide->mask->SetTarget(nullptr);
    EXPECT_EQ(Ui::ElementsAt(inside).at(0), Element("Mask")) << "without a target the mask takes every touch";
}

TEST_F(GuideTest, TheHandPointsAtTheTargetsCornerAndStaysOnTheScreen) {
    guide->SetGuideMask(Element("Weapon"), false, true);
    RunFrames(1);
    const Rect weapon = Box::ScreenAreaOf(*Element("Weapon"));
    // The corner is the one with the largest x and the smallest y of the target's area.
    EXPECT_EQ(Vec2(guide->hand->Position()), Vec2(weapon.Max().x, weapon.Min().y));

    // This button is 16 from the edges of the screen, less than the hand's size of 40, so the hand
    // cannot simply sit at the corner as it did before.
    guide->SetGuideMask(Element("ShopClose"), false, true);
    RunFrames(1);
    // The mask's box serves as the area of the whole screen.
    const Rect screen = Box::ScreenAreaOf(*Element("Mask"));
    const Rect hand = Box::ScreenAreaOf(*guide->hand);
    EXPECT_GE(hand.Min().x, screen.Min().x);
    EXPECT_LE(hand.Max().x, screen.Max().x);
    EXPECT_LE(hand.Max().y, screen.Max().y);
    // Moving the hand inward must not put it on top of the button it points at.
    EXPECT_FALSE(hand.Contains(Box::ScreenAreaOf(*Element("ShopClose")).Center())) << "it covers its target";
}

TEST_F(GuideTest, ADelayedMaskWaitsForTheGameToResume) {
    GameplayUtils::PauseGame();
    // The second argument asks for the delay. With it the mask waits for play even though its
    // target is on show.
    guide->SetGuideMask(Element("ShopButton"), true, true);
    RunFrames(5);
    EXPECT_FALSE(Hole());
    GameplayUtils::ResumeGame();
    RunFrames(2);
    EXPECT_EQ(Hole(), Element("ShopButton"));

    GameplayUtils::PauseGame();
    guide->SetGuideMask(Element("Buy"), false, true);
    // Checked without running a frame, so the mask must come within the call itself.
    EXPECT_EQ(Hole(), Element("Buy")) << "without the delay it shows at once";
    GameplayUtils::ResumeGame();
}

TEST_F(GuideTest, TheTransformationTipLastsTenSecondsAndThenTheNextThree) {
    // The click on Transformation needs a mask to count, whichever button the mask is over.
    guide->SetGuideMask(Element("Buy"), false, false);
    guide->GuideClick(Element("Transformation"));
    RunFrames(1);
    EXPECT_EQ(ShownTip(), 4);
    EXPECT_TRUE(*GuideManager::onTips);
    // The checks lie just before and after each change: tip 4 still shows at 9.8 s and tip 5 at
    // 10.2 s; tip 5 still shows at 12.8 s and is gone at 13.2 s.
    RunSeconds(9.8f);
    EXPECT_EQ(ShownTip(), 4);
    RunSeconds(0.4f);
    EXPECT_EQ(ShownTip(), 5);
    RunSeconds(2.6f);
    EXPECT_EQ(ShownTip(), 5);
    RunSeconds(0.4f);
    EXPECT_EQ(ShownTip(), -1);
    EXPECT_FALSE(*GuideManager::onTips);
}

TEST_F(GuideTest, ATipWaitsForTheEndOfAPause) {
    GameplayUtils::PauseGame();
    guide->SetGuideTips(0, false);
    // Longer than a tip of three seconds lasts, so one whose time ran on during the pause would be
    // over before play resumes.
    RunSeconds(4);
    EXPECT_EQ(ShownTip(), -1);
    GameplayUtils::ResumeGame();
    RunFrames(2);
    EXPECT_EQ(ShownTip(), 0);
}

// The opening counts its points only while it is the marked quest and has its start mark on the map.
TEST_F(GuideTest, TheOpeningsFirstPointMasksTheSprintButtonAndItsThirdShowsATip) {
    using Game::GlobalComponent::Qwest::GameEventManager;
    using Game::GlobalComponent::Qwest::Qwest;
    // The list has a single mark, at index 0. A quest with mark 0 finds it, and one with mark -1
    // has none.
    const auto hub = Build(R"({"GameEventManager": {"MapMarksListTransform": "Marks"},
                               "children": {"Marks": {"children": {"Start": {}}}}})")
                         ->Find<GameEventManager>();
    struct Case {
        const char* name;
        int mark;
        std::vector<std::string> seen;
    };
    // The second and third cases each break one of the two conditions, the mark and the name, so
    // each condition is tested by itself.
    const Case cases[] = {
        {Qwest::kOpeningName, 0, {"Sprint", "none", "tip 2"}},
        {Qwest::kOpeningName, -1, {"none", "none", "none"}},
        {"Clinic run", 0, {"none", "none", "none"}},
    };
    for (const Case& test : cases) {
        const auto quest = std::make_shared<Qwest>();
        quest->Name = test.name;
        quest->MMMarkId = test.mark;
        // The hub gets a plain pointer that does not keep the quest alive. The quest ends with
        // this turn of the loop, so the next turn sets a new one and the pointer is cleared after
        // the last.
        hub->MarkedQwest = quest.get();
        // All cases share one guide, so its count of points has to start again for each.
        guide->missionPoint = 0;
        std::vector<std::string> seen;
        for (int arrival = 0; arrival < 3; ++arrival) {
            guide->Check_MissionPoint();
            RunFrames(1);
            const auto hole = Hole();
            seen.push_back(hole ? hole->Name() : ShownTip() >= 0 ? fmt::format("tip {}", ShownTip()) : "none");
            // Otherwise the hole of the first arrival would be read again at the second.
            guide->HideGuideMask();
        }
        EXPECT_EQ(seen, test.seen) << test.name << " with mark " << test.mark;
        // Lets a tip still on show run out, or the next case would take it for its own.
        RunSeconds(4);
    }
    hub->MarkedQwest = nullptr;
}

// A mask left over from an earlier visit of the scene made every purchase free.
TEST_F(GuideTest, ANewGuideForgetsTheMaskOfTheLastScene) {
    guide->SetGuideMask(Element("Buy"), false, true);
    guide->SetGuideTips(1, false);
    RunFrames(1);
    // Both flags must be on here, or finding them off after the load would prove nothing.
    ASSERT_TRUE(*GuideManager::guiding && *GuideManager::onTips);
    // The new guide has no mask, hand or tips of its own and must clear the flags all the same.
    LoadScene(R"({"Guide": {"GuideManager": {}}})", "Other");
    EXPECT_FALSE(*GuideManager::guiding);
    EXPECT_FALSE(*GuideManager::onTips);
}

}  // namespace
