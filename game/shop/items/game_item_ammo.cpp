/*
 * Describes ammunition items, creates a container for each at its registration and matches them by
 * ammo type.
 */
#include "game/shop/items/game_item_ammo.hpp"

#include "game/weapons/ammo/ammo_manager.hpp"

using namespace engine;

namespace Game::Items {

DESCRIBE(GameItemAmmo) { FIELDS(AmmoType, ammoPrefab); }

void GameItemAmmo::Init() { AmmoManager::Instance()->CreateContainer(this); }

bool GameItemAmmo::SameParametrWithOther(const ItemParameters& parametrs) const {
    // The list must start with a number: `at` throws on an empty one, `get` on another kind of
    // value.
    return std::get<int>(parametrs.at(0)) == static_cast<int>(AmmoType);
}

}  // namespace Game::Items
