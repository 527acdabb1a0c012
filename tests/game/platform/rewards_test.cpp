/*
 * Checks the rules around video offers, reward popups, the medicine kit and the reward panels in a
 * running hero scene. Dialogs and popups are answered by calling their click or close methods
 * directly, and frames or seconds are then run so that timers and delayed effects can take place.
 * Offers report to a callback that fills a shared list of answers, while the popup tests also
 * watch whether the game is left paused or running.
 */
#include "game/character/displays/use_medic.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/platform/offers/free_money_manager.hpp"
#include "game/platform/offers/helpful_ads.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "game/platform/rewards/reward_panels.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent::HelpfulAds;
using Game::Character::PlayerInfoManager;
using Game::UI::UniversalYesNoPanel;

namespace {

class RewardsTest : public HeroTest {
protected:
    // An offer needs a video, so each test starts with videos available, and the one about their
    // absence turns them off itself.
    RewardsTest() { SetVideos(true); }

    void OfferGems() {
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::FreeGems,
                                                        [this](bool granted) { answers.push_back(granted); });
    }

    // The answers in the order they came. Comparing the whole list also proves that no callback
    // ran twice or was forgotten.
    std::vector<bool> answers;
};

TEST_F(RewardsTest, TheAskerLearnsTheAnswerAndEveryAnswerStartsTheCoolDown) {
    HelpfullAdsManager::Instance()->HelpTimerLength = 2;
    OfferGems();
    UniversalYesNoPanel::Instance()->NoClick();
    // At 1.9 of 2 seconds the next offer is still too early, so it is answered with false at once,
    // without a click.
    RunSeconds(1.9f);
    OfferGems();
    EXPECT_EQ(answers, (std::vector{false, false}));

    // 1.9 + 0.2 = 2.1 seconds have passed since the No, so the offer opens again. The early
    // refusal in between did not start the wait anew, or this offer would be refused too.
    RunSeconds(0.2f);
    const int gems = PlayerInfoManager::Gems();
    OfferGems();
    UniversalYesNoPanel::Instance()->YesClick();
    RunFrames(2);
    EXPECT_EQ(answers, (std::vector{false, false, true}));
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 5);
}

TEST_F(RewardsTest, OffersNeedAVideoAndAHelpOfTheirType) {
    // No help for ammo exists in this scene. Asking for it throws, unlike a missing video, which
    // is an ordinary answer of false.
    EXPECT_THROW(HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Ammo), Error);
    const auto button =
        Build(R"({"FreeMoneyManager": {"MoneyButton": "Button"}, "children": {"Button": {}}})")->Child(0);
    RunFrames(2);
    EXPECT_TRUE(button->Active());

    SetVideos(false);
    OfferGems();
    RunSeconds(1.1f);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(button->Active());
}

TEST_F(RewardsTest, ANewPopupDropsTheOldActionsAndOneOpenedByAnActionStays) {
    const auto popups = PopupReward::Instance();
    // The first action belongs to GetReward and the second to ClosePopup. Both fail the test here,
    // since the next ShowPopup must replace them without running either.
    popups->ShowPopup(
        PopupType::AMMO, [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    // The closing action opens another popup while ClosePopup is still at work, so the close must
    // neither hide that new popup nor resume the game beneath it.
    popups->ShowPopup(PopupType::STAMINA, {},
                      [&] { popups->ShowPopup(PopupType::REVIVE, [&] { answers.push_back(true); }); });
    popups->ClosePopup();
    EXPECT_TRUE(popups->popups.revive_Popup->ActiveInScene() && GameplayUtils::OnPause());
    popups->GetReward();
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_FALSE(popups->rewards->Active() || GameplayUtils::OnPause());
}

// Answered either way, a popup gives back the game as it found it: one over the shop leaves the city standing still.
TEST_F(RewardsTest, APopupResumesOnlyTheGameThatItPaused) {
    const auto popups = PopupReward::Instance();
    for (const bool pausedBefore : {false, true}) {
        for (const bool taken : {false, true}) {
            SCOPED_TRACE(testing::Message() << "paused before " << pausedBefore << ", taken " << taken);
            if (pausedBefore) GameplayUtils::PauseGame();
            popups->ShowPopup(PopupType::REVIVE, {});
            EXPECT_TRUE(GameplayUtils::OnPause());
            taken ? popups->GetReward() : popups->ClosePopup();
            EXPECT_FALSE(popups->rewards->Active());
            EXPECT_EQ(GameplayUtils::OnPause(), pausedBefore);
            // A case that began paused also ends paused. Resuming here lets the next case set up
            // its own starting state.
            if (GameplayUtils::OnPause()) GameplayUtils::ResumeGame();
        }
    }
}

TEST_F(RewardsTest, ADueGiftWaitsForTheEndOfAPause) {
    const auto popups = PopupReward::Instance();
    // The gift falls due almost at once, yet the frames run during the pause must not show it. A
    // single frame after the resume does.
    popups->timer = 0.1f;
    GameplayUtils::PauseGame();
    RunFrames(20);
    EXPECT_FALSE(popups->rewards->Active());
    GameplayUtils::ResumeGame();
    RunFrames(1);
    EXPECT_TRUE(popups->popups.gift_Popup->ActiveInScene());
}

TEST_F(RewardsTest, MedicineSpendsAKitOnlyOnTheHurt) {
    const auto medic = Game::UI::UseMedic::Instance();
    medic->MedicineGameItem = Build(R"({"GameItemAmmo": {"ID": 7}})")->Find<Game::Items::GameItem>();
    medic->SetMedicCount(2);
    // The hero is unhurt at this point, so this use must keep both kits. Only the use after the
    // damage takes one, 2 to 1, and it heals up to the maximum.
    medic->Use();
    Hurt(150);
    medic->Use();
    EXPECT_EQ(Hero().Health->Current, Hero().Health->Max);
    EXPECT_EQ(medic->MedicCount(), 1);
}

TEST_F(RewardsTest, ARewardPanelGrowsAndItsCloseButtonComesLate) {
    const Ref<Object> root = Build(R"({"RewardController": {"isShowAni": true, "isDelayShows": true}, "children": {
        "RewardCanvas_Portrait": {},
        "RewardCanvas_Landscape": {"RewardCanvas": {"rewardPanels": ["RewardPanel/Daily"]}, "children": {
            "RewardPanel": {}, "RewardPanel/Daily": {"RewardPanel": {"delayTime": 1}, "children": {"CloseBtn": {}}}}}}})");
    const Ref<Object> panel = root->FindDescendant("Daily");
    RunFrames(2);
    Constant::Instance()->sChannel = "vivo";
    // State 1 leaves the panel hidden; state 2 below opens it.
    RewardController::Instance()->ChangeThePanelState(1, "Daily");
    EXPECT_FALSE(panel->ActiveInScene());

    RewardController::Instance()->ChangeThePanelState(2, "Daily");
    // After 0.8 seconds the panel has grown to nearly full size, but the delay of 1 second for the
    // close button is not over. The further 0.3 seconds bring the time to 1.1 and the button
    // appears.
    RunSeconds(0.8f);
    EXPECT_TRUE(panel->ActiveInScene());
    EXPECT_NEAR(panel->LocalScale().x, 1, 0.05f);
    EXPECT_FALSE(panel->Child(0)->Active());
    RunSeconds(0.3f);
    EXPECT_TRUE(panel->Child(0)->Active());
}

}  // namespace
