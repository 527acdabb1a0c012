/*
 * Checks how credits, experience and upgrades change the player's values and what of this reaches
 * the store. The wallet holds the values, the level manager turns experience into levels and
 * upgrade points, and an upgrade spends a point to raise a stored stat. The constructor loads the
 * menu, so each test starts with a wallet and a level manager. Loading the menu again gives a new
 * scene, and a Restart before it shows what survives in the store.
 */
#include "engine/os/preferences.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "game/missions/progression/upgrade_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;
using namespace Game::Character::Stats;

namespace {

using Wallet = PlayerInfoManager;

class ProgressionTest : public RunTest {
protected:
    ProgressionTest() { LoadMenu(); }

    void LoadMenu() {
        LoadScene(R"({"Wallet": {"PlayerInfoManager": {}}, "Levels": {"LevelManager": {}, "GameEventManager": {}}})",
                  "Menu");
    }

    // A negative amount is a charge. With vip set, the bonus of the current VIP level is added to
    // the amount.
    static void Credit(PlayerInfoType type, int amount, bool vip = false) {
        Wallet::Instance()->ChangeInfoValue(type, amount, vip);
    }
    // Reads the store and not the wallet, so a change held only in memory does not pass.
    static int StoredMoney() { return BaseProfile::GetValue<int>("MoneyPlayerInfo"); }

    static Ref<UpgradeElement> BuildHealthUpgrade() {
        // Each entry is the player level needed for one step of the stat: level 1 for the first, 5
        // for the second, up to 20 for the fifth.
        return Build(R"({"UpgradeManager": {"LevelPerStatLevel": [1, 5, 10, 15, 20]},
            "UpgradeElement": {"stat": "Health", "ButtonImage": "Button", "progressBar": "."}, "Slider": {"max": 5},
            "children": {"Button": {"Picture": {}}}})")
            ->Find<UpgradeElement>();
    }
};

