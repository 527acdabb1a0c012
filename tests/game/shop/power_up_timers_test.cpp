/*
 * Lets power-ups run in real frames and checks their remaining time, the text and fill of a timer,
 * and the row that lists the active ones. Activating a power-up puts it into the list shared
 * through StuffManager::ActivePowerUps, and expiry or deactivation takes it out. The tests do not
 * hand power-ups to the row; they activate them, let time pass and read the visible timers.
 */
#include "game/shop/timers/power_up_timers.hpp"
#include "engine/ui/ui.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_power_up.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using Game::Items::GameItemPowerUp;
using Game::Items::StuffManager;
using Game::Shop::PowerUpTimeStatusItem;
using ::testing::ElementsAre;

namespace {

class PowerUpTimersTest : public HeroTest {
protected:
    // The remaining time is set after building, so a power-up can start partway through its
    // duration. All of them have ID 7, which is why the saved time is found under duration7.
    static Ref<GameItemPowerUp> PowerUp(int remaining, bool offCooldown = false) {
        const auto powerUp =
            Build(fmt::format(R"({{"GameItemPowerUp": {{"ID": 7, "Duration": 60, "OffCD": {}}}}})", offCooldown))
                ->Find<GameItemPowerUp>();
        powerUp->RemainingDuration = remaining;
        return powerUp;
    }

    static Ref<Object> Row(int most) {
        // Doubled braces come out of the formatting as single ones; only the last pair takes the
        // number. The row serves as its own container, fitter and grid.
        return Build(fmt::format(R"({{"Canvas": {{}}, "children": {{"Row": {{
            "Box": {{}}, "Picture": {{}}, "AspectFit": {{}}, "GridLayout": {{"cell": [48, 48]}},
            "PowerUpTimeStatusPanel": {{
                "ContentContainer": ".", "RatioFitter": ".", "GridLayoutGroup": ".", "StatusItemPrefab": "@interface/shop/PowerUpTimer",
                "AdditionalAspectRatio": 0.5, "MaxShowedItemsCount": {}}}}}}}}})",
                                 most))
            ->FindChild("Row");
    }

    static std::vector<std::string> Shown(const Object& row) {
        std::vector<std::string> texts;
        for (const Ref<Object> timer : row.Children()) {
            // Timers not in use may stay in the row as inactive children, so only active ones
            // count as shown.
            if (timer->Active()) texts.push_back(timer->FindChild("Time")->Find<Label>()->Text());
        }
        return texts;
    }
};

TEST_F(PowerUpTimersTest, ATimerShowsWholeMinutesThenTwoDigitSecondsAndFillsAsItRunsOut) {
    struct Case {
        int remaining;
        float waited;
        std::string text;
        float spent;
    };
    // The remaining time is rounded down: 62 - 0.5 = 61.5 seconds gives 1m, 60 - 0.8 = 59.2 gives
    // 59, and 6 - 0.9 = 5.1 gives 05.
    for (const Case& c : {Case{62, 0.5f, "1m", 1 / 60.0f}, {60, 0.8f, "59", 0.8f / 60}, {6, 0.9f, "05", 0.9f}}) {
        const auto timer = Build(R"({"Canvas": {}, "children": {"Timer": {"extends": "interface/shop/PowerUpTimer"}}})")
                               ->FindChild("Timer");
        const auto powerUp = PowerUp(c.remaining);
        powerUp->Duration = 6;
        // The power-up is never activated here; the timer counts down by itself from the time it
        // finds at Init.
        timer->Find<PowerUpTimeStatusItem>()->Init(powerUp);
        RunSeconds(c.waited);
        EXPECT_EQ(timer->FindChild("Time")->Find<Label>()->Text(), c.text) << c.remaining;
        // With a duration of 6 and 5.1 seconds left, the spent part is 1 - 0.85 = 0.15.
        if (c.remaining == 6) EXPECT_NEAR(timer->FindChild("Spent")->Find<Picture>()->Fill(), 1 - 5.1f / 6, 0.02f);
    }
}

TEST_F(PowerUpTimersTest, AnActivePowerUpUsesUpItsTimeAndThenWaitsForItsCoolDown) {
    const auto powerUp = PowerUp(3);
    const auto hero = PowerUp(3, true);
    powerUp->Activate();
    hero->Activate();
    RunSeconds(1.5f);
    // Time is used up in whole seconds: after 1.5 seconds, 3 has become 2.
    EXPECT_EQ(powerUp->RemainingDuration, 2);
    EXPECT_EQ(BaseProfile::ResolveValue("duration7", 0), 2);
    RunSeconds(2);
    // After 3.5 seconds the 3 are used up, and the cool-down now bars equipping. The one that
    // ignores its cool-down stays active and keeps its 3 seconds.
    EXPECT_FALSE(powerUp->isActive || powerUp->CanBeEquiped());
    EXPECT_THAT(*StuffManager::ActivePowerUps, ElementsAre(hero));
    EXPECT_EQ(hero->RemainingDuration, 3);
}

TEST_F(PowerUpTimersTest, ARowShowsNoMoreThanItsMostAndNeverOneThatIgnoresItsCoolDown) {
    const Ref<Object> row = Row(2);
    auto& active = *StuffManager::ActivePowerUps;
    const auto first = PowerUp(600);
    const auto hero = PowerUp(900, true);
    const auto second = PowerUp(300);
    const auto third = PowerUp(120);
    for (const auto& powerUp : {first, hero, second, third}) powerUp->Activate();
    RunSeconds(2.5f);
    // The second in the list ignores its cool-down and is passed over without using up a place, so
    // the 600 and the 300 seconds are shown, now 597.5 and 297.5.
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"9m", "4m"}));
    // Two square cells side by side make 2, plus the additional 0.5.
    EXPECT_FLOAT_EQ(row->Find<AspectFit>()->Ratio, 2.5f);

    first->Deactivate();
    RunSeconds(2.5f);
    // A place came free, so the third moves up: 120 less about 5 seconds still shows one whole
    // minute.
    EXPECT_EQ(Shown(*row), (std::vector<std::string>{"4m", "1m"}));
    // The list still holds three, including the one that the row leaves out.
    EXPECT_EQ(Count(active), 3);

    for (const auto& powerUp : {hero, second, third}) powerUp->Deactivate();
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown(*row).empty());
    EXPECT_FALSE(row->Find<Picture>()->Enabled());
}

}  // namespace
