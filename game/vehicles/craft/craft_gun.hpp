#pragma once

#include "engine/engine.hpp"

class HitEntity;
enum class DamageType;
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

class DrivableVehicle;
class VehicleStatus;

/// What the guns of flying machines share: a minigun and a launcher whose pods take turns, aimed where the camera
/// aims but never far off the nose.
class CraftGun : public engine::Component {
public:
    static constexpr const char* MinigunShootStateName = "Fire";
    static constexpr const char* LauncherShootStateName = "Fire2";
    /// Limits of the aim's x and y in the machine's frame, in metres of the aim vector, not degrees.
    static constexpr float MinigunXMaxAngle = 45;
    static constexpr float MinigunYMaxAngle = 70;
    static constexpr float LauncherXMaxAngle = 10;
    static constexpr float LauncherYMaxAngle = 70;

    static void Describe(engine::Type<CraftGun>& type);

    void DeInit();
    void InflictDamageEvent(engine::Ref<Weapons::Weapon> weapon, engine::Ref<HitEntity> owner,
                            engine::Ref<HitEntity> victim, engine::Vec3 hitPosition, engine::Vec3 hitVector,
                            float defenceReduction);
    void OverallWeaponAttackEvent(engine::Ref<Weapons::Weapon> weapon);
    void LauncherAttackEvent(engine::Ref<Weapons::Weapon> weapon);
    int CurrentLauncherPointIndex() const { return currentLauncherPointIndex; }

    engine::Ref<engine::Object> MinigunPrefab;
    engine::Ref<engine::Object> LauncherPrefab;

protected:
    void OnCreate() override;
    /// Mounts both weapons on the machine's points. The launcher's callbacks run in the order given.
    void Arm(DrivableVehicle& craft, engine::Ref<engine::Object> minigunPoint,
             std::vector<engine::Ref<engine::Object>> rocketPoints, engine::Ref<HitEntity> driver, bool rocketsFirst);
    void ShowReload(engine::Ref<engine::Picture> indicator);
    void ShootMinigun();
    void ShootLauncher();
    void ShootWithLimits(Weapons::RangedWeapon& weapon, float xLimit, float yLimit);

    std::vector<engine::Ref<engine::Object>> launcherPoints;
    int currentLauncherPointIndex = 0;
    engine::Ref<Weapons::RangedWeapon> minigunInstance;
    engine::Ref<Weapons::RangeWeaponProjectile> launcherInstance;
    engine::Ref<DrivableVehicle> currentCraft;
    engine::Ref<VehicleStatus> vehStatus;
    engine::Ref<engine::Picture> shootIndicator;
    engine::Ref<engine::Speaker> audioSource;
};

}  // namespace Game::Vehicle
