/*
 * Fills the labels of an info panel from the selected item. The texts come from NameOf and
 * DescriptionOf, which choose the language, and each required level is coloured by whether the
 * player has reached it. The colours belong to ShopInfoPanelManager, which must be registered
 * before ShowInfo runs.
 */
#include "game/shop/panels/shop_info_panel.hpp"

#include "engine/ui/label.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/panels/shop_info_panel_manager.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

namespace Game::Shop {
namespace {

void ShowRequirement(Label& label, int needed, int reached) {
    const auto panels = ShopInfoPanelManager::Instance();
    label.SetText(std::to_string(needed));
    // Reaching the level exactly is enough: 5 needed and 5 reached takes the satisfied colour, 6
    // needed does not.
    label.SetTint(needed > reached ? panels->ReqNotSatisfiedColor : panels->ReqSatisfiedColor);
}

}  // namespace

DESCRIBE(ShopInfoPanel) { FIELDS(Type, ItemName, LvlRequirement, VipRequirement, Description); }

void ShopInfoPanel::ShowInfo(Item item) {
    const Items::ShopVariables& offer = item->ShopVariables;
    ItemName->SetText(NameOf(offer));
    Description->SetText(DescriptionOf(offer));
    ShowRequirement(*LvlRequirement, offer.playerLvl, PlayerInfoManager::Level());
    ShowRequirement(*VipRequirement, offer.VipLvl, PlayerInfoManager::VipLevel());
}

}  // namespace Game::Shop
