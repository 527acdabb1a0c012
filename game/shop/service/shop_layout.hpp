#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Shop {

/// A button or a row of buttons of the shop's panel, named after the item that it stands for.
struct ShopPiece {
    /// Its path below the object that holds it.
    std::string Path() const { return where.empty() ? name : where + "/" + name; }

    engine::Ref<Items::GameItem> item;
    /// The object below its holder that it goes into, itself when empty, and its own name.
    std::string where;
    std::string name;
};

/// One category of the shop's panel. Its button goes into the panel's categories and shows its row, which goes into
/// the panel's elements and holds the buttons of the category's items.
struct ShopShelf {
    ShopPiece button;
    ShopPiece row;
    std::vector<ShopPiece> items;
};

/// The panel's categories for a catalogue, in the order of its hierarchy: one for each shown division, with a button
/// for each shown item below it. The packer's pages of the panel and `ShopManager::GenerateUI` are both made from it.
std::vector<ShopShelf> ShopLayout(const engine::Object& catalogue);

}  // namespace Game::Shop
