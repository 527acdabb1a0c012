/*
 * Lets a player aim and fire a tank's cannon while the tank's engine is on. Init mounts the gun
 * for its driver; from then on OnStep swings the turret towards the point that a shot through the
 * crosshair would reach, while OnFrame shows the recharge and fires for as long as the button is
 * held. DeInit undoes the mounting, after which both callbacks return at once until Init runs
 * again.
 */
#include "game/vehicles/tank/tank_gun_controller.hpp"

#include "engine/ui/picture.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/vehicles/tank/tank_controller.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(TankGunController) { STATE(ignoredGameObjectsSeted); }

void TankGunController::Init(DrivableTank& tank, Ref<HitEntity> driver) {
    Mount(tank, driver);
    drivableTankScript = tank;
}

void TankGunController::DeInit() {
    // tankWeapon is null before Init and after Dismount, which reads it without a check, so a
    // repeated DeInit stops here.
    if (!tankWeapon) return;
    Dismount();
    ignoredGameObjects = {};
    ignoredGameObjectsSeted = false;
    drivableTankScript = nullptr;
}

bool TankGunController::Working() const {
    return tankWeapon && currTankController && currTankController->EngineEnabled();
}

void TankGunController::OnFrame() {
    if (!Working()) return;
    SetShootIndicator();
    if (!Controls::GetButton(ShootStateName)) return;
    // The list is built at a driver's first shot, and DeInit clears the flag so that the next
    // driver gets a list of their own.
    if (!ignoredGameObjectsSeted) SetIgnoredGameObjects(*drivableTankScript);
    tankWeapon->Attack(tankWeapon->WeaponOwner(), tankWeapon->Muzzle->Forward());
}

void TankGunController::SetShootIndicator() {
    if (!shootIndicator) shootIndicator = TankControlPanel::Instance()->ReloadIndicator;
    shootIndicator->SetFill(tankWeapon->GetRechargeStatus());
}

void TankGunController::SetIgnoredGameObjects(const DrivableTank& tank) {
    const auto driver = tank.CurrentDriver;
    ignoredGameObjects = {driver ? Ref<Object>(driver->Host()) : nullptr, Ref<Object>(tank.GetVehicleStatus()->Host())};
    tankWeapon->SetIgnoredGameObjects({ignoredGameObjects.begin(), ignoredGameObjects.end()});
    ignoredGameObjectsSeted = true;
}

void TankGunController::OnStep() {
    if (!Working()) return;
    const CastResult aim = Character::TargetManager::Instance()->ShootFromCamera(
        tankWeapon->WeaponOwner(), tankWeapon->ScatterVector(), tankWeapon);
    MoveBarrel(aim.HitPosition);
}

}  // namespace Game::Vehicle
