/*
 * Arms the aircraft's guns at its mounting points and fires them from the step while their buttons
 * are held. It relies on the aircraft's controller to know whether it is flying.
 */
#include "game/vehicles/aircraft/aircraft_gun_controller.hpp"

#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/vehicles/aircraft/aircraft_controller.hpp"
#include "game/vehicles/aircraft/drivable_aircraft.hpp"

using namespace engine;

namespace Game::Vehicle {

REGISTER_TYPE(AircraftGunController);

void AircraftGunController::Init(DrivableAircraft& aircraft, Ref<HitEntity> driver) {
    // Empty if the controller is of another type, in which case OnStep does nothing.
    aircraftController = aircraft.controller.As<AircraftController>();
    Arm(aircraft, aircraft.MinigunPoint, aircraft.RocketsPoints, driver, true);
}

void AircraftGunController::OnStep() {
    // The minigun instance is required for the rockets too. The pointer tests come first because
    // the later ones read through it, and the reload display is also updated only past this point.
    if (!minigunInstance || !aircraftController || !aircraftController->IsInitialized ||
        aircraftController->IsGrounded())
        return;
    ShowReload(AircraftControlPanel::Instance()->ReloadIndicator);
    if (Controls::GetButton(MinigunShootStateName)) ShootMinigun();
    if (Controls::GetButton(LauncherShootStateName)) ShootLauncher();
}

}  // namespace Game::Vehicle
