#pragma once

#include "game/weapons/holder/weapon_set.hpp"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace Game::Character {
class Player;
}

namespace Game::Items {
class GameItemWeapon;
}

namespace Game::Weapons {

class RangedWeapon;

enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

/// A recorded attack request.
struct AttackTargetParameters {
    Weapons::AttackMethod AttackMethod = Weapons::AttackMethod::Attack;
    engine::Ref<HitEntity> Victim;
    engine::Vec3 Direction;
};

/// A character's weapon holder: it keeps the weapons, knows the one in hand and attacks with it.
class WeaponController final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponController>& type);

    void Initialization();
    /// Unloads the weapon in hand, which stores the player's ammunition.
    void Deinitialization();

    // Attacks

    /// These only record a request, which stays until the next one.
    void Attack();
    void Attack(engine::Vec3 direction);
    void Attack(engine::Ref<HitEntity> victim);
    /// Performs the recorded request.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);
    void MakeShotFireKick(float kickPower) const;
    void Aim() {}
    void Hold() {}
    void LostCurrentWeapon() {}

    // The weapon in hand

    void InitWeapon();
    void DeInitWeapon(engine::Ref<Weapon> weapon);
    void ActivateFists();
    void ChooseSlot(int slotIndex);
    void HideWeapon();
    void ShowWeapon();
    bool CheckIsThisWeaponControllerWeapon(engine::Ref<Weapon> weapon) const { return weapon == currentWeapon; }
    /// Finishes at once a reload that a fall or a death interrupted.
    void CheckReloadOnWakeUp();
    void UpdateAmmoText();
    void UpdateAmmoText(engine::Ref<RangedWeapon> weapon);
    void UpdatePlayerStats();

    // Slots

    /// Gives the ID of the item that the slot held, or -1 when refused. A temporary weapon never runs out, and the
    /// loadout is not stored for it.
    int EquipWeapon(engine::Ref<Items::GameItemWeapon> item, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);
    static WeaponSlotTypes GetTargetSlot(engine::Ref<Weapon> weapon);
    bool WeaponSlotIsEmpty(int slotIndex) const { return !WeaponSet.Slots.at(slotIndex).WeaponPrefab; }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // The plain list, for a holder without a set

    void InitWeapon(int index);
    void SwitchWeapon(bool right);
    void GetWeapon(int index);
    void GetWeapon(const std::string& name);
    /// A ranged weapon needs ammunition. False with fewer than two weapons.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(engine::Ref<Weapon> weapon);
    void RemoveWeaponFromList(engine::Ref<Weapon> weapon);

    bool DebugLog = false;
    engine::Ref<engine::Speaker> AudioSource;
    engine::Ref<HitEntity> Owner;
    engine::Ref<engine::Label> AmmoText;
    engine::Ref<engine::Picture> WeaponImage;
    std::vector<engine::Ref<Weapon>> Weapons;
    Game::Weapons::WeaponSet WeaponSet;
    engine::Ref<Weapon> currentWeapon;
    /// The slot chosen last; taking to the fists does not change it.
    int currentSlotIndex = 0;

private:
    static constexpr int kMeleeSlot = 1;

    void OnExitToMenu();
    void OnPerformAttack(engine::Ref<Weapon> weapon);
    void OnInflictDamage(engine::Ref<Weapon> weapon, engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim,
                         engine::Vec3 hitPos, engine::Vec3 hitVector, float defenceReduction);
    void AmmoChanged(engine::Ref<Weapon> weapon);
    void RechargeStarted(engine::Ref<Weapon> weapon);
    void TakeInHand(engine::Ref<Weapon> weapon);
    bool MayChangeSlot(int slotIndex) const;
    void UpdateWeaponSlotPlaceholder(int slotIndex);

    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    engine::Ref<Character::Player> player;
    float meleeWeaponDamageMultipler = 1;
};

}  // namespace Game::Weapons
