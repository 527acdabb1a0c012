/*
 * Puts the player's weapons into the weapon controller's slots and takes them out again.
 * RestoreWeapons replays the saved loadout, ProceedWeapon decides what choosing a weapon leads to,
 * and EquipWeapon and UnequipWeapon carry out a change. Both then save the loadout and refresh the
 * shop, except when EquipWeapon is told to equip only. The controller is reached through
 * PlayerManager's instance, which must exist before a weapon is handled.
 */
#include "game/character/player/player_manager.hpp"
#include "game/shop/equipment/stuff_manager.hpp"
#include "game/shop/items/expected_kind.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;
using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;
using Game::Shop::ShopManager;

namespace Game::Items {
namespace {

Weapons::WeaponController& Holder() { return *Character::PlayerManager::Instance()->WeaponController; }

/// -1 when there is none.
int EmptySlotFor(const GameItemWeapon& item) {
    return Holder().WeaponSet.GetEmptySlotOfTypeInt(Weapons::WeaponController::GetTargetSlot(item.Weapon));
}

// Compares the key with that of each existing slot, so a text that names none gives nothing
// instead of a bad index.
std::optional<int> SlotNamedBy(const std::string& key) {
    for (int slot = 0; slot < Count(Holder().WeaponSet.Slots); ++slot) {
        if (Loadout::KeyFromWeaponSlot(slot) == key) return slot;
    }
    return std::nullopt;
}

}  // namespace

void StuffManager::RestoreWeapons() {
    auto& entries = PlayerStoreProfile::CurrentLoadout().Weapons;
    for (const auto& [key, id] : OrderedMap(entries)) {
        if (const auto slot = SlotNamedBy(key)) {
            // With `true` the weapon only goes into the controller, so restoring neither saves the
            // loadout nor refreshes the shop.
            EquipWeapon(ItemsManager::Instance()->GetItem(id).As<GameItemWeapon>(), *slot, true);
        } else {
            // Kept, a damaged entry would pass its weapon off as equipped for good.
            entries.erase(key);
        }
    }
}

bool StuffManager::CanEquipInstantly(Item item, bool onBuy) {
    switch (item->Type) {
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle: return true;
        case ItemsTypes::Weapon: {
            const auto weapon = item.As<GameItemWeapon>();
            // A purchase qualifies even with all slots full; otherwise the weapon needs an empty
            // slot of its own type.
            return onBuy || (weapon && EmptySlotFor(*weapon) >= 0);
        }
        default: return false;
    }
}

// A weapon already in the loadout is taken off, or left alone with `equipOnly`. Otherwise an open
// shop shows its dialog, unless `packing` is set and a slot is free. With the shop closed it goes
// into the free slot, and if there is none nothing happens.
void StuffManager::ProceedWeapon(Item item, bool equipOnly) {
    const auto weapon = Expect<GameItemWeapon>(item, "Trying to proceed unknown item as weapon.");
    if (!weapon) return;
    const int slot = EmptySlotFor(*weapon);
    if (const auto key = LoadoutKeyOf(item)) {
        if (!equipOnly) UnequipWeapon(*key);
    } else if (ShopManager::IsOpen() && !(packing && slot >= 0)) {
        ShopManager::Instance()->OpenDialogPanel(item);
    } else if (slot >= 0) {
        Holder().EquipWeapon(weapon, slot);
    }
}

void StuffManager::EquipWeapon(Ref<GameItemWeapon> item, int slotIndex, bool equipOnly) {
    if (!item) return;
    if (equipOnly) return void(Holder().EquipWeapon(item, slotIndex));
    const auto key = LoadoutKeyOf(item);
    const int oldSlot = key ? Loadout::WeaponSlotFromKey(*key) : -1;
    if (key) Holder().UnEquipWeapon(oldSlot);
    // An old slot of -1 matches no real index, so a weapon not yet worn is put on. One worn in
    // slot 2 and sent to 3 moves there; sent to 2 again, it is only taken off.
    if (oldSlot != slotIndex) Holder().EquipWeapon(item, slotIndex);
    PlayerStoreProfile::SaveLoadout();
    ShopManager::Instance()->UpdateInfo();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    Holder().UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    ShopManager::Instance()->UpdateInfo();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) { return Holder().WeaponSlotIsEmpty(slotIndex); }

}  // namespace Game::Items
