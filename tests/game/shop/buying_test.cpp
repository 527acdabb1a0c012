/*
 * Buys, gives and offers items in the loaded game scene and checks what it costs, what is owned
 * afterwards and what gets equipped. The fixture writes fixed sales into the profile and then
 * loads the scene, so the prices are known beforehand. The tests set the wallet to an amount at or
 * near a limit, act through the shop manager or a dialog, and read the result back from the
 * player's wallet and the record of owned items. The last tests set limits on items of the scene
 * directly and try the values on both sides of them.
 */
#include "engine/os/preferences.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/label.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/utilities/time_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/dialogs/slot_dialogs.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_ammo.hpp"
#include "game/shop/items/game_item_bonus.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/panels/shop_elements.hpp"
#include "game/shop/service/sales_manager.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/ui/dialogs/universal_yes_no_panel.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game;
using namespace Game::Shop;
using Character::PlayerInfoManager;

namespace {

constexpr int kWhiteSuit = 504;  // 15 gems
constexpr int kSlot = 1021;      // 15 gems
constexpr int kVisor = 606;      // money

/// The game, with today's sales of 10 % on the suit and the slot and 30 % on the visor.
class BuyingTest : public RunTest {
protected:
    // The sales and their date go into the profile before the scene loads, so that the shop comes
    // up with them. Stored later, they could miss the shop's start and the expected prices would
    // not hold.
    void SetUp() override {
        RunTest::SetUp();
        BaseProfile::SetSkipTraining(true);
        BaseProfile::StoreValue(OrderedMap<int, int>{{kWhiteSuit, 10}, {kSlot, 10}, {kVisor, 30}}, "CurrentSales");
        BaseProfile::StoreValue(TimeManager::Today(), "SalesUpdateTime");
        run->LoadFirstScene("Game");
        RunFrames(2);
        shop = ShopManager::Instance();
    }

    static Ref<Items::GameItem> Item(int id) { return Items::ItemsManager::Instance()->GetItem(id); }

    Ref<ShopManager> shop;
};

TEST_F(BuyingTest, TheShopChargesThePriceItShowsAndOnlyWhatTheWalletCovers) {
    const auto suit = Item(kWhiteSuit);
    // 10 % off 15 gems is 13.5, and the fraction is dropped, which leaves 13.
    ASSERT_EQ(ShopManager::ShownPrice(*suit), 13);
    // One gem short of the shown price: the purchase must be refused and must take nothing.
    PlayerInfoManager::SetGems(12);
    EXPECT_FALSE(ShopManager::EnoughMoneyToBuyItem(suit));
    shop->Buy(suit);
    EXPECT_FALSE(ShopManager::BoughtAlredy(suit));
    EXPECT_EQ(PlayerInfoManager::Gems(), 12);

    // 14 gems cover the sale price of 13 but not the full 15, so this purchase succeeds only if
    // the check and the charge both use the sale price. One gem is left.
    PlayerInfoManager::SetGems(14);
    shop->Buy(suit);
    EXPECT_TRUE(ShopManager::BoughtAlredy(suit));
    EXPECT_EQ(PlayerInfoManager::Gems(), 1);

    const auto visor = Item(kVisor);
    const int price = ShopManager::ShownPrice(*visor);
    // Multiplying before dividing keeps the integer result exact up to the last step, where the
    // fraction is dropped.
    ASSERT_EQ(price, visor->ShopVariables.price * 7 / 10);
    // The wallet holds exactly the price, which must be enough and leave 0.
    PlayerInfoManager::SetMoney(price);
    const int spent = PlayerInfoManager::TotalSpentMoney();
    shop->Buy(visor);
    EXPECT_TRUE(ShopManager::BoughtAlredy(visor));
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), spent + price);
}

TEST_F(BuyingTest, TheSlotOfferQuotesAndChargesTheSalePrice) {
    PlayerInfoManager::SetGems(20);
    const auto offer = UI::UniversalYesNoPanel::Instance();
    Preferences::SetString("lang", "zh");
    WeaponDialogPanel::BuyWeaponSlot(Item(kSlot));
    EXPECT_EQ(offer->MessageText->Text(), "确定要花13宝石购买武器插槽吗？");
    // The No must cost nothing: the final 7 gems are 20 less a single payment of 13.
    offer->NoClick();
    // The language changes between the two offers, so the second one must make its text anew and
    // not keep the first.
    Preferences::SetString("lang", "en");
    WeaponDialogPanel::BuyWeaponSlot(Item(kSlot));
    EXPECT_EQ(offer->MessageText->Text(), "Do you realy want to buy Weapon slot for 13 gems?");
    offer->YesClick();
    EXPECT_TRUE(ShopManager::BoughtAlredy(kSlot));
    EXPECT_EQ(PlayerInfoManager::Gems(), 7);
}

