/*
 * Answers which weapon a slot holds, which slot suits a type and which one is free. The lookups by
 * type share one front-to-back search over `Slots`, so the earliest match wins, and they differ in
 * the test that they hand to it. A slot counts as free when it has no `WeaponPrefab`, whatever its
 * `WeaponInstance` is.
 */
#include "game/weapons/holder/weapon_set.hpp"

#include "game/shop/items/game_item.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::Weapons {
namespace {

bool Takes(const WeaponSlot& slot, WeaponSlotTypes type) {
    return slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
}

template <class Test>
int IndexWhere(const std::vector<WeaponSlot>& slots, Test test) {
    const auto found = std::find_if(slots.begin(), slots.end(), test);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The pointer leads into the vector itself, so it dangles once `Slots` grows or is replaced.
template <class Test>
WeaponSlot* SlotWhere(std::vector<WeaponSlot>& slots, Test test) {
    const int index = IndexWhere(slots, test);
    return index < 0 ? nullptr : &slots[index];
}

}  // namespace

DESCRIBE(WeaponSlot) {
    FIELDS(WeaponSlotType, WeaponPrefab, WeaponInstance, Placeholder, BuyToUnlock);
    GETTERS(Available);
}

bool WeaponSlot::Available() const { return !BuyToUnlock || Shop::ShopManager::BoughtAlredy(BuyToUnlock); }

DESCRIBE(WeaponSet) { FIELDS(Slots, Locked); }

Ref<Weapon> WeaponSet::WeaponInSlot(int index) const {
    return index >= 0 && index < Count(Slots) ? Slots[index].WeaponInstance : nullptr;
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    return SlotWhere(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type; });
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    return SlotWhere(Slots, [&](const WeaponSlot& slot) { return slot.WeaponSlotType == type && !slot.WeaponPrefab; });
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    return IndexWhere(Slots, [&](const WeaponSlot& slot) { return Takes(slot, type); });
}

// Slots still to be bought are passed over. Given a filled Melee slot, a locked Universal one and
// an empty, unlocked Universal one, asking for Melee gives 2.
int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    return IndexWhere(
        Slots, [&](const WeaponSlot& slot) { return Takes(slot, type) && slot.Available() && !slot.WeaponPrefab; });
}

}  // namespace Game::Weapons
