/*
 * Checks two daily rewards against a clock that the test sets: a login calendar of seven days and
 * the bonus calendar of the Game scene. OpenMenu and StartGame each stand for a new visit: they
 * set the time, restart and load a scene, so only stored state links one visit to the next. Each
 * returns the manager of the scene it has just loaded, and the tests go on with that one.
 */
#include "engine/os/preferences.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/missions/daily/daily_bonuses_manager.hpp"
#include "game/missions/daily/daily_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/qwest.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/ui/hud/bonus_info.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;
using Game::Character::PlayerInfoManager;

namespace {

/// Noon of a Monday.
constexpr double kMonday = 1'767'614'400;
// In seconds, like the clock. An offset of 0.4 days from noon is 9.6 hours, which is still the
// same date, while a whole day reaches the next one.
constexpr double kDay = 86'400;

class DailyTest : public RunTest {
protected:
    /// The login calendar on its own: seven day buttons, each with its two marks.
    Ref<DailyManager> OpenMenu(double date) {
        // The clock is set before the scene loads, so the calendar already starts on the wanted
        // day.
        Time::SetUnixNow(date);
        Restart();
        std::string days;
        // The comma goes before each day but the first, which keeps the joined text valid JSON.
        for (int day = 1; day <= 7; ++day)
            days += fmt::format(R"({}"Day{}": {{"PushButton": {{}}, "children": {{"Select": {{}}, "Checked": {{}}}}}})",
                                day == 1 ? "" : ",", day);
        // Doubled braces are literal braces to fmt. The single pair inside "Days" takes the seven
        // buttons.
        LoadScene(fmt::format(R"({{"Wallet": {{"PlayerInfoManager": {{}}}}, "Daily": {{
            "DailyManager": {{"rewards": ["Days/Day1", "Days/Day2", "Days/Day3", "Days/Day4", "Days/Day5", "Days/Day6",
                                          "Days/Day7"], "view_Dialy": "View"}},
            "children": {{"View": {{"active": false}}, "Days": {{"children": {{{}}}}}}}}}}})",
                              days));
        RunFrames();
        return Scenes::Find<DailyManager>();
    }

    /// Which day buttons may be pressed, which are marked as the day's and which are ticked off.
    static std::string Marks(const DailyManager& calendar) {
        // Each day gives three characters and a space. "us- " is a day that can be pressed and is
        // marked but not taken, and "--c " is one already ticked off.
        std::string marks;
        for (const auto& day : calendar.rewards) {
            marks += day->Find<PushButton>()->Usable() ? "u" : "-";
            marks += day->FindChild("Select")->Active() ? "s" : "-";
            marks += day->FindChild("Checked")->Active() ? "c " : "- ";
        }
        return marks;
    }

    Ref<DailyBonusesManager> StartGame(double date) {
        Time::SetUnixNow(date);
        Restart();
        // RewardLines returns text as shown to the player, such as "Gems: 20", so the language
        // must be the same in each run.
        Preferences::SetString("lang", "en");
        // The finished opening and the skipped training are stored before the load, so the scene
        // finds both when it starts.
        Game::GlobalComponent::Qwest::QwestProfile::MarkDone(Game::GlobalComponent::Qwest::Qwest::kOpeningName);
        BaseProfile::SetSkipTraining(true);
        run->LoadFirstScene("Game");
        RunFrames(5);
        return DailyBonusesManager::Instance();
    }

    // Passes over inactive children, so a row that the container keeps but hides is not counted as
    // a reward.
    static std::vector<std::string> RewardLines(const DailyBonusesManager& bonuses) {
        std::vector<std::string> lines;
        for (const auto& line : bonuses.ContentContainer->Children())
            if (line->Active()) lines.push_back(line->Find<Game::UI::BonusInfoPrimitive>()->InfoText->Text());
        return lines;
    }
};

