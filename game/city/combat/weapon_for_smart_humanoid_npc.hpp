#pragma once

#include "engine/engine.hpp"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class BaseNPC;
class SmartHumanoidWeaponController;

/// A pooled case of weapons, which it hangs into a fighter's hands.
class WeaponForSmartHumanoidNPC final : public engine::Component {
public:
    using WeaponList = std::vector<engine::Ref<Weapons::Weapon>>;

    static void Describe(engine::Type<WeaponForSmartHumanoidNPC>& type);

    /// Every gun begins with the reserve that it had at the first use.
    void Init(const BaseNPC& npc, engine::Ref<SmartHumanoidWeaponController> weaponController);
    void DeInit();

    const WeaponList& WeaponsInCase() const { return weaponsInCase; }

    engine::Ref<engine::Object> RightHandWeaponPlaceholder;
    engine::Ref<engine::Object> LeftHandWeaponPlaceholder;

private:
    void TakeStock();
    void Restock() const;

    WeaponList weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    engine::Ref<SmartHumanoidWeaponController> currentWeaponController;
};

}  // namespace Game::Enemy
