/*
 * Mounts a pooled launcher on a tank's turret, aims it and answers its shots. Mount must come
 * before MoveBarrel, which turns the hinged turret by torque but tilts the barrel by setting its
 * rotation. The launcher's attacks come back through PerformAttackEvent for sound, effect and
 * recoil, until Dismount returns it to the pool.
 */
#include "game/vehicles/tank/turret_gun.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/joint.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/vehicles/tank/tank_controller.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

using namespace engine;

namespace Game::Vehicle {

using GlobalComponent::PoolManager;

DESCRIBE(TurretGun) {
    FIELDS(LauncherPrefab, FirekickForce, RotationTorque, MainGunSlerpSpeed, MaximumAngularVelocity,
           MaximumRotaitonLimit, MinElevationLimit, MaxElevationLimit, UseLimitsForRotation);
    STATE(Tower, MainGun, MainGunOut, tankWeapon, inputSteer);
    GETTERS(Launcher);
}

void TurretGun::Mount(DrivableTank& tank, Ref<HitEntity> driver) {
    currTankController = tank.controller.As<TankController>();
    Tower = tank.Tower;
    MainGun = tank.MainGun;
    MainGunOut = tank.MainGunOut;

    tankWeapon = PoolManager::Instance()->GetFromPool<Weapons::RangeWeaponProjectile>(LauncherPrefab);
    tankWeapon->Host().SetParent(MainGunOut, Keep::Local);
    tankWeapon->Host().SetLocalPose(kZero, kNoRotation);
    tankWeapon->Init();
    tankWeapon->SetWeaponOwner(driver);

    rigidBody = Tower->Find<Body>();
    rigidBody->MaxAngularSpeed = MaximumAngularVelocity;
    tankWeapon->PerformAttackEvent = {this, &TurretGun::WeaponAttackEvent};

    joint = Tower->Find<HingeJoint>();
    joint->Limited = UseLimitsForRotation;
    joint->MinAngle = static_cast<float>(-MaximumRotaitonLimit);
    joint->MaxAngle = static_cast<float>(MaximumRotaitonLimit);
}

void TurretGun::Dismount() {
    tankWeapon->DeInit();
    const Vec3 angles = MainGun->Euler();
    MainGun->SetEuler({-MaxElevationLimit, angles.y, angles.z});
    PoolManager::Instance()->ReturnToPool(std::exchange(tankWeapon, nullptr));
    currTankController = nullptr;
}

void TurretGun::MoveBarrel(Vec3 target) {
    const Vec3 local = Tower->PointToLocal(target);
    // The sideways share of the direction, from -1 to 1, sets both the side and the strength: a
    // target at local (3, 0, 4) gives 3 / 5 = 0.6, thus a torque of 60 with RotationTorque 100.
    // The length test keeps a target at the turret's own origin from dividing by zero.
    inputSteer = Length(local) > 0 ? local.x / Length(local) : 0;
    const float torque = std::abs(inputSteer) * static_cast<float>(RotationTorque);
    rigidBody->AddLocalTorque(kUp * (inputSteer > 0 ? torque : -torque));

    const Quat aim = Facing(target - MainGun->Position(), Tower->Up());
    MainGun->SetRotation(Slerp(MainGun->Rotation(), aim, Time::Step() * static_cast<float>(MainGunSlerpSpeed)));

    // Angles here run from 0 to 360 with down as positive, so an upward tilt arrives as a large
    // number: 330 becomes -30 and is held at -25, while 15 is held at 10. Yaw and roll are then
    // zeroed, which leaves sideways aim to the turret.
    float pitch = MainGun->LocalEuler().x;
    if (pitch > 0 && pitch < 180) {
        pitch = Clamp(pitch, -MinElevationLimit, MinElevationLimit);
    } else if (pitch > 180 && pitch < 360) {
        pitch = Clamp(pitch - 360, -MaxElevationLimit, MaxElevationLimit);
    } else {
        return;
    }
    MainGun->SetLocalEuler({pitch, 0, 0});
}

void TurretGun::WeaponAttackEvent(Ref<Weapons::Weapon> /*weapon*/) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(tankWeapon->Host().Position(), tankWeapon->SoundAttack);
    Weapons::WeaponManager::Instance()->StartShootSFX(tankWeapon->Host(), tankWeapon->ShotSfx);
    // The kick runs against the turret's forward, not the barrel's, so elevation does not change
    // its direction.
    rigidBody->AddForce(-Tower->Forward() * static_cast<float>(FirekickForce), Push::VelocityChange);
    tankWeapon->RechargeCall();
}

}  // namespace Game::Vehicle
