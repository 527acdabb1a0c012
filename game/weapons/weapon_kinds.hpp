#pragma once

namespace Game::Weapons {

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
