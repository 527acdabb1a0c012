/*
 * Translates between slots and the string keys of the loadout's maps, and writes ability IDs into
 * numbered slots. One table drives the skin keys both ways and also fills a new loadout. The
 * abilities live in two separate sets: the containers, written from a map by slot number, and the
 * underscored vectors, written from a list through IterateOverAbilities.
 */
#include "game/shop/loadout/loadout.hpp"

#include "game/character/powers/player_ability_manager.hpp"
#include "game/shop/items/game_item.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

using Items::SkinSlot;

// Pairs a slot with its key in Skin. Both lookups take the first match, so a slot or a key must
// not appear twice in the table.
struct SkinKey {
    SkinSlot slot;
    std::string_view key;
};

/// In the order of dressing.
constexpr SkinKey kSkinKeys[] = {
    {SkinSlot::Head, "HeadID"},
    {SkinSlot::Face, "FaceID"},
    {SkinSlot::Body, "BodyID"},
    {SkinSlot::Arms, "ArmsID"},
    {SkinSlot::Forearms, "ForearmsID"},
    {SkinSlot::Hands, "HandsID"},
    {SkinSlot::Thighs, "UpperLegsID"},
    {SkinSlot::Shins, "LowerLegsID"},
    {SkinSlot::Foots, "FootsID"},
    {SkinSlot::Hat, "HatID"},
    {SkinSlot::Glass, "GlassID"},
    {SkinSlot::Mask, "MaskID"},
    {SkinSlot::LeftBracelet, "LeftBraceletID"},
    {SkinSlot::RightBracelet, "RightBraceletID"},
    {SkinSlot::LeftHuckle, "LeftHuckleID"},
    {SkinSlot::RightHuckle, "RightHuckleID"},
    {SkinSlot::LeftPalm, "LeftPalmID"},
    {SkinSlot::RightPalm, "RightPalmID"},
    {SkinSlot::LeftToe, "LeftToeID"},
    {SkinSlot::RightToe, "RightToeID"},
    {SkinSlot::ExternalBody, "ExternalBodyID"},
    {SkinSlot::ExternalForearms, "ExternalForearmsID"},
    {SkinSlot::ExternalFoots, "ExternalFootsID"},
};

// An empty reference becomes 0, the ID of an empty slot.
int IdOf(Loadout::AbilityRef ability) { return ability ? ability.As<Items::GameItem>()->ID : 0; }

}  // namespace

DESCRIBE(AbilityConteiner) { FIELDS(Conteiner); }

DESCRIBE(Loadout) {
    FIELDS(CurentTransformerID, Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers, UniqueSuperpowers,
           _ActiveSuperpowers, _PassiveSuperpowers, _UniqueSuperpowers, Superpowers);
}

// Superpowers is declared after the three vectors, so they are ready to be copied here. The map
// holds its own copies: later writes to the vectors do not reach it.
Loadout::Loadout()
    : Superpowers{{Character::AbilityType::Active, _ActiveSuperpowers},
                  {Character::AbilityType::Passive, _PassiveSuperpowers},
                  {Character::AbilityType::Unique, _UniqueSuperpowers}} {
    for (const SkinKey& skin : kSkinKeys) Skin[std::string(skin.key)] = 0;
}

// Slot 2 gives "WeaponSlot2", which WeaponSlotFromKey turns back into 2.
std::string Loadout::KeyFromWeaponSlot(int slotIndex) { return fmt::format("{}{}", WeaponsKeyPrefix, slotIndex); }

int Loadout::WeaponSlotFromKey(const std::string& key) {
    // A wrong prefix and a tail that is no integer both end as an empty optional, so slot 0 stays
    // distinct from failure.
    const auto slot =
        key.starts_with(WeaponsKeyPrefix) ? ParseInteger(key.substr(WeaponsKeyPrefix.size())) : std::nullopt;
    if (!slot) throw Error("the loadout's key \"{}\" names no weapon slot", key);
    return static_cast<int>(*slot);
}

std::string Loadout::KeyFromSkinSlot(SkinSlot slot) {
    const SkinKey* found = std::ranges::find(kSkinKeys, slot, &SkinKey::slot);
    if (found == std::end(kSkinKeys)) throw Error("there is no skin slot {}", EnumName(slot));
    return std::string(found->key);
}

SkinSlot Loadout::SkinSlotFromKey(const std::string& key) {
    const SkinKey* found = std::ranges::find(kSkinKeys, key, &SkinKey::key);
    if (found == std::end(kSkinKeys)) throw Error("the loadout's key \"{}\" names no skin slot", key);
    return found->slot;
}

// A new loadout gives 3 + 5 + 1 = 9.
int Loadout::GetNumberOfElements() {
    int slots = 0;
    for (const AbilityConteiner* row : AllConteiners()) slots += Count(row->Conteiner);
    return slots;
}

// Slot numbers run on from row to row: with the default sizes, 0 to 2 are active, 3 to 7 passive
// and 8 unique.
void Loadout::WriteAbilities(const OrderedMap<int, AbilityRef>& bySlot) {
    int slot = 0;
    for (AbilityConteiner* row : AllConteiners()) {
        for (int& id : row->Conteiner) id = IdOf(bySlot.at(slot++));
    }
}

// The list is read in the order in which IterateOverAbilities visits the slots. A list shorter
// than the slots throws at the first missing entry, with the earlier slots already written;
// surplus entries are ignored.
void Loadout::WriteAbilities(const std::vector<AbilityRef>& abilities) {
    int next = 0;
    IterateOverAbilities([&](int /*id*/) { return IdOf(abilities.at(next++)); });
}

void Loadout::IterateOverAbilities(const AbilityProcessor& processor) {
    // Pointers let the processor's results land in the members themselves and not in copies.
    for (std::vector<int>* row : {&_ActiveSuperpowers, &_PassiveSuperpowers, &_UniqueSuperpowers}) {
        for (int& id : *row) id = processor(id);
    }
}

std::vector<int> Loadout::AllValues() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) ids.push_back(id);
    for (const auto& [key, id] : Weapons) ids.push_back(id);
    return ids;
}

}  // namespace Game::Shop
