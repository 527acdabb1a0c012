/*
 * Lends a set of weapons to one fighter at a time and readies it for reuse. The first Init records
 * the weapons and their reserve ammunition, and later ones restore that reserve. The placeholders
 * then move to the fighter's hands and the controller receives the list; DeInit reverses both.
 */
#include "game/city/combat/weapon_for_smart_humanoid_npc.hpp"

#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Enemy {

using Weapons::RangedWeapon;

DESCRIBE(WeaponForSmartHumanoidNPC) { FIELDS(RightHandWeaponPlaceholder, LeftHandWeaponPlaceholder); }

void WeaponForSmartHumanoidNPC::Init(const BaseNPC& npc, Ref<SmartHumanoidWeaponController> weaponController) {
    // Stock is taken before the placeholders move to the hands, because the search covers only
    // what hangs below this object.
    if (weaponsInCase.empty()) {
        TakeStock();
    } else {
        Restock();
    }
    RightHandWeaponPlaceholder->SetParent(npc.SpecificNpcLinks->RightHand, Keep::Local);
    LeftHandWeaponPlaceholder->SetParent(npc.SpecificNpcLinks->LeftHand, Keep::Local);
    currentWeaponController = weaponController;
    weaponController->Weapons = weaponsInCase;
}

void WeaponForSmartHumanoidNPC::DeInit() {
    currentWeaponController->Weapons.clear();
    currentWeaponController = nullptr;
    // The placeholders come home so that they return to the pool with the case and do not stay on
    // the fighter.
    RightHandWeaponPlaceholder->SetParent(Host(), Keep::Local);
    LeftHandWeaponPlaceholder->SetParent(Host(), Keep::Local);
}

void WeaponForSmartHumanoidNPC::TakeStock() {
    weaponsInCase = FindAllInChildren<Weapons::Weapon>(Inactive::Include);
    for (const auto& weapon : weaponsInCase) {
        const auto gun = weapon.As<RangedWeapon>();
        // Other weapons get a 0 to keep both lists in step: Restock pairs them by index.
        weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
        weapon->Host().SetActive(false);
    }
}

void WeaponForSmartHumanoidNPC::Restock() const {
    for (int i = 0; i < Count(weaponsInCase); ++i) {
        if (const auto gun = weaponsInCase[i].As<RangedWeapon>()) gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
    }
}

}  // namespace Game::Enemy
