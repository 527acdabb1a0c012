/*
 * Drives the shop's screen: its categories, the selected item, the buy and equip buttons and the
 * dialogs. Enable opens the first category, ChangeCategory selects that category's first item, and
 * SelectItem updates the preview and ends in UpdateInfo, which redraws the buttons from the
 * current state. Buying and equipping call UpdateInfo too. Dialogs open one at a time through
 * OpenDialogPanel, with later requests kept in waitingDialogs until CloseDialogPanel takes the
 * next.
 */
#include "engine/ui/ui.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/shop/dialogs/shop_dialog_panel.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/game_item_bonus.hpp"
#include "game/shop/items/game_item_power_up.hpp"
#include "game/shop/items/game_item_skin.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/panels/shop_info_panel_manager.hpp"
#include "game/shop/preview/preview_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;
using namespace Game::Items;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::Qwest;

namespace Game::Shop {

// Also false when the scene has no shop service or the service has no categories panel.
bool ShopManager::IsOpen() {
    const auto shop = Instance();
    return shop && shop->Links.Categories && shop->Links.Categories->ActiveInScene();
}

void ShopManager::Enable() {
    ShopOpeningEvent();
    ChangeCategory(Links.Categories->FindInChildren<ShopCategory>());
}

void ShopManager::Disable() {
    // Questions still waiting are dropped, so that they do not turn up at the next visit.
    waitingDialogs.clear();
    if (Links.InfoPanelManager) Links.InfoPanelManager->Closed();
    ShopCloseningEvent();
    const auto quests = GameEventManager::Instance();
    // HandOver holds this event back during the guided shop quest; it is sent here for whatever
    // item is selected at closing.
    if (quests->MarkedQwest && quests->MarkedQwest->MMMarkId == Qwest::kGuidedShopMark)
        quests->Event().BuyItemEvent(SelectedItem());
}

void ShopManager::ChangeCategory(Ref<ShopCategory> category) {
    // The old category is switched off before the new one is switched on, so choosing the active
    // category again leaves it visible.
    if (activeCategory) {
        activeCategory->Container->SetActive(false);
        activeCategory->Back->SetArt(ShopIcons.ShopCategoryOff);
    }
    activeCategory = category;
    category->Container->SetActive(true);
    category->Back->SetArt(ShopIcons.ShopCategoryOn);
    category->Icon->SetTint(ShopIcons.ShopCategoryIconOn);
    SelectItem(category->Container->FindInChildren<ShopItem>());
}

void ShopManager::SelectItem(Ref<ShopItem> button) {
    // A category without items leaves nothing to buy or equip.
    if (!button) {
        if (currentItem) MarkButton(*currentItem, false);
        currentItem = nullptr;
        Links.BuyPanel->SetActive(false);
        Links.EquipButton->SetActive(false);
        Links.LockEquipButton->SetActive(false);
        return;
    }
    const Item item = button->GameItem;
    // Choosing a selected skin again switches the preview between the skin and the hero's own
    // look. The first tap gives false and sets `selected`, the second gives true and clears it,
    // and the third gives false again. It has to be computed before currentItem changes.
    const bool showOrigin = button == currentItem && selected && item.As<GameItemSkin>();
    // Unmarking comes before marking, so a button that is chosen twice stays marked.
    if (currentItem) MarkButton(*currentItem, false);
    currentItem = button;
    MarkButton(*button, true);
    item->UpdateItem();
    if (const auto room = PreviewManager::Instance()) room->ShowItem(*button, showOrigin);
    selected = !showOrigin;
    if (ShowDebug) Log::Info("item selected {}", button->Host().Name());
    // An item with a price of 0 has nothing to pay, so selecting it is enough to receive it once
    // it is available.
    if (item->ShopVariables.price == 0 && ItemAvailableForBuy(item)) Give(item);
    UpdateInfo();
}

void ShopManager::MarkButton(const ShopItem& button, bool chosen) const {
    button.Back->SetArt(chosen ? ShopIcons.ShopItemOn : ShopIcons.ShopItemOff);
    const Ref<Sprite> heroFace = chosen ? button.PressedSprite : button.DisabledSprite;
    // The two faces apply to items that change the player's character; a button without the
    // matching sprite keeps its icon.
    if (heroFace && button.GameItem.As<GameItemPlayerChanger>()) button.Icon->SetArt(heroFace);
    if (button.GameItem.As<GameItemWeapon>())
        button.Icon->SetTint(chosen ? ShopIcons.ShopCategoryIconOn : ShopIcons.ShopCategoryIconOff);
}

void ShopManager::JumpTo(ShopPlace place) {
    if (!place) return;
    // ChangeCategory selects the first item of the category, so the wanted button has to be
    // selected after it.
    ChangeCategory(place.category);
    SelectItem(place.button);
}

void ShopManager::JumpToMoneyCategory() {
    JumpTo(GetShopItemByType<GameItemBonus>(ItemsTypes::Bonus, {static_cast<int>(BonusTypes::Money)}));
}

// Safe to call with nothing selected, as Give and Equip may do; the screen then stays as it is.
void ShopManager::UpdateInfo() {
    const Item item = SelectedItem();
    if (!item) return;
    const bool available = ItemAvailableForBuy(item);
    ShowBuyPanel(item, available);
    ShowEquipButtons(item, available);
    Links.InfoPanelManager->ShowItemInfo(item, BoughtAlredy(item));
}

void ShopManager::ShowBuyPanel(Item item, bool available) const {
    const bool enough = EnoughMoneyToBuyItem(item);
    Links.BuyPanel->SetActive(available);
    // The buy button and the one for the exchange take turns: exactly one is active, depending on
    // the balance.
    Links.BuyButton->SetActive(enough);
    Links.OpenExchangePanelButton->SetActive(!enough);
    Links.Price->SetText(std::to_string(ShownPrice(*item)));
    Links.Price->SetTint(enough ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
    Links.PriceIcon->SetArt(item->ShopVariables.gemPrice ? ShopIcons.Gems : ShopIcons.Money);
}

// At most one of the buy panel, the equip button and the locked button is active. An owned item
// that can still be bought shows the buy panel, and a bonus that cannot be bought shows none of
// the three unless it can be equipped.
void ShopManager::ShowEquipButtons(Item item, bool available) const {
    const bool mayEquip = !available && ItemAvailableForEquip(item) && (!item.As<GameItemPowerUp>() || CanBuyRobot());
    Links.EquipButton->Find<Picture>()->SetArt(StuffManager::AlredyEquiped(item) ? ShopIcons.Unequip : ShopIcons.Equip);
    Links.EquipButton->SetActive(mayEquip);
    Links.LockEquipButton->SetActive(!mayEquip && !available && !item.As<GameItemBonus>());
}

void ShopManager::OpenDialogPanel(Item item) {
    // The selection is resolved before queueing, so a waiting question keeps its item even if the
    // player selects another.
    if (!item) item = SelectedItem();
    // A second question waits for the answer to the first.
    if (currDialogPanel && currDialogPanel->Host().Active()) return waitingDialogs.push_back(item);
    for (const Ref<ShopDialogPanel> dialog : Links.DialogPanelPrefabs) {
        if (Contains(dialog->DialogPanelTypes, item->Type)) return ShowDialog(dialog, item);
    }
}

void ShopManager::ShowDialog(Ref<ShopDialogPanel> dialog, Item item) {
    Links.DialogPanelPlaceholder->SetActive(true);
    // Must be set before UpdateDialogPanel, which fills whichever panel is current.
    currDialogPanel = dialog;
    dialog->Host().SetActive(true);
    UpdateDialogPanel(item);
}

void ShopManager::UpdateDialogPanel(Item item) const {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

void ShopManager::CloseDialogPanel() {
    // The panel is hidden before the next question opens; were it still active, OpenDialogPanel
    // would put that question back into the queue.
    if (currDialogPanel) currDialogPanel->Host().SetActive(false);
    Links.DialogPanelPlaceholder->SetActive(false);
    if (waitingDialogs.empty()) return;
    const Item next = waitingDialogs.front();
    waitingDialogs.pop_front();
    OpenDialogPanel(next);
}

// Goes straight to ShowDialog, without looking up the item's type or joining the queue.
void ShopManager::OpenGemsPanel() { ShowDialog(BuyGemsPanel->Find<ShopDialogPanel>(), SelectedItem()); }

void ShopManager::CloseGemsPanel() {
    // The balance may have changed while the panel was open, so the price colour and the buttons
    // are worked out again.
    UpdateInfo();
    CloseDialogPanel();
}

}  // namespace Game::Shop
