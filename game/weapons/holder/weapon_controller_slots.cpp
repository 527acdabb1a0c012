/*
 * Keeps three records of a slot in step: the stored loadout, the slot with its pooled instance,
 * and the player manager's note of the items. EquipWeapon and UnEquipWeapon first put the weapon
 * away if its slot was the one chosen last, then change the records, and replace the instance
 * through UpdateWeaponSlotPlaceholder.
 */
#include "game/character/player/player_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/melee/melee_weapon.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Weapons {
namespace {

// Gives a reference, so callers can read and overwrite the entry in place.
int& LoadoutEntry(int slotIndex) {
    return Shop::PlayerStoreProfile::CurrentLoadout().Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)];
}

void NoteForNextHero(int slotIndex, Ref<Items::GameItemWeapon> item) {
    if (const auto players = Character::PlayerManager::Instance()) players->ActualWeaponSlots.at(slotIndex) = item;
}

}  // namespace

bool WeaponController::MayChangeSlot(int slotIndex) const {
    return !WeaponSet.Locked && slotIndex >= 0 && slotIndex < Count(WeaponSet.Slots);
}

int WeaponController::EquipWeapon(Ref<Items::GameItemWeapon> item, int slotIndex, bool temporary) {
    if (!MayChangeSlot(slotIndex)) return -1;
    // The old instance is about to go back to its pool and must not stay in hand.
    if (slotIndex == currentSlotIndex) ActivateFists();
    const int previousId = std::exchange(LoadoutEntry(slotIndex), item->ID);

    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    slot.WeaponPrefab = item->Weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    // Only now does the new instance exist. The flag is written both ways because a pooled gun may
    // carry the value of its last use.
    if (const auto gun = slot.WeaponInstance.As<RangedWeapon>()) gun->IsFiniteAmmo = !temporary;
    if (slot.WeaponInstance.As<MeleeWeapon>()) UpdatePlayerStats();

    if (!temporary) Shop::PlayerStoreProfile::SaveLoadout();
    NoteForNextHero(slotIndex, item);
    return previousId;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (!MayChangeSlot(slotIndex)) return;
    if (slotIndex == currentSlotIndex) ActivateFists();
    // Zero stands for no item.
    LoadoutEntry(slotIndex) = 0;
    WeaponSet.Slots[slotIndex].WeaponPrefab = nullptr;
    UpdateWeaponSlotPlaceholder(slotIndex);
    NoteForNextHero(slotIndex, nullptr);
    Shop::PlayerStoreProfile::SaveLoadout();
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    const auto pools = GlobalComponent::PoolManager::Instance();
    WeaponSlot& slot = WeaponSet.Slots.at(slotIndex);
    // Emptied in the same step, so the slot never points at an instance that the pool owns.
    pools->ReturnToPool(std::exchange(slot.WeaponInstance, nullptr));
    if (!slot.WeaponPrefab) return;

    slot.WeaponInstance = pools->GetFromPool(slot.WeaponPrefab);
    Object& instance = slot.WeaponInstance->Host();
    // The parent comes first, because the local pose and scale are relative to it.
    instance.SetParent(slot.Placeholder);
    instance.SetLocalPose(kZero, kNoRotation);
    instance.SetLocalScale(kOne);
    // Stays hidden until InitWeapon shows it.
    instance.SetActive(false);
}

WeaponSlotTypes WeaponController::GetTargetSlot(Ref<Weapon> weapon) {
    switch (weapon->Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    // Any type without a case above, so a new one lands here until it gets its own.
    return WeaponSlotTypes::Universal;
}

}  // namespace Game::Weapons
