#pragma once

#include "game/weapons/weapon.hpp"

namespace Game::Items {
class GameItem;
}

namespace Game::Weapons {

/// A place for one weapon in a character's set.
struct WeaponSlot {
    static void Describe(engine::Type<WeaponSlot>& type);

    /// False while the item that unlocks it has not been bought.
    bool Available() const;

    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::Melee;
    engine::Ref<Weapon> WeaponPrefab;
    engine::Ref<Weapon> WeaponInstance;
    /// The instance hangs under this, in the character's hand.
    engine::Ref<engine::Object> Placeholder;
    engine::Ref<Items::GameItem> BuyToUnlock;
};

/// A character's weapon slots, in the order of the loadout's keys.
struct WeaponSet {
    static void Describe(engine::Type<WeaponSet>& type);

    /// None for an index outside the set.
    engine::Ref<Weapon> WeaponInSlot(int index) const;
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index); }

    /// These two want exactly the type, and may find nothing.
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// These two also take a universal slot, and give an index or -1.
    int FirstSlotOfType(WeaponSlotTypes type) const;
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;

    std::vector<WeaponSlot> Slots;
    /// While a quest has lent a weapon, nothing can be chosen, equipped or taken off.
    bool Locked = false;
};

}  // namespace Game::Weapons