TEST_F(DailyTest, TheLoginCalendarGoesOnWithAnyLaterDayAndStartsAgainAfterTheSeventh) {
    auto calendar = OpenMenu(kMonday);
    EXPECT_EQ(Marks(*calendar), "us- --- --- --- --- --- --- ");
    EXPECT_TRUE(calendar->view_Dialy->Active());
    calendar->GetDailyReward(1);
    calendar->GetDailyReward(1);
    EXPECT_EQ(PlayerInfoManager::Money(), 1000) << "a day pays once";
    EXPECT_EQ(Marks(*calendar), "--c --- --- --- --- --- --- ");
    // The view closes some time after the reward is taken, so the check waits.
    RunSeconds(0.6f);
    EXPECT_FALSE(calendar->view_Dialy->Active());

    calendar = OpenMenu(kMonday + 0.4 * kDay);
    EXPECT_FALSE(calendar->view_Dialy->Active()) << "taken today";
    EXPECT_EQ(Marks(*calendar), "--c --- --- --- --- --- --- ");

    // The days need not follow one another.
    const std::array dates{1.0, 2.0, 5.0, 6.0, 9.0, 30.0};
    // The offsets start with day 2: dates[0] is one day after kMonday and dates[5], for day 7, is
    // 30 days after. Gaps of up to 21 days still lead to the next reward.
    for (int day = 2; day <= 7; ++day) {
        calendar = OpenMenu(kMonday + dates[day - 2] * kDay);
        // The index counts from zero, so before the reward of day 2 is taken it is 1.
        EXPECT_EQ(calendar->currentDays, day - 1);
        calendar->GetDailyReward(day);
    }
    EXPECT_EQ(PlayerInfoManager::Money(), 10'000);
    EXPECT_EQ(PlayerInfoManager::Gems(), 500);
    // The date kept is that of the last reward, 30 days after kMonday.
    EXPECT_EQ(Preferences::GetString("DailyDate", ""), "2026:02:04");

    calendar = OpenMenu(kMonday + 31 * kDay);
    // After the seventh reward the stored day is back at 0, and day 1 pays its 1000 again: 10,000
    // becomes 11,000.
    EXPECT_EQ(Preferences::GetInt("DailyDay", -1), 0);
    EXPECT_EQ(Marks(*calendar), "us- --- --- --- --- --- --- ");
    calendar->GetDailyReward(1);
    EXPECT_EQ(PlayerInfoManager::Money(), 11'000);
}

TEST_F(DailyTest, TheBonusCalendarPaysOneBonusADayInTurnAndDrawsItsCellsOnce) {
    // A damaged save points past the list.
    BaseProfile::StoreValue(99, DailyBonusesManager::currentBonusIndexKey);
    // The bonus is paid while the scene starts, with no call from the test. The index 99 falls
    // back to the first bonus, and currentBonusIndex then names the next one.
    auto bonuses = StartGame(kMonday);
    const int count = Count(bonuses->Bonuses);
    ASSERT_GE(count, 2);
    // Copies, because the manager that holds the list is replaced by the next StartGame.
    const DailyBonus first = bonuses->Bonuses[0], second = bonuses->Bonuses[1];
    EXPECT_EQ(PlayerInfoManager::Money(), first.Money);
    EXPECT_EQ(bonuses->currentBonusIndex, 1);

    bonuses = StartGame(kMonday + 0.4 * kDay);
    EXPECT_EQ(PlayerInfoManager::Money(), first.Money) << "once a day";
    EXPECT_FALSE(bonuses->SomeBonusAvailable());

    bonuses = StartGame(kMonday + kDay);
    EXPECT_EQ(PlayerInfoManager::Money(), first.Money + second.Money);
    EXPECT_EQ(PlayerInfoManager::Gems(), first.Gems + second.Gems);

    // The second opening must reuse the cells of the first; drawing them again would give twice
    // the count.
    for (int opening = 0; opening < 2; ++opening) {
        bonuses->ShowBonusesPanel();
        RunFrames();
        EXPECT_EQ(Count(bonuses->BonusListRect->Content->Host().Children()), count);
        bonuses->HideBonusesPanel();
        RunFrames();
    }
    bonuses->ShowBonusesPanel();
    RunFrames();
    // Bonuses 0 and 1 are paid, so the panel opens with index 2 selected and enlarged. Selecting
    // another cell brings it back to its normal size.
    EXPECT_EQ(bonuses->currentSelected->BonusID, 2);
    EXPECT_FLOAT_EQ(bonuses->currentSelected->Host().LocalScale().x, 1.3f);
    // With gems as its one reward, the bonus must give exactly one line: empty rewards get no row.
    bonuses->Bonuses[1] = {.Gems = 20};
    bonuses->SelectBonusUIButton(bonuses->BonusButtonByIndex(1));
    EXPECT_FLOAT_EQ(bonuses->BonusButtonByIndex(2)->Host().LocalScale().x, 1);
    EXPECT_EQ(RewardLines(*bonuses), std::vector<std::string>{"Gems: 20"});

    // After the last bonus comes the first.
    BaseProfile::StoreValue(count - 1, DailyBonusesManager::currentBonusIndexKey);
    bonuses = StartGame(kMonday + 2 * kDay);
    EXPECT_EQ(bonuses->currentBonusIndex, 0);
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(BaseProfile::ResolveValue(DailyBonusesManager::currentBonusIndexKey, -1), 0);
}

}  // namespace

namespace {

// A damaged date of the last reward counts as today: neither calendar pays again for it, and the next day pays.
TEST_F(DailyTest, ADateThatCannotBeReadCountsAsToday) {
    // Both rewards of the day are taken first, so any payment further down would change the two
    // sums noted here.
    OpenMenu(kMonday)->GetDailyReward(1);
    StartGame(kMonday);
    const int money = PlayerInfoManager::Money();
    const int gems = PlayerInfoManager::Gems();
    // One text is no date at all, one has a month and day that do not exist, and one lies far in
    // the future.
    for (const char* date : {"garbage", "2026:13:40", "2999:01:01"}) {
        SCOPED_TRACE(date);
        Preferences::SetString("DailyDate", date);
        EXPECT_FALSE(OpenMenu(kMonday + 0.4 * kDay)->view_Dialy->Active());
    }
    // Here the value has the wrong type, a number where the calendar keeps text.
    Preferences::SetInt("DailyDate", 7);
    EXPECT_FALSE(OpenMenu(kMonday + 0.4 * kDay)->view_Dialy->Active());
    // The bonus calendar keeps its time as typed JSON. The cases are text that is not JSON, a
    // negative time, a string in place of a number and a time far too large.
    for (const char* time :
         {"garbage", R"({"$content":-1,"$type":"System.Int64"})", R"({"$content":"seven","$type":"System.String"})",
          R"({"$content":9000000000000000000,"$type":"System.Int64"})"}) {
        SCOPED_TRACE(time);
        Preferences::SetString("v1_3_BonusReceiving", time);
        EXPECT_FALSE(StartGame(kMonday + 0.4 * kDay)->SomeBonusAvailable());
    }
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);

    const auto calendar = OpenMenu(kMonday + kDay);
    EXPECT_TRUE(calendar->view_Dialy->Active());
    // The damaged dates neither used up a day nor reset the row: the second day is next.
    EXPECT_EQ(calendar->currentDays, 1);
    StartGame(kMonday + kDay);
    // Money and gems are added up because the bonus may pay in either.
    EXPECT_GT(PlayerInfoManager::Money() + PlayerInfoManager::Gems(), money + gems) << "the next day's bonus";
}

}  // namespace
