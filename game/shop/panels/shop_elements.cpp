/*
 * Gives the shop's buttons their look and passes their clicks on to ShopManager, with the button
 * itself as the argument. A category starts with its container closed, while an item checks for a
 * sale as it is created. Both read GameItem without a check, so it must be set before SetUP or
 * OnCreate runs.
 */
#include "game/shop/panels/shop_elements.hpp"

#include "engine/ui/ui.hpp"
#include "game/shop/service/sales_manager.hpp"
#include "game/shop/service/shop_manager.hpp"

namespace Game::Shop {

DESCRIBE(ShopElement) {
    FIELDS(GameItem, Back, Icon);
    METHODS(SetUP, OnClick);
}

void ShopElement::SetUP() { Icon->SetArt(GameItem->ShopVariables.ItemIcon); }

DESCRIBE(ShopCategory) { FIELDS(Container); }

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    Container->SetActive(false);
}

void ShopCategory::OnClick() { ShopManager::Instance()->ChangeCategory(this); }

DESCRIBE(ShopItem) { FIELDS(SaleImage, PressedSprite, DisabledSprite); }

void ShopItem::OnClick() { ShopManager::Instance()->SelectItem(this); }

// Runs once, from OnCreate, so a sale that starts later does not change a button that already
// exists.
void ShopItem::CheckSale() const {
    const int percent = SalesManager::GetSale(GameItem->ID);
    const auto badge = percent > 0 ? SalesManager::Instance()->BadgeOf(percent) : nullptr;
    SaleImage->SetArt(badge);
    // With no badge the whole object is hidden, not just left without art. A sale of 0 percent or
    // less ends here too.
    SaleImage->Host().SetActive(bool(badge));
}

}  // namespace Game::Shop
