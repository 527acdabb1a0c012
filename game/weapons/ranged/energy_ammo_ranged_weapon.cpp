/*
 * Counts shots from the player's stamina and refuses to fire while a friendly human stands in the
 * line of aim. PrepareAttack asks GetRangedAttackState and then calls ChangeAmmo, which lowers the
 * stamina and with it the count. For any other owner the count is the stored cartridge number,
 * which shots leave as it is.
 */
#include "game/weapons/ranged/energy_ammo_ranged_weapon.hpp"

#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(EnergyAmmoRangedWeapon) { FIELDS(EnergyPerShot); }

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    // IsCartridgeEmpty reads this override, so low stamina is what stops the gun. At 50 stamina
    // and 5 a shot the count is 10.
    return player ? ToInt(player->Stamina().Current / EnergyPerShot) : ammoInCartridgeCount;
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    // Checked before the cooldown, so the caller learns of a friend in the way even between two
    // shots.
    if (AimsAtFriend()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    // Unlike the base version, an empty gun starts no reload here.
    return IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

bool EnergyAmmoRangedWeapon::AimsAtFriend() const {
    const auto owner = WeaponOwner();
    if (!owner) return false;
    // The player aims through the camera, anyone else along the way their body faces.
    const Ray aim = player ? Character::TargetManager::Instance()->GetCameraScreenPointToRay()
                           : Ray((Muzzle ? *Muzzle : Host()).Position(), owner->Host().Forward());
    const auto hit = Physics::CastRay(aim, AttackDistance, LayerMask::Of({"Character"}));
    const auto human = hit ? hit->collider->Find<Character::Human>() : nullptr;
    // The camera's ray may graze the shooter, who is no reason to hold fire.
    return human && human != owner &&
           FactionsManager::Instance()->GetRelations(owner->Faction, human->Faction) == Relations::Friendly;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount >= 0 || !WeaponOwner()) {
        ammoInCartridgeCount += amount;
    } else if (player) {
        // The cost is one shot whatever the amount, which fits the -1 that PrepareAttack passes.
        player->Stamina().Change(-EnergyPerShot);
    }
    AmmoChangedEvent(this);
}

}  // namespace Game::Weapons
