#pragma once

#include "engine/engine.hpp"

class HitEntity;
namespace engine {
class Body;
class HingeJoint;
}  // namespace engine
namespace Game::Weapons {
class RangeWeaponProjectile;
class Weapon;
}  // namespace Game::Weapons

namespace Game::Vehicle {

class DrivableTank;
class TankController;

/// What every gunner of a tank does: turns the hinged turret towards a point, follows with the barrel within its
/// limits, and fires the launcher at the barrel's tip with a kick.
class TurretGun : public engine::Component {
public:
    static void Describe(engine::Type<TurretGun>& type);

    void MoveBarrel(engine::Vec3 target);
    void WeaponAttackEvent(engine::Ref<Weapons::Weapon> weapon);
    engine::Ref<Weapons::RangeWeaponProjectile> Launcher() const { return tankWeapon; }

    engine::Ref<engine::Object> LauncherPrefab;
    /// A change of the turret's speed, in metres a second; tune it with the turret's mass.
    int FirekickForce = 500;
    int RotationTorque = 100;
    int MainGunSlerpSpeed = 5;
    /// Radians a second.
    float MaximumAngularVelocity = 1;
    /// Degrees each way from straight ahead.
    int MaximumRotaitonLimit = 160;
    /// Degrees down and up.
    float MinElevationLimit = 10;
    float MaxElevationLimit = 25;
    bool UseLimitsForRotation = true;

    engine::Ref<engine::Object> Tower;
    engine::Ref<engine::Object> MainGun;
    engine::Ref<engine::Object> MainGunOut;

protected:
    /// Takes the turret of the tank and puts a launcher of the driver's at its barrel.
    void Mount(DrivableTank& tank, engine::Ref<HitEntity> driver);
    /// Raises the barrel and gives the launcher back.
    void Dismount();

    engine::Ref<engine::Body> rigidBody;
    engine::Ref<Weapons::RangeWeaponProjectile> tankWeapon;
    engine::Ref<engine::HingeJoint> joint;
    engine::Ref<TankController> currTankController;
    float inputSteer = 0;
};

}  // namespace Game::Vehicle
