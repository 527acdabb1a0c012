/*
 * Lists the fields of the item base and of its shop and preview settings for their type
 * descriptions.
 */
#include "game/shop/items/game_item.hpp"

#include "engine/ui/sprite.hpp"

namespace Game::Items {

DESCRIBE(ShopVariables) {
    FIELDS(isDivision, HideInShop, price, gemPrice, InstantEquip, Name, ItemIcon, MaxAmount, PerStackAmount,
           Description, ChineseName, ChineseDescription, playerLvl, VipLvl);
}

DESCRIBE(PreviewVariables) {
    FIELDS(PreviewModel, CameraPosition, AdditionalCameraDistance, DummyPosition, ItemPosition, PositionOffset,
           PreviewAnimation);
}

DESCRIBE(GameItem) {
    FIELDS(ID, Type, ShopVariables, PreviewVariables);
    // Both are virtual, so the answer is that of the item's own kind.
    GETTERS(CanBeBought, CanBeEquiped);
}

}  // namespace Game::Items
