/*
 * Keeps a count in memory beside the shop's stored amount for the item's ID. UpdateAmmo()
 * overwrites memory from the store, while AddStack() writes the new sum back; both then refresh
 * the weapon text.
 */
#include "game/weapons/ammo/joint_ammo_container.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/shop/items/game_item_ammo.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;
using Game::Character::PlayerManager;
using Game::Shop::ShopManager;

DESCRIBE(JointAmmoContainer) {
    FIELDS(GameItemAmmo);
    PROPERTIES(AmmoCount);
}

void JointAmmoContainer::SaveAmmo() const { ShopManager::SetBIValue(GameItemAmmo->ID, AmmoCount()); }

void JointAmmoContainer::UpdateAmmo() {
    ammoCount = ShopManager::GetBIValue(GameItemAmmo->ID, false);
    RefreshDisplay();
}

void JointAmmoContainer::AddStack() {
    // With 30 left and 20 to a stack, 50 is set, and it must be set before SaveAmmo() reads it.
    ammoCount = AmmoCount() + GameItemAmmo->ShopVariables.PerStackAmount;
    SaveAmmo();
    RefreshDisplay();
}

void JointAmmoContainer::RefreshDisplay() {
    const auto players = PlayerManager::Instance();
    if (players && players->WeaponController) players->WeaponController->UpdateAmmoText();
}

DESCRIBE(EnergyAmmoContainer) { FIELDS(IsPlayer); }

// AmmoCount() dispatches here, so with IsPlayer set readers get live stamina and ammoCount is
// ignored.
int EnergyAmmoContainer::GetAmmoCount() const {
    return IsPlayer ? ToInt(PlayerManager::Hero().Stamina().Current) : JointAmmoContainer::GetAmmoCount();
}
