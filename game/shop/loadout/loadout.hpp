#pragma once

#include "engine/engine.hpp"
#include "game/shop/items/skin_slot.hpp"

namespace Game::Character {
enum class AbilityType;
}
namespace Game::Items {
class GameItemAbility;
}

namespace Game::Shop {

/// A row of ability slots.
struct AbilityConteiner {
    static void Describe(engine::Type<AbilityConteiner>& type);

    explicit AbilityConteiner(int size = 0) : Conteiner(size) {}

    std::vector<int> Conteiner;
};

/// What a character wears and carries, as item IDs. 0 is an empty slot.
struct Loadout {
    using AbilityProcessor = std::function<int(int)>;
    using AbilityRef = engine::Ref<Items::GameItemAbility>;

    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int kActiveSlots = 3;
    static constexpr int kPassiveSlots = 5;
    static constexpr int kUniqueSlots = 1;

    static void Describe(engine::Type<Loadout>& type);

    static std::string KeyFromWeaponSlot(int slotIndex);
    static std::string KeyFromSkinSlot(Items::SkinSlot slot);
    /// Both throw for a key that names no slot.
    static int WeaponSlotFromKey(const std::string& key);
    static Items::SkinSlot SkinSlotFromKey(const std::string& key);

    Loadout();

    /// Active, passive, unique: ability slots are numbered through them in this order.
    std::array<AbilityConteiner*, 3> AllConteiners() {
        return {&ActiveSuperpowers, &PasiveSuperpowers, &UniqueSuperpowers};
    }
    int GetNumberOfElements();
    /// `bySlot` has an entry, empty or not, for every slot number.
    void WriteAbilities(const engine::OrderedMap<int, AbilityRef>& bySlot);
    /// Both work on the second set of ability IDs.
    void WriteAbilities(const std::vector<AbilityRef>& abilities);
    void IterateOverAbilities(const AbilityProcessor& processor);
    /// The skins' IDs, then the weapons'.
    std::vector<int> AllValues() const;

    int CurentTransformerID = 0;
    /// Only the slots that have been used.
    engine::OrderedMap<std::string, int> Weapons;
    /// Every slot, in the order of dressing.
    engine::OrderedMap<std::string, int> Skin;
    AbilityConteiner ActiveSuperpowers{kActiveSlots};
    AbilityConteiner PasiveSuperpowers{kPassiveSlots};
    AbilityConteiner UniqueSuperpowers{kUniqueSlots};

    // Part of the stored record, though the game reads none of them.
    std::vector<int> _ActiveSuperpowers = ActiveSuperpowers.Conteiner;
    std::vector<int> _PassiveSuperpowers = PasiveSuperpowers.Conteiner;
    std::vector<int> _UniqueSuperpowers = UniqueSuperpowers.Conteiner;
    engine::OrderedMap<Character::AbilityType, std::vector<int>> Superpowers;
};

}  // namespace Game::Shop