TEST_F(ProgressionTest, ValuesKeepTheirRangesAndTheVipBonusIsPerLevel) {
    Wallet::SetLevel(60);
    EXPECT_EQ(Wallet::Level(), 50);
    Wallet::SetVipLevel(2);
    Credit(PlayerInfoType::Money, 55, true);
    // The bonus on money is a tenth for each VIP level: 55 at level 2 gives 11 more.
    EXPECT_EQ(Wallet::Money(), 66);

    Wallet::SetMoney(Wallet::MoneyMaxValue - 5);
    // With the bonus this would be 2.4 billion, more than a 32-bit int can hold, so the sum must
    // stop at the limit and not wrap round to a negative number.
    Credit(PlayerInfoType::Money, 2'000'000'000, true);
    EXPECT_EQ(Wallet::Money(), Wallet::MoneyMaxValue);
    EXPECT_EQ(Wallet::TotalReceivedMoney(), Wallet::UniversalMaxValue);
    Wallet::SetMoney(-2'000'000'000);
    EXPECT_EQ(Wallet::Money(), 0);
}

// What a frame pays or charges is in the store by its end, rises and falls alike, so a killed game loses nothing.
TEST_F(ProgressionTest, EveryChangeIsStoredAtOnce) {
    Credit(PlayerInfoType::Money, 500);
    EXPECT_EQ(StoredMoney(), 500);
    Credit(PlayerInfoType::Money, -300);
    EXPECT_EQ(StoredMoney(), 200);
    Credit(PlayerInfoType::Gems, 5);
    Credit(PlayerInfoType::Gems, -2);
    EXPECT_EQ(BaseProfile::GetValue<int>("GemsPlayerInfo"), 3);

    // Back to the value that the wallet started from is a change like any other.
    Restart();
    LoadMenu();
    EXPECT_EQ(Wallet::Money(), 200);
    Credit(PlayerInfoType::Money, -200);
    EXPECT_EQ(StoredMoney(), 0);
    Wallet::SetExperience(700);
    // 700 and 900 make 1600. The first level takes 1100, and the 500 left are too few for the
    // next.
    LevelManager::Instance()->AddExperience(900, false);
    EXPECT_EQ(Wallet::Level(), 2);
    EXPECT_EQ(BaseProfile::GetValue<int>("LvLPlayerInfo"), 2);
    EXPECT_EQ(BaseProfile::GetValue<int>("ExperiencePlayerInfo"), Wallet::Experience());
}

// A damaged value plays as its start value, and only a change of it writes over the stored text.
TEST_F(ProgressionTest, AnUnreadableValueStaysUntilItChanges) {
    const std::string damaged = R"({"$content":"seven","$type":"System.String"})";
    // A healthy value beside the damaged one shows that saving still works for the rest.
    Credit(PlayerInfoType::Money, 10);
    Restart();
    Preferences::SetString("v1_3_GemsPlayerInfo", damaged);
    LoadMenu();
    EXPECT_EQ(Wallet::Gems(), 0);
    // An explicit save, a new load of the menu and the loss of focus are three occasions to write;
    // none may replace the damaged text.
    Wallet::Instance()->SaveAllInfoValues();
    LoadMenu();
    run->SetFocused(false);
    EXPECT_EQ(Preferences::GetString("v1_3_GemsPlayerInfo"), damaged);
    EXPECT_EQ(StoredMoney(), 10);
    Credit(PlayerInfoType::Gems, 2);
    // The unreadable value counted as 0, so a credit of 2 stores 2.
    EXPECT_EQ(BaseProfile::GetValue<int>("GemsPlayerInfo"), 2);
}

TEST_F(ProgressionTest, ListenersEndWithTheirSceneAndOneWalletGoesOn) {
    std::vector<int> heard;
    Wallet::Instance()->AddOnValueChangedEvent(PlayerInfoType::Gems,
                                               {nullptr, "test", [&](int gems) { heard.push_back(gems); }});
    Credit(PlayerInfoType::Gems, 3);
    LoadMenu();
    RunFrames();
    Credit(PlayerInfoType::Gems, 4);
    // The credit of 4 comes after the menu was loaded again and is not heard, yet the total of 7
    // includes it.
    EXPECT_EQ(heard, std::vector{3});
    EXPECT_EQ(Wallet::AllRecievedGems(), 7);
    EXPECT_EQ(Scenes::FindAll<Wallet>().size(), 1u);
}

TEST_F(ProgressionTest, TheResetKeepsTheTotalsAndGivesBackEveryGem) {
    Credit(PlayerInfoType::Gems, 30);
    Credit(PlayerInfoType::Gems, -25);
    Credit(PlayerInfoType::Money, 1200);
    Wallet::SetLevel(9);
    StatsManager::SaveStat(StatsList::Health, 2);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // Of 30 gems 25 were spent, and the reset returns these too. Money goes back to 0, though its
    // total of 1200 stays.
    EXPECT_EQ(Wallet::Gems(), 30);
    EXPECT_EQ(Wallet::Money(), 0);
    EXPECT_EQ(Wallet::Level(), 1);
    EXPECT_EQ(Wallet::TotalReceivedMoney(), 1200);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 0);
}

TEST_F(ProgressionTest, OneCreditGivesSeveralLevelsWithTheBonusOnlyOnce) {
    Wallet::SetVipLevel(1);
    LevelManager::Instance()->AddExperience(2000, true);
    EXPECT_EQ(Wallet::Level(), 3);
    // The bonus makes 2400 of the 2000. Two levels take 1100 and 1210, which leaves 90; adding the
    // bonus again at each level would leave more.
    EXPECT_EQ(Wallet::Experience(), 2400 - 1100 - 1210);
    EXPECT_EQ(Wallet::UpgradePoints(), 2);
    // Each threshold is a tenth above the one before: 1100, 1210, 1331.
    EXPECT_EQ(LevelManager::Instance()->ExpForNextLevel, 1331);
}

TEST_F(ProgressionTest, TheHighestLevelStillGrantsAPointAtEachThreshold) {
    Wallet::SetLevel(50);
    const auto levels = LevelManager::Instance();
    for (int crossing = 1; crossing <= 2; ++crossing) {
        // Adds exactly the amount needed, which must be enough to cross and leave nothing over.
        levels->AddExperience(levels->ExpForNextLevel, false);
        EXPECT_EQ(Wallet::Level(), 50);
        EXPECT_EQ(Wallet::UpgradePoints(), crossing);
        EXPECT_EQ(Wallet::Experience(), 0);
    }
    // The threshold stays that of level 50, however often it is crossed.
    EXPECT_EQ(levels->ExpForNextLevel, levels->CalculateExpForLvl(50, levels->ExpForFirstLevel));
}

TEST_F(ProgressionTest, AnUpgradeNeedsAPointAndALevelAndEndsAtFive) {
    const Ref<UpgradeElement> health = BuildHealthUpgrade();
    RunFrames();
    const auto spentAfterTrying = [&] {
        // Seven tries are more than the five steps, so it is the rules that stop the stat and not
        // the number of calls.
        for (int i = 0; i < 7; ++i) health->Upgrade();
        return StatsManager::GetStat(StatsList::Health);
    };
    Wallet::SetLevel(7);
    EXPECT_EQ(spentAfterTrying(), 0);
    EXPECT_LT(health->ButtonImage->Tint().a, 1);
    Wallet::SetUpgradePoints(8);
    // No frame has run since the points were set, so the button follows the change at once.
    EXPECT_EQ(health->ButtonImage->Tint().a, 1);
    // Level 7 is enough for the steps at 1 and 5 but not for the one at 10, so two of the eight
    // points are spent.
    EXPECT_EQ(spentAfterTrying(), 2);
    Wallet::SetLevel(20);
    EXPECT_EQ(spentAfterTrying(), 5);
    // Eight points less five steps leaves three: a refused try costs nothing.
    EXPECT_EQ(Wallet::UpgradePoints(), 3);
    EXPECT_FALSE(health->ButtonImage->Host().Active());
}

TEST_F(ProgressionTest, DamagedSpentPointsStayInsideTheTable) {
    StatsManager::SaveStat(StatsList::Health, 99);
    StatsManager::SaveStat(StatsList::Stamina, -4);
    StatsManager stats;
    // This manager is made by hand, so its table has to be set before Init, which works out the
    // stats from it.
    stats.upgradeValues = Assets::Load<UpgradeList>("progression/upgrades");
    stats.Init();
    // 99 spent points give the last value of the table, and -4 gives the first.
    EXPECT_EQ(stats.GetPlayerStat(StatsList::Health),
              stats.upgradeValues->GetStatMas(StatsList::Health)->values.back());
    EXPECT_EQ(stats.stamina->Current, stats.upgradeValues->GetStatMas(StatsList::Stamina)->values.front());
    EXPECT_EQ(stats.GetPlayerStat(StatsList::none), 0);

    // With a point in hand, the refusal must come from the stat being past its last step.
    Wallet::SetUpgradePoints(1);
    EXPECT_FALSE(BuildHealthUpgrade()->IsCanRaise());
}

}  // namespace
