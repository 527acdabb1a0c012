#include "game/character/damage/weapon_name_list.hpp"
#include "game/foundation/profile/base_profile.hpp"

using namespace engine;

namespace {

template <class Keys>
void ClearKeysNamedBy() {
    for (const Keys key : EnumValues<Keys>()) BaseProfile::ClearValue(EnumName(key));
}

}  // namespace

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    // TODO(missions): the keys of StatsList and QwestProfileList, the trainings, the wallet and the statistics
    // TODO(shop): the bought items and the loadout
    // TODO(city): the player's relations
    ClearKeysNamedBy<WeaponNameList>();
    ClearValue("SkipTraining");
}
