#pragma once

namespace Game::Character::Stats {

/// The upgradable statistics. The names are keys of saves.
enum class StatsList {
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
    AircraftSpeed,
    AircraftAcceleration,
    SharkSpeed,
    SharkAcceleration,
};

/// The most points that one statistic takes.
inline constexpr int kMaxSpentPoints = 5;

}  // namespace Game::Character::Stats
