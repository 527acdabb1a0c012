/*
 * Sorts weapons by archetype, type, slot, shot sound and ranged or melee kind. Where an enum has
 * `None` it is -1, so its first real kind is 0 and the rest count up from there.
 */
#pragma once

namespace Game::Weapons {

enum class WeaponArchetype { Ranged, Grenade, Melee };

enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };

/// The slot of type `None` holds the fists.
enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class ShotSFXType { None = -1, Gun, Laser, AlternativeLaser };

enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes
};

enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

}  // namespace Game::Weapons
