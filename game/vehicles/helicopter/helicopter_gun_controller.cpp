/*
 * Arms the helicopter's guns for a driver and, on each step in flight, refreshes the reload
 * display and fires at most one kind of weapon.
 */
#include "game/vehicles/helicopter/helicopter_gun_controller.hpp"

#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"
#include "game/vehicles/helicopter/helicopter_controller.hpp"

using namespace engine;

namespace Game::Vehicle {

REGISTER_TYPE(HelicopterGunController);

// The flight controller is looked up only here, so helicopter.controller has to be set before this
// call.
void HelicopterGunController::Init(DrivableHelicopter& helicopter, Ref<HitEntity> driver) {
    helicopterController = helicopter.controller.As<HelicopterController>();
    Arm(helicopter, helicopter.MinigunPoint, helicopter.RocketsPoints, driver, false);
}

void HelicopterGunController::OnStep() {
    // IsInitialized is false while the pilot is still getting in, so the guns and the reload
    // display wait for that too.
    if (!minigunInstance || !helicopterController || !helicopterController->IsInitialized ||
        helicopterController->IsGrounded())
        return;
    ShowReload(HelicopterControlPanel::Instance()->ReloadIndicator);
    if (Controls::GetButton(MinigunShootStateName)) {
        ShootMinigun();
    } else if (Controls::GetButton(LauncherShootStateName)) {
        ShootLauncher();
    }
}

}  // namespace Game::Vehicle
