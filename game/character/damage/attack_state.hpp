#pragma once

#include "engine/engine.hpp"
#include "game/weapons/weapon_kinds.hpp"

class HitEntity;

/// The melee move being played; the numbers are those of the animation graphs.
enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

/// What a humanoid does with its weapon in this physics step.
struct AttackState {
    ::MeleeAttackState MeleeAttackState{};
    ::RangedAttackState RangedAttackState{};
    Game::Weapons::RangedWeaponType RangedWeaponType{};
    Game::Weapons::MeleeWeaponType MeleeWeaponType{};
    bool Aim = false;
    bool CanAttack = false;
};

enum class TargetType { Enemy, Default, UseObject, None };

/// What an aim ray met.
struct CastResult {
    engine::Ref<engine::Object> TargetObject;
    engine::Vec3 HitPosition;
    ::TargetType TargetType{};
    engine::Ref<::HitEntity> HitEntity;
    engine::Vec3 HitVector;
    float RayLength = 0;
};
