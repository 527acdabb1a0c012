#pragma once

#include "engine/engine.hpp"

class HitEntity;
namespace engine {
class Picture;
class Speaker;
}  // namespace engine
namespace Game::Weapons {
class RangedWeapon;
class RangeWeaponProjectile;
class Weapon;
}  // namespace Game::Weapons
namespace Game::Vehicle {
class VehicleStatus;
}

namespace Game::Mech {

class DrivableMech;

/// A walking machine's guns: two lasers on "Fire" and a launcher on "Fire2". Every shot belongs to whoever drives at
/// that moment.
class MechGunController final : public engine::Component {
public:
    static constexpr const char* FirstWeaponShootStateName = "Fire";
    static constexpr const char* SecondWeaponShootStateName = "Fire2";

    static void Describe(engine::Type<MechGunController>& type);

    void Init(DrivableMech& mech, engine::Ref<HitEntity> driver);
    void DeInit();
    /// Whether a laser may shoot that way: off to the side of the machine's front only so far.
    bool DirectionPermittedForShooting(engine::Vec3 direction) const;
    void HomingMissileLaunch(engine::Ref<HitEntity> target, engine::Vec3 targetPosition);
    void WeaponAttackEvent(engine::Ref<Weapons::Weapon> weapon);
    void OverallWeaponAttackEvent(engine::Ref<Weapons::Weapon> weapon);
    void InflictDamageEvent(engine::Ref<Weapons::Weapon> weapon, engine::Ref<HitEntity> owner,
                            engine::Ref<HitEntity> victim, engine::Vec3 hitPosition, engine::Vec3 hitVector,
                            float defenceReduction);

    bool LimitedShotDirections = false;
    /// Degrees.
    int PermittedAngleForShooting = 25;
    engine::Ref<engine::Object> RangedWeaponPrefab;
    engine::Ref<engine::Object> LauncherPrefab;

private:
    void OnCreate() override;
    void OnFrame() override;
    engine::Ref<HitEntity> Driver() const;
    void ShootFromRangeWeaponProjectile();
    void ShootFromRangedWeapons();

    engine::Ref<engine::Speaker> audioSource;
    engine::Ref<Weapons::RangedWeapon> rangedWeapon1;
    engine::Ref<Weapons::RangedWeapon> rangedWeapon2;
    engine::Ref<Weapons::RangeWeaponProjectile> rangeWeaponProjectile;
    engine::Ref<engine::Picture> RechargeIndicator;
    engine::Ref<Vehicle::VehicleStatus> vehStatus;
    engine::Ref<DrivableMech> currentMech;
};

}  // namespace Game::Mech
