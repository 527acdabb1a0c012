#pragma once

#include "game/weapons/ranged/ranged_weapon.hpp"

namespace Game::Weapons {

/// A gun that fires on the player's stamina, never reloads, and holds its fire at friends.
class EnergyAmmoRangedWeapon final : public RangedWeapon {
public:
    static void Describe(engine::Type<EnergyAmmoRangedWeapon>& type);

    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoCount()); }
    RangedAttackState GetRangedAttackState() override;
    /// Takes nothing from any other owner than the player.
    void ChangeAmmo(int amount) override;
    void DeInit() override {}

    float EnergyPerShot = 1;

private:
    bool AimsAtFriend() const;
};

}  // namespace Game::Weapons
