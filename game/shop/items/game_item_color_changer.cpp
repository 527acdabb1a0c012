/*
 * Sells paints for the hero: buying one passes the current character's ID to the colour manager.
 */
#include "game/shop/items/game_item_color_changer.hpp"

#include "engine/render/material.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/shop/paint/color_manager.hpp"

namespace Game::Items {

DESCRIBE(GameItemColorChanger) { FIELDS(Colors, SkinMaterial); }

void GameItemColorChanger::OnBuy() { Shop::ColorManager::BuyPainting(*Shop::ColorManager::curentCharecterControlerID); }

// The preview shows the hero's own shop dummy, in place of any model set in the item's fields.
void GameItemColorChanger::OnStart() { PreviewVariables.PreviewModel = Character::PlayerManager::Hero().DummyInShop; }

}  // namespace Game::Items
