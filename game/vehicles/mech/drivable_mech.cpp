/*
 * Ties a walking machine's body to its driver: Drive locks the tilt and mounts the gun, and GetOut
 * undoes both. DeInit returns the gun as well, for a machine that is removed with its driver still
 * aboard.
 */
#include "game/vehicles/mech/drivable_mech.hpp"

#include "engine/physics/body.hpp"
#include "game/character/player/player.hpp"
#include "game/vehicles/body/vehicle_gun.hpp"
#include "game/vehicles/mech/mech_animation_controller.hpp"
#include "game/vehicles/mech/mech_gun_controller.hpp"

using namespace engine;

namespace Game::Mech {

using GlobalComponent::PoolManager;

DESCRIBE(DrivableMech) {
    FIELDS(GunControllerPrefab, AnimationController, rotatedPart, LasergunPoint1, LasergunPoint2, LauncherPoint1);
    STATE(gunControll);
    METHODS(FreezeRotation);
}

void DrivableMech::Init() {
    DrivableVehicle::Init();
    // A controller that was assigned beforehand wins; the lookup only fills a gap and may still
    // find nothing.
    if (!AnimationController) AnimationController = Find<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    Vehicle::ReturnMountedGun(gunControll);
}

void DrivableMech::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    FreezeRotation(true);
    Vehicle::MountGun(*this, GunControllerPrefab, gunControll, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    Vehicle::ReturnMountedGun(gunControll);
}

void DrivableMech::FreezeRotation(bool freeze) {
    // Unfreezing clears all the locks, including ones set elsewhere.
    MainRigidbody()->Locks = freeze ? RotationLocks{.X = true, .Z = true} : RotationLocks{};
}

}  // namespace Game::Mech
