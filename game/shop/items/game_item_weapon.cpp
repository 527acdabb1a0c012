/*
 * Feeds each weapon's figures into shared limits, matches a lookup by weapon, and fills in a
 * missing preview model.
 */
#include "game/shop/items/game_item_weapon.hpp"

#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Items {

DESCRIBE(GameItemWeapon) {
    FIELDS(Weapon, CreatePrevMod);
    METHODS(AutoCreatePreviewModel);
    STATE(maxDamage, minAttackDelay);
}

// With a limit of 300, damage of 450 raises maxDamage only to 300. A minAttackDelay of 0 means
// none is recorded yet; a plain minimum would stay at 0.
void GameItemWeapon::Init() {
    *maxDamage = std::min(std::max(*maxDamage, Weapon->Damage), DamageLimit);
    *minAttackDelay = *minAttackDelay == 0 ? Weapon->AttackDelay : std::min(*minAttackDelay, Weapon->AttackDelay);
}

bool GameItemWeapon::SameParametrWithOther(const ItemParameters& parametrs) const {
    return std::get<AnyRef>(parametrs.at(0)) == Weapon;
}

void GameItemWeapon::AutoCreatePreviewModel() {
    if (!Weapon || PreviewVariables.PreviewModel) return;
    PreviewVariables.PreviewModel = Ref<Object>(&Weapon->Host());
}

}  // namespace Game::Items
