/*
 * Keeps the map from loadout slot to ability in line with the stored loadout. InitFields counts
 * and numbers the slot buttons, LoadAbilities fills the map from the saved IDs, and
 * EnableAbilities switches on what was found, so they must run in that order. Later changes go
 * through AddAbility and RemoveAbility, which update the map, switch the abilities and save at
 * once.
 */
#include "game/character/powers/player_ability_manager.hpp"

#include "game/shop/dialogs/slot_dialogs.hpp"
#include "game/shop/items/game_item_ability.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/shop/loadout/player_store_profile.hpp"
#include "game/shop/service/shop_manager.hpp"

using namespace engine;

namespace Game::Character {

using Shop::PlayerStoreProfile;

namespace {

/// A slot whose stored ID names an item that is no ability stays empty: the item itself is still the player's, and
/// the rest of the loadout still loads.
PlayerAbilityManager::Ability AbilityWithId(int id, int slot) {
    const Ref<Items::GameItem> item = Items::ItemsManager::Instance()->GetItem(id);
    const PlayerAbilityManager::Ability ability = dynamic_cast<Items::GameItemAbility*>(item.Get());
    // An ID that matches no item also leaves the slot empty, but without a warning.
    if (item && !ability)
        Log::Warning("The loadout has the item {} in ability slot {}, but it is no ability", id, slot);
    return ability;
}

}  // namespace

void PlayerAbilityManager::InitFields() {
    allAbility->clear();
    for (const auto dialog : Shop::ShopManager::Instance()->Links.DialogPanelPrefabs) {
        if (!dialog.As<Shop::SuperPowerDialogPanel>()) continue;
        *numberOfPanels = Count(dialog->DialogHelpers);
        for (int slot = 0; slot < *numberOfPanels; ++slot) dialog->DialogHelpers[slot]->SlotIndex = slot;
    }
}

void PlayerAbilityManager::LoadAbilities() {
    int slot = 0;
    for (const Shop::AbilityConteiner* container : PlayerStoreProfile::CurrentLoadout().AllConteiners()) {
        // `slot` runs on across the containers while `i` starts again in each: after a first
        // container of three, the second one's first entry is slot 3. An ID of 0 means an empty
        // slot, which still gets its entry in the map; AddAbility relies on that when it calls
        // `at`.
        for (int i = 0; i < Count(container->Conteiner); ++i, ++slot) {
            const int id = container->Conteiner[i];
            (*allAbility)[slot] = id != 0 && i < *numberOfPanels ? AbilityWithId(id, slot) : nullptr;
        }
    }
}

void PlayerAbilityManager::EnableAbilities() {
    for (const auto& [slot, ability] : *allAbility) {
        if (ability) ability->Enable();
    }
}

void PlayerAbilityManager::AddAbility(Ability ability, int slotNumber) {
    // The old ability is disabled before the new one is enabled, so putting the same ability into
    // its own slot again leaves it enabled.
    if (const Ability replaced = std::exchange(allAbility->at(slotNumber), ability)) replaced->Disable();
    ability->Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(Ability ability) {
    if (const int slot = GetSlotIndex(ability); slot >= 0) {
        allAbility->at(slot) = {};
        ability->Disable();
    }
    SaveAbilities();
}

int PlayerAbilityManager::GetSlotIndex(Ability ability) {
    for (const auto& [slot, held] : *allAbility) {
        // Compares IDs, not objects, so a different object for the same item is found too.
        if (held && held->ID == ability->ID) return slot;
    }
    return -1;
}

bool PlayerAbilityManager::SkinCanBeRemoved(Ref<GameItemSkin> skin, Ability ability) {
    return std::none_of(allAbility->begin(), allAbility->end(), [&](const auto& entry) {
        const Ability held = entry.second;
        return held && held != ability && Contains(held->RelatedSkins, skin);
    });
}

void PlayerAbilityManager::SaveAbilities() {
    PlayerStoreProfile::CurrentLoadout().WriteAbilities(*allAbility);
    PlayerStoreProfile::SaveLoadout();
}

}  // namespace Game::Character
