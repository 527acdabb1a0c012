/*
 * Checks that named counts are kept in the profile as they change and shown on the statistics
 * page. The fixture loads a manager and a page, and Count and Counted go through the manager's
 * instance, while Shown reopens the page and reads its labels. Reloading the scene or restarting
 * the run separates what the manager holds from what the store holds.
 */
#include "engine/os/preferences.hpp"
#include "engine/ui/pointers.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/statistics/statistics_drawer.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class StatisticsTest : public RunTest {
protected:
    StatisticsTest() { NextScene(); }

    // Loading the scene again brings a new manager, so a count read afterwards must have come from
    // the store.
    void NextScene() {
        LoadScene(R"({"Statistics": {"StatisticsManager": {}},
            "Canvas": {"Canvas": {}, "children": {"Page": {"extends": "interface/statistics/statistics"}}}})");
        RunFrames();
    }

    static void Count(const std::string& name, int amount) {
        StatisticsManager::Instance()->AddStatisticsValue(name, amount);
    }
    static int Counted(const std::string& name) { return StatisticsManager::Instance()->GetStatistics(name); }

    /// The texts under an object of the page, after opening that anew.
    std::vector<std::string> Shown(std::string_view path) {
        const Ref<Object> page = Scenes::FindObject("Page", Inactive::Include);
        // Switching off first makes the next line a real activation, even if the page is already
        // open.
        page->SetActive(false);
        page->SetActive(true);
        RunFrames();
        std::vector<std::string> texts;
        for (const Ref<Label> label : Scenes::FindObject(path)->FindAllInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(StatisticsTest, CountsOutlastTheSceneButNotTheResetWithOrWithoutAManager) {
    Count("GangFactionsKills", 3);
    NextScene();
    EXPECT_EQ(Counted("GangFactionsKills"), 3);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    NextScene();
    EXPECT_EQ(Counted("GangFactionsKills"), 0);

    // After Restart no scene is loaded, so the reset must find the counts through the stored list
    // of names alone.
    Count("GangFactionsKills", 4);
    Restart();
    ASSERT_TRUE(BaseProfile::ResolveArray<std::string>("KeysStatistic"));
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    EXPECT_FALSE(BaseProfile::HasKey("GangFactionsKills"));
    EXPECT_FALSE(BaseProfile::ResolveArray<std::string>("KeysStatistic")) << "the stored list of names";
}

// A count is stored as it changes, so a killed game keeps it; one that cannot be read stays until it changes.
TEST_F(StatisticsTest, CountsAreStoredAsTheyChange) {
    Count("GangFactionsKills", 3);
    EXPECT_EQ(BaseProfile::GetValue<int>("GangFactionsKills"), 3);
    EXPECT_THAT(*BaseProfile::ResolveArray<std::string>("KeysStatistic"), testing::ElementsAre("GangFactionsKills"));
    Count("GangFactionsKills", 1);
    EXPECT_EQ(BaseProfile::GetValue<int>("GangFactionsKills"), 4);

    // Writes past the profile, straight to the prefixed key, to put text where a number belongs.
    Preferences::SetString("v1_3_GangFactionsKills", "garbage");
    NextScene();
    EXPECT_EQ(Counted("GangFactionsKills"), 0);
    Count("PoliceFactionsKills", 1);
    NextScene();
    EXPECT_EQ(Preferences::GetString("v1_3_GangFactionsKills"), "garbage");
    EXPECT_EQ(Counted("PoliceFactionsKills"), 1);
    // The unreadable count starts from 0, so adding 2 stores 2 and replaces the text.
    Count("GangFactionsKills", 2);
    EXPECT_EQ(BaseProfile::GetValue<int>("GangFactionsKills"), 2);
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("KeysStatistic")->size(), 2u);
}

TEST_F(StatisticsTest, ATableListsTheFiveBestAndNoZeros) {
    Count("GangFactionsKills", 1);
    Count("PoliceFactionsKills", 2);
    EXPECT_EQ(Shown("Factions/List"), (std::vector<std::string>{"Police", "Kills: 2", "Gang", "Kills: 1"}));

    // The counts are now 9, 9, 9, 9, 2 and 1. Five rows of name and number make ten texts, so
    // index 8 is the fifth name, and Gang with 1 drops out.
    for (const std::string faction : {"Mafia", "Yakuza", "Boss", "Military"}) Count(faction + "FactionsKills", 9);
    const std::vector<std::string> texts = Shown("Factions/List");
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[8], "Police");
}

TEST_F(StatisticsTest, TheChartGivesEachUsedFormItsShareOnceHoweverOftenItOpens) {
    Count("TankTransformer", 30);
    Count("BallTransformer", 10);
    // This first opening is there so that the second would show any entries added twice.
    Shown("Legend");
    EXPECT_EQ(Shown("Legend"), (std::vector<std::string>{"Tank : 75%", "Ball : 25%"}));
    // Ball has 10 of 40 uses, so its slice fills 0.25 of the circle.
    const Ref<Object> second = Scenes::FindAll<PieChartStatisticsElement>().at(1)->PiePartGameObject;
    EXPECT_NEAR(second->LocalEuler().z, 90, 0.01f);
    EXPECT_EQ(second->Find<Picture>()->Fill(), 0.25f);
}

}  // namespace
