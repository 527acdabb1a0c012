#pragma once

#include "engine/engine.hpp"
#include "game/character/damage/weapon_name_list.hpp"
#include "game/weapons/weapon_kinds.hpp"

namespace Game::Character {
class CameraMode;
}

namespace Game::Shop {

/// A weapon on the counter, with its box of ammunition.
struct WeaponInSale {
    static void Describe(engine::Type<WeaponInSale>& type);

    WeaponNameList WeaponName = WeaponNameList::Fists;
    Weapons::WeaponArchetype WeaponArchetype = Weapons::WeaponArchetype::Ranged;
    engine::Ref<engine::Object> WeaponObject;
    engine::Ref<engine::Object> BulletsObject;
    float Damage = 0;
    float AttackSpeed = 0;
    int Price = 0;
    int BulletPrice = 0;
};

/// A counter that slides its weapons forward and back, and points the camera at them.
class AmmoShop final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<AmmoShop>& type);

    void InitCamera();
    void DeInitCamera() const;
    void DeInitShop();
    /// Slides the weapon forward, or back to its rest, over the next frames.
    void MoveWeapon(ObjectRef weapon, bool forward);
    void MoveWeaponImmediatly(ObjectRef weapon, bool forward);

    std::vector<WeaponInSale> Weapons;
    /// The local x of a weapon that is pushed forward.
    int PushStrength = -1;
    /// Metres a frame.
    float PushSpeed = 0.1f;
    int currentWeapIndex = 0;
    engine::Ref<Character::CameraMode> cameraMode;
    ObjectRef lastMovableObject;

private:
    engine::Vec3 GoalOf(const engine::Object& weapon, bool forward) const;
    engine::Routine Slide(ObjectRef weapon, bool forward) const;

    engine::Ref<Character::CameraMode> oldCameraMode;
    ObjectRef oldCameraTarget;
    /// Where the game's camera stood when the counter took it.
    engine::Vec3 oldCameraPosition;
    engine::Quat oldCameraRotation;
};

}  // namespace Game::Shop
