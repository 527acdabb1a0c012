#pragma once

#include "game/shop/items/game_item.hpp"

namespace Game::Shop {

/// One category of the shop with the items that get a button in it.
struct Shelf {
    engine::Ref<Items::GameItem> division;
    std::vector<engine::Ref<Items::GameItem>> items;
};

/// What the shop shows of a catalogue, in the order of its hierarchy.
std::vector<Shelf> ShelvesOf(const engine::Object& catalogue);

}  // namespace Game::Shop
