/*
 * Chooses weapons from the plain list by index, name or kind. GetWeapon only changes which weapon
 * is current; InitWeapon wraps it in the unloading and loading that a visible change needs.
 */
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Weapons {

void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    // Wraps past the end: with three weapons index 3 gives the first.
    currentWeaponIndex = index % Count(Weapons);
    currentWeapon = Weapons.at(currentWeaponIndex);
}

void WeaponController::GetWeapon(const std::string& name) {
    const auto found = std::find_if(Weapons.begin(), Weapons.end(),
                                    [&](const Ref<Weapon>& weapon) { return weapon && weapon->Host().Name() == name; });
    // An unknown name falls back to the first weapon.
    GetWeapon(found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin()));
}

void WeaponController::InitWeapon(int index) {
    // Must come before GetWeapon, which overwrites the reference to the old weapon.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::SwitchWeapon(bool right) {
    // A step left adds the count less one, which keeps the index from going negative: from 0 of 3
    // it gives 2, the last.
    if (Count(Weapons) > 1) InitWeapon(currentWeaponIndex + (right ? 1 : Count(Weapons) - 1));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Count(Weapons) <= 1) return false;
    for (int i = 0; i < Count(Weapons); ++i) {
        const auto gun = Weapons[i].As<RangedWeapon>();
        if (Weapons[i]->Archetype != archetype || (gun && gun->AmmoCount() <= 0)) continue;
        InitWeapon(i);
        return true;
    }
    return false;
}

void WeaponController::AddWeaponInList(Ref<Weapon> weapon) { AddOnce(Weapons, weapon); }

void WeaponController::RemoveWeaponFromList(Ref<Weapon> weapon) {
    // Runs whichever weapon is leaving, and does nothing when the list holds fewer than two.
    ActivateWeaponByType(WeaponArchetype::Melee);
    RemoveFirst(Weapons, weapon);
}

}  // namespace Game::Weapons
