/*
 * Moves the loadout between memory and the profile, and stores the chosen character under a key of
 * its own. LoadLoadout replaces the loadout in memory, so changes that were not saved are lost.
 */
#include "game/shop/loadout/player_store_profile.hpp"

#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

namespace Game::Shop {
namespace {

constexpr const char* loadoutSavingKey = "Loadout";
constexpr const char* playerChangerSavingKey = "PlayerChangerID";

}  // namespace

DESCRIBE(PlayerStoreProfile) { type.State("CurrentLoadout", &currentLoadout); }

void PlayerStoreProfile::LoadLoadout() {
    // A null pointer tells a missing loadout from a stored one; a fresh loadout then takes its
    // place.
    const auto stored = BaseProfile::ResolveValueWitoutDefault<std::shared_ptr<Loadout>>(loadoutSavingKey);
    if (!stored) Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout() = stored ? *stored : Loadout();
}

void PlayerStoreProfile::SaveLoadout() { BaseProfile::StoreValue(CurrentLoadout(), loadoutSavingKey); }

// The chosen character goes too. A later SaveLoadout would store the loadout in memory again.
void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
    BaseProfile::ClearValue(playerChangerSavingKey);
}

void PlayerStoreProfile::SavePlayerChangerID(int id) { BaseProfile::StoreValue(id, playerChangerSavingKey); }

int PlayerStoreProfile::LoadPlayerChangerID() { return BaseProfile::ResolveValue(playerChangerSavingKey, 0); }

// The weapon's name is itself the profile key; a missing entry counts as not owned.
bool PlayerStoreProfile::GetOldWeapon(const std::string& weaponName) {
    return BaseProfile::ResolveValue(weaponName, false);
}

}  // namespace Game::Shop
