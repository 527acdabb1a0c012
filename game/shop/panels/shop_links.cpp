/*
 * Lists the fields of the shop screen's sprites, colours and objects for the engine's type
 * descriptions, with no logic of its own. A field added to either struct needs its name added here
 * to be described too.
 */
#include "game/shop/panels/shop_links.hpp"

#include "engine/ui/ui.hpp"
#include "game/shop/dialogs/shop_dialog_panel.hpp"
#include "game/shop/panels/shop_info_panel_manager.hpp"

namespace Game::Shop {

DESCRIBE(ShopIcons) {
    FIELDS(Money, Gems, Equip, Unequip, LockedSlotSprite, ShopItemOff, ShopCategoryOn, ShopCategoryOff,
           ShopCategoryIconOff, ShopCategoryIconOn, ShopItemOn, AvailablePriceColor, NotAvailablePriceColor);
}

DESCRIBE(ShopLinks) {
    FIELDS(Categories, Elements, InfoPanelManager, PriceIcon, Price, BuyPanel, ExchangePanel, EquipButton, BuyButton,
           LockEquipButton, OpenExchangePanelButton, DialogPanelPlaceholder, DialogPanelPrefabs, Background);
}

}  // namespace Game::Shop
