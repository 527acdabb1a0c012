#pragma once

#include "engine/engine.hpp"

class HitEntity;

namespace engine {
class Body;
class Speaker;
}  // namespace engine

namespace Game::Weapons {
class Weapon;
class RangedWeapon;
class RangeWeaponProjectile;
}  // namespace Game::Weapons

namespace Game::Vehicle {
class DrivableHelicopter;
class HelicopterController;
class VehicleStatus;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// The pilot of a police helicopter. It keeps its height, finds a point with a clear view of the player, flies there
/// nose first, hovers turned to the player and fires: the minigun at someone on foot, rockets at a vehicle.
class HelicopterPolice final : public engine::Component {
public:
    static void Describe(engine::Type<HelicopterPolice>& type);

    void Init(engine::Ref<engine::Body> rootBody);
    void DeInit();
    void Fire();
    void ShootMinigun(engine::Ref<HitEntity> target);
    void ShootLauncher(engine::Ref<HitEntity> target);
    void PerformAttackEvent(engine::Ref<Weapons::Weapon> weapon);
    void InflictDamageEvent(engine::Ref<Weapons::Weapon> weapon, engine::Ref<HitEntity> owner,
                            engine::Ref<HitEntity> victim, engine::Vec3 hitPos, engine::Vec3 hitVector,
                            float defenceReduction);
    bool IsInitialized() const { return initialization; }

    engine::Ref<Weapons::RangedWeapon> MinigunPrefab;
    engine::Ref<Weapons::RangeWeaponProjectile> LauncherPrefab;
    /// Ground and buildings, for the height and for obstacles.
    engine::LayerMask GroundLayerMask;
    engine::Ref<engine::Speaker> AudioSource;
    /// Degrees of tilt a step for each unit of input, and their limit.
    float TiltAngleSpeed = 1;
    float MaxTiltAngle = 30;
    /// Metres a second squared, added a step for each unit of input. The pilot does not read it: its climb follows its
    /// height error, as below.
    float VerticalMovementVelocity = 0.2f;
    /// The limit of the vertical acceleration, in metres a second squared.
    float MaxVerticalVelocity = 20;
    /// A second's share of the gap between the wanted and the actual climbing speed that the acceleration closes.
    float VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f;
    float MaximumSideForce = 25;
    float TorqueForce = 200000;
    /// Metres above the ground while cruising.
    float altitudeNavigation = 15;
    float MaximumHelicopterY = 200;
    /// The machine's size for probes and for arriving.
    float radiusHelicopter = 8;
    /// Metres from the target to the point that it attacks from.
    float randeAttack = 30;
    /// Metres; the minigun fires within this, plus 10 and the radius.
    float weaponShootRange = 60;
    /// Flight forces on and gravity off.
    bool avaibleToFly = true;

private:
    /// Metres of ray below the pilot for its height.
    static constexpr float kHeightRay = 500;
    /// Metres that the obstacle and free-point probes reach beyond the radius.
    static constexpr float kClearance = 2;
    /// Metres beyond the attack distance at which a new point is searched.
    static constexpr float kAttackSlack = 10;
    /// Metres a second of climb or descent wanted at full vertical input, that is for 10 m or more of height error.
    static constexpr float kFullClimbSpeed = 10;

    void OnStep() override;

    void SetUpWeapons();
    void ReturnWeapon(engine::Ref<Weapons::Weapon>& weapon);
    void UpdateProbePoints();
    void KeepHeight();
    void SearchAttackPoint();
    void Approach();
    void Fly();
    void FlyVertically();
    void Tilt();
    void Yaw();
    float GroundDistanceBelow(engine::Vec3 point) const;
    engine::Vec3 TargetPosition() const;

    engine::Ref<Vehicle::DrivableHelicopter> drivHelicopter;
    engine::Ref<Vehicle::HelicopterController> heliController;
    engine::Ref<engine::Body> MainRigidbody;
    engine::Ref<Vehicle::VehicleStatus> vehilStatus;
    engine::Ref<engine::Object> targetObj;
    engine::Ref<Weapons::RangedWeapon> minigunInstance;
    engine::Ref<Weapons::RangeWeaponProjectile> launcherInstance;
    std::vector<engine::Ref<engine::Object>> launcherPoints;
    int currentLauncherPointIndex = 0;
    engine::Vec3 pointToAttck;
    engine::Vec3 Cabina, Stern, LeftBoard, RightBoard;
    engine::Vec3 currentLook;
    bool searchPointToAttack = false;
    bool isSuspended = false;
    bool isDetour = false;
    bool initialization = false;
    float currentHeight = 0;
    float deltaAltitude = 0;
    float verticalMovementInput = 0;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    float verticalForce = 0;
    float xTiltAngle = 0;
    float zTiltAngle = 0;
    float xForce = 0;
    float zForce = 0;
};

}  // namespace Game::Traffic
