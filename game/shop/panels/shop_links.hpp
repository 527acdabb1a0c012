#pragma once

#include "engine/engine.hpp"

namespace engine {
class Label;
class Picture;
class Sprite;
}  // namespace engine

namespace Game::Shop {

class ShopDialogPanel;
class ShopInfoPanelManager;

/// The sprites and colours that the shop's screen switches between.
struct ShopIcons {
    static void Describe(engine::Type<ShopIcons>& type);

    engine::Ref<engine::Sprite> Money;
    engine::Ref<engine::Sprite> Gems;
    engine::Ref<engine::Sprite> Equip;
    engine::Ref<engine::Sprite> Unequip;
    engine::Ref<engine::Sprite> LockedSlotSprite;
    engine::Ref<engine::Sprite> ShopItemOff;
    engine::Ref<engine::Sprite> ShopCategoryOn;
    engine::Ref<engine::Sprite> ShopCategoryOff;
    engine::Color ShopCategoryIconOff;
    engine::Color ShopCategoryIconOn;
    engine::Ref<engine::Sprite> ShopItemOn;
    engine::Color AvailablePriceColor;
    engine::Color NotAvailablePriceColor;
};

/// The objects of the shop's screen.
struct ShopLinks {
    static void Describe(engine::Type<ShopLinks>& type);

    /// The parents of the category buttons and of their containers.
    engine::Ref<engine::Object> Categories;
    engine::Ref<engine::Object> Elements;
    engine::Ref<ShopInfoPanelManager> InfoPanelManager;
    engine::Ref<engine::Picture> PriceIcon;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Object> BuyPanel;
    engine::Ref<engine::Object> ExchangePanel;
    engine::Ref<engine::Object> EquipButton;
    engine::Ref<engine::Object> BuyButton;
    engine::Ref<engine::Object> LockEquipButton;
    /// Stands in for the buy button while the price is too high.
    engine::Ref<engine::Object> OpenExchangePanelButton;
    engine::Ref<engine::Object> DialogPanelPlaceholder;
    std::vector<engine::Ref<ShopDialogPanel>> DialogPanelPrefabs;
    /// Fades in while the preview's camera moves.
    engine::Ref<engine::Picture> Background;
};

}  // namespace Game::Shop
