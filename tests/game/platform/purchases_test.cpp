/*
 * Checks the two halves of a purchase apart from each other. The button is clicked for a list of
 * items and must change neither the wallet nor the set of stored preference keys. The product
 * callbacks are then called by hand, as a store's answer would call them, and must pay only on
 * success. Both tests compare snapshots of gems, upgrade points and the ads flag, so a change in
 * any of the three shows.
 */
#include "game/platform/purchases/purchases.hpp"
#include "engine/os/preferences.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;
using enum IAPController::Item;

namespace {

class PurchasesTest : public HeroTest {
protected:
    PurchasesTest() {
        // Gems2 gets no pack here on purpose: it is the undescribed product in the payment test
        // below.
        Build(R"({"IAPController": {}, "IAPQuiloManager": {"SpToAdd": 5, "GemPacks": [
                    {"Item": "Gems1", "GemValue": 200}, {"Item": "Gems3", "GemValue": 800}]}})");
        RunFrames(1);
    }

    struct Wealth {
        int gems, points;
        bool ads;
        bool operator==(const Wealth&) const = default;
    };

    static Wealth Now() {
        return {PlayerInfoManager::Gems(), PlayerInfoManager::UpgradePoints(), AdsProfiler::AdsEnabled()};
    }
};

TEST_F(PurchasesTest, APurchaseButtonBuysNothingAndStoresNothing) {
    const auto button = Build(R"({"BuyIAPButtonController": {}})")->Find<BuyIAPButtonController>();
    Preferences::Flush();
    const Wealth before = Now();
    const std::vector<std::string> keys = Preferences::Keys();
    for (const IAPController::Item item : {NoAds, Money100, Money200, Gems1, Gems2, Gems3, Gems4}) {
        button->Item = item;
        button->Click();
    }
    // Two frames pass before the comparison, so that work a click put off to a later frame would
    // show too.
    RunFrames(2);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Preferences::Keys(), keys);
}

// What a store's answer would pay, had one ever come: only a purchase that succeeded pays, and a pack that the
// shop does not describe pays nothing.
TEST_F(PurchasesTest, OnlyASucceededPurchaseWouldPayItsProduct) {
    const Wealth start = Now();
    struct Case {
        IAPController::Item item;
        Wealth paid;
    };
    // The expected sums build on one another because the wallet is not reset between cases: 200
    // after Gems1, still 200 after Gems2, 200 + 800 = 1000 after Gems3, then 5 points from
    // SpToAdd. A reordered case needs new sums.
    for (const auto& [item, paid] :
         {Case{Gems1, {start.gems + 200, start.points, true}}, Case{Gems2, {start.gems + 200, start.points, true}},
          Case{Gems3, {start.gems + 1000, start.points, true}},
          Case{Money100, {start.gems + 1000, start.points + 5, true}},
          Case{NoAds, {start.gems + 1000, start.points + 5, false}}}) {
        const IAPItem& product = IAPController::Items().at(item);
        const Wealth before = Now();
        product.Callback("receipt", false);
        EXPECT_EQ(Now(), before) << product.Id << " paid for a purchase that failed";
        product.Callback("receipt", true);
        EXPECT_EQ(Now(), paid) << product.Id;
    }
    EXPECT_FALSE(IAPController::Items().contains(Money200));
}

}  // namespace
