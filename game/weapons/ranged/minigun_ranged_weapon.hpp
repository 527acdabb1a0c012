#pragma once

#include "game/weapons/ranged/ranged_weapon.hpp"

namespace Game::Weapons {

/// A gun whose barrels must spin up before it fires.
class MinigunRangedWeapon final : public RangedWeapon {
public:
    static void Describe(engine::Type<MinigunRangedWeapon>& type);

    /// Asking is what spins it up.
    RangedAttackState GetRangedAttackState() override;
    void DeInit() override;

    engine::Ref<engine::Object> RotatedObject;
    /// The barrels turn about its up axis. Without it the gun needs no spinning up.
    engine::Ref<engine::Object> RotationAxisY;
    /// The spin at which it fires, in degrees per step, and how much of that it gains or loses in a second.
    float RotateToShooting = 10;
    float CrankingCounter = 1;

private:
    static constexpr float kCoastSeconds = 1;

    void OnStep() override;

    float currentRotateSpeed = 0;
};

}  // namespace Game::Weapons
