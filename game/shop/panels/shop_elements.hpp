#pragma once

#include "engine/engine.hpp"
#include "game/shop/items/game_item.hpp"

namespace engine {
class Picture;
}

namespace Game::Shop {

/// A button of the shop that stands for an item.
class ShopElement : public engine::Component {
public:
    static void Describe(engine::Type<ShopElement>& type);

    /// Takes on the item's icon.
    virtual void SetUP();
    virtual void OnClick() {}

    engine::Ref<Items::GameItem> GameItem;
    engine::Ref<engine::Picture> Back;
    engine::Ref<engine::Picture> Icon;
};

/// The button of a category.
class ShopCategory final : public ShopElement {
public:
    static void Describe(engine::Type<ShopCategory>& type);

    void SetUP() override;
    void OnClick() override;
    /// The parent of its item buttons.
    engine::Ref<engine::Object> Content() const { return Container->Child(0)->Child(0); }

    /// A scroll view.
    engine::Ref<engine::Object> Container;
};

/// The button of something for sale.
class ShopItem final : public ShopElement {
public:
    static void Describe(engine::Type<ShopItem>& type);

    void OnClick() override;

    engine::Ref<engine::Picture> SaleImage;
    /// A hero's icon while the button is selected, and after that. Without them it keeps the item's.
    engine::Ref<engine::Sprite> PressedSprite;
    engine::Ref<engine::Sprite> DisabledSprite;

private:
    void OnCreate() override { CheckSale(); }
    void CheckSale() const;
};

}  // namespace Game::Shop
