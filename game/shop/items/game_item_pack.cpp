/*
 * Describes packs and matches one by its own identity, not its contents.
 */
#include "game/shop/items/game_item_pack.hpp"

DESCRIBE(GameItemPack) { FIELDS(PackedItems); }

bool GameItemPack::SameParametrWithOther(const Game::Items::ItemParameters& parametrs) const {
    return std::get<engine::AnyRef>(parametrs.at(0)) == engine::AnyRef(this);
}
