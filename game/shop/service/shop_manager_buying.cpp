/*
 * Decides whether an item can be bought or equipped, takes its price and hands it over. Buy
 * charges first and then calls HandOver, while FreeBuy goes there directly; HandOver tells the
 * quests and ends in Give, which changes the owned amount, equips, saves and refreshes the screen.
 * Every price comes from SalePrice, so the check, the label and the charge agree.
 */
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_bonus.hpp"
#include "game/shop/items/game_item_power_up.hpp"
#include "game/shop/preview/preview_manager.hpp"
#include "game/shop/service/sales_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::Qwest;
using Game::Items::GameItem;
using Game::Items::StuffManager;

namespace Game::Shop {
namespace {

/// An item's price with today's sale: what the shop shows is what it asks and what it charges.
int SalePrice(const GameItem& item) {
    const auto price = static_cast<float>(item.ShopVariables.price);
    // The cast drops the fraction: a price of 99 with a 10 percent sale is 99 - 9.9 = 89.1, and so
    // 89.
    return static_cast<int>(price - static_cast<float>(SalesManager::GetSale(item.ID)) * price / 100);
}

int Wallet(const GameItem& item) {
    return item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
}

}  // namespace

int ShopManager::ShownPrice(const GameItem& item) { return SalePrice(item); }

bool ShopManager::EnoughMoneyToBuyItem(Item item) { return SalePrice(*item) <= Wallet(*item); }

bool ShopManager::ItemAvailableForBuy(Item item) const {
    const Items::ShopVariables& offer = item->ShopVariables;
    // The player's level and VIP level matter for the first purchase alone; for an item already
    // listed, MaxAmount decides instead. There 0 sets no limit, and 1 rules out buying it again.
    if (!BoughtAlredy(item))
        return PlayerInfoManager::Level() >= offer.playerLvl && PlayerInfoManager::VipLevel() >= offer.VipLvl &&
               item->CanBeBought();
    if (offer.MaxAmount == 0) return item->CanBeBought();
    const int stack = (currentItem ? SelectedItem() : item)->ShopVariables.PerStackAmount;
    return offer.MaxAmount != 1 && stack + OwnedAmount(*item) < offer.MaxAmount && item->CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(Item item) {
    // A change of character is refused while the massacre task runs, even if the item is owned.
    if (item.As<Items::GameItemPlayerChanger>() && GameEventManager::Instance()->MassacreTaskActive) return false;
    // InstantEquip items take effect when they are given, so they are not offered for equipping by
    // hand.
    return BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

// A hero without a transformer is not held back; one with it must not be under a roof.
bool ShopManager::CanBuyRobot() {
    const auto transformer = Character::PlayerManager::Hero().Transformer;
    return !transformer || !transformer->UnderRoof();
}

// Returns silently when the balance is too low. Availability is not tested here: ShowBuyPanel
// hides the buy panel for an item that is not available.
void ShopManager::Buy(Item item) {
    if (!item) item = SelectedItem();
    if (ShowDebug) Log::Info("try buy item {}", item->Host().Name());
    // The guide's purchases are free.
    if (!*GuideManager::guiding) {
        if (!EnoughMoneyToBuyItem(item)) return;
        Charge(*item);
    }
    HandOver(item);
}

void ShopManager::Charge(const GameItem& item) {
    const int charge = SalePrice(item);
    // Gems return early, so AddSpendMoney counts spent money and not gems.
    if (item.ShopVariables.gemPrice) return PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - charge);
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - charge);
    PlayerInfoManager::Instance()->AddSpendMoney(charge);
}

void ShopManager::FreeBuy(Item item) { HandOver(item ? item : SelectedItem()); }

// The quest events go out before Give, at a time when the owned amount does not yet include this
// purchase.
void ShopManager::HandOver(Item item) {
    const auto quests = GameEventManager::Instance();
    quests->Event().GetShopEvent();
    // The guided shop quest hears of the purchase when the shop closes.
    if (const auto marked = quests->MarkedQwest;
        marked && marked->MMMarkId != Qwest::kGuidedShopMark && marked->MMMarkId != Qwest::kOpeningMark)
        quests->Event().BuyItemEvent(item);
    Give(item, true);
}

void ShopManager::Give(Item item, bool onBuy) {
    const Items::ShopVariables& offer = item->ShopVariables;
    // A single-copy item that is already owned ends here, without another OnBuy or a save.
    if (offer.MaxAmount == 1 && BoughtAlredy(item)) return;
    // The amount is raised before equipping, so that BoughtAlredy already holds for the item when
    // Equip refreshes the buttons.
    Table(offer.gemPrice)[item->ID] += offer.PerStackAmount;
    if (offer.InstantEquip || StuffManager::CanEquipInstantly(item, onBuy)) Equip(item, true);
    item->OnBuy();
    SavePlayerInfo();
    UpdateInfo();
}

void ShopManager::Equip(Item item, bool equipOnly) {
    StuffManager::Instance()->EquipItem(item ? item : SelectedItem(), equipOnly);
    // The room loads in the background.
    if (const auto room = PreviewManager::Instance()) room->RefreshDummyInShop();
    // Equipping can change the state that the equip button shows, so its picture is chosen again.
    UpdateInfo();
}

// Has three outcomes: during the guide the item is free at once, with a reward video ready it is
// given after the video, and otherwise a tip names the currency that is short.
void ShopManager::OpenExchangePanel() {
    const Item item = SelectedItem();
    if (*GuideManager::guiding) {
        FreeBuy(item);
    } else if (Constant::Instance()->getReward()) {
        // The item is captured by value, so selecting another one during the video does not change
        // what is given.
        Constant::Instance()->PlayVideoThen(
            "免费获得物品", [this, item] { FreeBuy(item); }, this);
    } else {
        Constant::Instance()->showTip(item->ShopVariables.gemPrice ? Spoken("当前钻石不足", "Not enough gems")
                                                                   : Spoken("当前金钱不足", "Not enough money"));
    }
}

void ShopManager::Exchange() {
    // With too few gems nothing is bought, and the gems panel opens instead.
    if (PlayerInfoManager::Gems() < gems) return OpenGemsPanel();
    // Price and amount are written into the shared ExchangeItem before Buy, which reads the price
    // from it.
    ExchangeItem->ShopVariables.price = gems;
    ExchangeItem->BonusValue = money;
    Buy(ExchangeItem);
    // Without an argument this buys the selected item, and checks the balance again now that the
    // exchange is done.
    Buy();
}

}  // namespace Game::Shop
