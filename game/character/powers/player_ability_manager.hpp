#pragma once

#include "engine/engine.hpp"

class GameItemSkin;

namespace Game::Items {
class GameItemAbility;
}  // namespace Game::Items

namespace Game::Character {

enum class AbilityType { Active, Passive, Unique };

/// Which ability sits in which slot of the loadout: 0 to 2 are active, 3 to 7 passive and 8 is unique.
class PlayerAbilityManager {
public:
    using Ability = engine::Ref<Items::GameItemAbility>;

    /// By slot; an empty slot holds none.
    static inline engine::PerRun<engine::OrderedMap<int, Ability>> allAbility;

    /// The shop starts with these three, in this order.
    static void InitFields();
    static void LoadAbilities();
    static void EnableAbilities();

    /// Disables the ability that was in the slot.
    static void AddAbility(Ability ability, int slotNumber);
    static void RemoveAbility(Ability ability);
    static bool IsAbilityAdded(Ability ability) { return GetSlotIndex(ability) >= 0; }
    /// -1 when it is in none.
    static int GetSlotIndex(Ability ability);
    /// False while another ability in a slot also has this skin.
    static bool SkinCanBeRemoved(engine::Ref<GameItemSkin> skin, Ability ability);
    static void SaveAbilities();

    /// The slot buttons of the shop's super-power panel.
    static inline engine::PerRun<int> numberOfPanels;
};

}  // namespace Game::Character
