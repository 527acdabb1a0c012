/*
 * Keeps one info panel active at a time and swaps it when the selected item is of another type.
 * ShowItemInfo picks the panel, lets it fill itself in and then decides on the notice for blocked
 * items. That last step also stores the place of the missing VIP level, which JumpToVIP uses
 * later. Init must come first, because ShowItemInfo reads the current panel without a check.
 */
#include "game/shop/panels/shop_info_panel_manager.hpp"

#include "engine/ui/ui.hpp"
#include "game/foundation/events/event_administrator.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/items/game_item_power_up.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

namespace Game::Shop {

DESCRIBE(ShopInfoPanelManager) {
    FIELDS(DefaultInfoPanelPrefab, InfoPanelsPrefabs, ReqSatisfiedColor, ReqNotSatisfiedColor, BlockedItemPanel,
           VIPImage, LvlText);
    METHODS(JumpToVIP, FixPanelRect);
}

void ShopInfoPanelManager::Init() {
    // Further calls do nothing, so a second Init neither registers again nor falls back to the
    // default panel.
    if (std::exchange(inited, true)) return;
    Service<ShopInfoPanelManager>::Register(this);
    SwitchTo(DefaultInfoPanelPrefab);
}

void ShopInfoPanelManager::ShowItemInfo(Item item, bool isAvailable) {
    if (item->Type != currInfoPanel->Type) SwitchTo(GetPanelByType(item));
    currInfoPanel->ShowInfo(item);
    ShowBlockedItemPanel(item->ShopVariables, isAvailable);
}

Ref<ShopInfoPanel> ShopInfoPanelManager::GetPanelByType(Item item) const {
    // A power-up with OffCD set gets the default panel even if the list holds one for its type.
    if (const auto powerUp = item.As<Items::GameItemPowerUp>(); powerUp && powerUp->OffCD)
        return DefaultInfoPanelPrefab;
    for (const Ref<ShopInfoPanel> panel : InfoPanelsPrefabs) {
        if (panel->Type == item->Type) return panel;
    }
    // A type without a panel of its own ends up here.
    return DefaultInfoPanelPrefab;
}

void ShopInfoPanelManager::SwitchTo(Ref<ShopInfoPanel> panel) {
    // The waiters on a kind of item hear when its panel opens and closes.
    if (currInfoPanel) {
        // Hiding comes before showing because the old and the new panel can be the same one, as
        // when two items in a row fall back to the default. In the other order it would end up
        // hidden.
        currInfoPanel->Host().SetActive(false);
        EventAdministrator::Notify(currInfoPanel->Type, PanelAction::Close);
    }
    currInfoPanel = panel;
    panel->Host().SetActive(true);
    EventAdministrator::Notify(panel->Type, PanelAction::Open);
}

void ShopInfoPanelManager::Closed() const {
    if (currInfoPanel) EventAdministrator::Notify(currInfoPanel->Type, PanelAction::Close);
}

void ShopInfoPanelManager::ShowBlockedItemPanel(const Items::ShopVariables& offer, bool isAvailable) {
    if (isAvailable) return BlockedItemPanel->SetActive(false);
    const bool lacksVip = offer.VipLvl > PlayerInfoManager::VipLevel();
    // An empty place means that VIP is not what is missing. It also clears the place left by an
    // earlier blocked item.
    vipPlace = lacksVip ? ShopManager::Instance()->GetVipItem(offer.VipLvl) : ShopPlace();
    if (vipPlace) VIPImage->SetArt(vipPlace.button->Icon->Art());
    VIPImage->Host().SetActive(bool(vipPlace));
    LvlText->SetText(std::to_string(offer.playerLvl));
    // Either shortage is enough: with VIP 2 needed and 1 held the notice shows, whatever the
    // player's level.
    BlockedItemPanel->SetActive(lacksVip || offer.playerLvl > PlayerInfoManager::Level());
}

void ShopInfoPanelManager::FixPanelRect(Ref<Object> panel) {
    panel->SetLocalScale(kOne);
    panel->Find<Box>()->FillParent();
}

}  // namespace Game::Shop
