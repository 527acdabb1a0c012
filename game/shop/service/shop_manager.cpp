/*
 * Starts the shop's service and finds the button that stands for an item. Init brings up the item
 * services and the player's tables, and in a scene with an info panel also the sales and the
 * ShopStuff index. FindPlace searches that index for one item type, and the other lookups are
 * built on it or walk the same index. Without the panel the index stays empty, so lookups return
 * an empty place.
 */
#include "game/shop/service/shop_manager.hpp"

#include "game/character/powers/player_ability_manager.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_bonus.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/paint/color_manager.hpp"
#include "game/shop/panels/shop_info_panel_manager.hpp"
#include "game/shop/service/sales_manager.hpp"

using namespace engine;
using Game::Character::PlayerAbilityManager;

namespace Game::Shop {

DESCRIBE(ShopManager) {
    FIELDS(ShowDebug, Links, ShopIcons, GameItemsHierarhy, BlankElement, BlankCategory, BlankContainer, BuyGemsPanel,
           ExchangeItem, gems, money);
    STATE(activeCategory, currentItem);
    GETTERS(IsOpen, SelectedItem);
    METHODS(GetBIValue, SetBIValue, DeleteFromBI, ItemAvailableForBuy, Buy, FreeBuy, Give, Equip, OpenExchangePanel,
            CloseExchangePanel, Exchange);
    METHODS(Enable, Disable, ChangeCategory, SelectItem, JumpToMoneyCategory, UpdateInfo, OpenDialogPanel,
            CloseDialogPanel, OpenGemsPanel, CloseGemsPanel, GenerateUI);
}

void ShopManager::Init() {
    if (inited) return;
    // Registered before the other services start, so that Instance() already finds this one while
    // they initialise.
    Service<ShopManager>::Register(this);
    if (Links.InfoPanelManager) Scenes::LoadGradually("ShopRoom", LoadMode::Additive);
    Items::ItemsManager::Instance()->Init();
    if (const auto stuff = Items::StuffManager::Instance()) stuff->Init();
    ColorManager::Init();
    PlayerAbilityManager::InitFields();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableAbilities();
    // The tables must be loaded before SalesManager starts below, because its draw leaves out the
    // items already bought.
    LoadBI();
    inited = true;
    // A scene without the info panel gets what the player owns, but no sales and no index.
    if (!Links.InfoPanelManager) return;
    Links.InfoPanelManager->Init();
    SalesManager::Instance()->Init();
    FillShopStuffDictionary();
}

void ShopManager::SavePlayerInfo() const {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

// Expects the generated hierarchy: a ShopCategory on each child of Links.Categories, and a
// ShopItem on each child of its content. Buttons are filed under the type of their category's
// item, not of their own.
void ShopManager::FillShopStuffDictionary() {
    for (const Ref<Object> child : Links.Categories->Children()) {
        const auto category = child->Find<ShopCategory>();
        auto& buttons = ShopStuff[category->GameItem->Type][category];
        for (const Ref<Object> button : category->Content()->Children()) buttons.push_back(button->Find<ShopItem>());
    }
}

// Stops at the first match, in the order of the categories and their buttons. A type without
// categories gives an empty place.
ShopPlace ShopManager::FindPlace(Items::ItemsTypes itemType, const std::function<bool(Item)>& wanted) const {
    const Shelves* shelves = ShopStuff.Find(itemType);
    if (!shelves) return {};
    for (const auto& [category, buttons] : *shelves) {
        for (const Ref<ShopItem> button : buttons) {
            if (wanted(button->GameItem)) return {category, button};
        }
    }
    return {};
}

// The type is not known from an ID alone, so the types are tried in turn until one has the item.
ShopPlace ShopManager::GetShopItem(int id) const {
    for (const auto& [itemType, shelves] : ShopStuff) {
        if (const ShopPlace place = FindPlace(itemType, [id](Item item) { return item->ID == id; })) return place;
    }
    return {};
}

// The parameters are the bonus type and then the level, so level 2 looks for {VIP, 2}.
ShopPlace ShopManager::GetVipItem(int level) const {
    return GetShopItemByType<Items::GameItemBonus>(Items::ItemsTypes::Bonus,
                                                   {static_cast<int>(Items::BonusTypes::VIP), level});
}

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    std::vector<Ref<ShopCategory>> categories;
    for (const auto& [itemType, shelves] : ShopStuff) {
        for (const auto& [category, buttons] : shelves) categories.push_back(category);
    }
    return categories;
}

}  // namespace Game::Shop
