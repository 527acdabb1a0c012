#pragma once

#include "game/shop/items/game_item.hpp"

namespace engine {
class Label;
}

namespace Game::Shop {

/// Describes the selected item: its name, what it is for and the levels that it needs.
class ShopInfoPanel : public engine::Component {
public:
    using Item = engine::Ref<Items::GameItem>;

    static void Describe(engine::Type<ShopInfoPanel>& type);

    /// The Chinese texts of the item with this English name. Both give back a name that they do not know.
    static std::string setItemName(const std::string& name);
    static std::string setDescription(const std::string& name);
    /// The item's texts in the stored language. In Chinese the built-in table goes first, then the catalogue's own
    /// Chinese texts; an item with neither shows its English ones.
    static std::string NameOf(const Items::ShopVariables& offer);
    static std::string DescriptionOf(const Items::ShopVariables& offer);
    /// The Chinese ones, whatever the language.
    static std::string ChineseNameOf(const Items::ShopVariables& offer);
    static std::string ChineseDescriptionOf(const Items::ShopVariables& offer);

    virtual void ShowInfo(Item item);

    /// The items that it is made for.
    Items::ItemsTypes Type = Items::ItemsTypes::None;
    engine::Ref<engine::Label> ItemName;
    engine::Ref<engine::Label> LvlRequirement;
    engine::Ref<engine::Label> VipRequirement;
    engine::Ref<engine::Label> Description;
};

}  // namespace Game::Shop