TEST_F(BuyingTest, APackBoughtInTheShopFillsTheFreeSlotsAndAsksForTheRestInTurn) {
    Scenes::FindObject("Game/Buttons/ShopButton")->Find<PushButton>()->Click();
    ASSERT_TRUE(ShopManager::IsOpen());
    // The rifle and the shotgun both take the main slot.
    const auto pack = Item(903), rifle = Item(108), shotgun = Item(107);
    // The wallet holds just the price of the pack, so its weapons have to come without a further
    // charge.
    PlayerInfoManager::SetMoney(pack->ShopVariables.price);
    shop->Buy(pack);
    EXPECT_TRUE(ShopManager::BoughtAlredy(rifle) && ShopManager::BoughtAlredy(shotgun));
    EXPECT_TRUE(Items::StuffManager::AlredyEquiped(rifle));
    // The rifle took the main slot by itself, so the dialog now asks where the shotgun should go.
    const auto dialog = Scenes::Find<WeaponDialogPanel>();
    ASSERT_TRUE(dialog);
    // Clicking the helper with slot index 3 answers the question, which equips the shotgun and
    // closes the dialog.
    for (const auto& slot : dialog->DialogHelpers) {
        if (slot->SlotIndex == 3) slot->OnClick();
    }
    EXPECT_TRUE(Items::StuffManager::AlredyEquiped(shotgun));
    EXPECT_FALSE(Scenes::Find<WeaponDialogPanel>());
}

TEST_F(BuyingTest, ShopPartsThatAreMissingOrEmptyAreSkipped) {
    // Fewer badges than sale percents, no exchange panel, and a category without items.
    const auto sales = SalesManager::Instance();
    // With a single badge left, the sale of 10 % still finds its picture while 30 % gets none,
    // instead of reading past the end.
    sales->SalesSprites.resize(1);
    EXPECT_FALSE(sales->BadgeOf(30));
    EXPECT_TRUE(sales->BadgeOf(10));
    shop->Links.ExchangePanel = nullptr;
    shop->CloseExchangePanel();
    shop->Enable();
    const auto category = shop->Links.Categories->FindInChildren<ShopCategory>();
    for (const auto& button : category->Container->FindAllInChildren<ShopItem>()) button->Host().Destroy();
    // A frame passes between destroying the buttons and opening the category, so that the category
    // is empty when the shop looks for an item to select.
    RunFrames();
    shop->ChangeCategory(category);
    EXPECT_FALSE(shop->SelectedItem() || shop->Links.BuyPanel->Active() || shop->Links.EquipButton->Active());
}

TEST_F(BuyingTest, AStackCanBeBoughtWhileAnotherFitsUnderItsMostAndAGiftOfAOnceOnlyItemIsNotRepeated) {
    // Any ammo item will do, because the test sets the limits itself.
    const auto kit = Scenes::FindAll<Items::GameItemAmmo>(Inactive::Include).front();
    Items::ShopVariables& offer = kit->ShopVariables;
    offer.gemPrice = false;
    offer.MaxAmount = 5;
    offer.PerStackAmount = 2;
    // The amount after the purchase must stay below the most, not reach it: 2 + 2 = 4 is under 5,
    // but 3 + 2 = 5 is not.
    for (const auto& [owned, available] : {std::pair{0, true}, {2, true}, {3, false}, {4, false}}) {
        ShopManager::SetBIValue(kit->ID, owned);
        EXPECT_EQ(shop->ItemAvailableForBuy(kit), available) << owned;
    }
    // A gift adds its stack whatever the most.
    shop->Give(kit);
    // The loop left 4 owned, and the gift of 2 makes 6, past the most of 5.
    EXPECT_EQ(ShopManager::OwnedAmount(*kit), 6);

    // A most of 1 marks an item that is had only once. Ownership is cleared first; the first gift
    // then adds its whole stack of 2 and the second adds nothing.
    offer.MaxAmount = 1;
    ShopManager::DeleteFromBI(kit->ID, false);
    shop->Give(kit);
    shop->Give(kit);
    EXPECT_EQ(ShopManager::OwnedAmount(*kit), 2);
    EXPECT_FALSE(shop->ItemAvailableForBuy(kit));
}

TEST_F(BuyingTest, AVipBonusNeedsALowerLevelAndAMoneyBonusRoomInTheWallet) {
    const auto bonus = Scenes::FindAll<Items::GameItemBonus>(Inactive::Include).front();
    bonus->BonusType = Items::BonusTypes::VIP;
    bonus->BonusValue = 3;
    // The bonus raises the level to 3, so a player already at 3 or above has no use for it.
    for (const auto& [level, buyable] : {std::pair{2, true}, {3, false}, {4, false}}) {
        PlayerInfoManager::SetVipLevel(level);
        EXPECT_EQ(bonus->CanBeBought(), buyable) << level;
    }
    bonus->BonusType = Items::BonusTypes::Money;
    bonus->BonusValue = 1000;
    const int most = PlayerInfoManager::Instance()->GetMaxValue(Character::PlayerInfoType::Money);
    // Here the limit itself is allowed: most - 1000 plus 1000 fills the wallet exactly, while one
    // unit more would overflow it.
    for (const auto& [money, buyable] : {std::pair{most - 1000, true}, {most - 999, false}}) {
        PlayerInfoManager::SetMoney(money);
        EXPECT_EQ(bonus->CanBeBought(), buyable) << money;
    }
    // The loops leave a VIP level of 4 and a nearly full wallet, and neither keeps a weapon slot
    // from being bought.
    bonus->BonusType = Items::BonusTypes::WeaponSlot;
    EXPECT_TRUE(bonus->CanBeBought());
}

}  // namespace
