/*
 * Times taxi driving across sessions and recognises a sunk tank. The taxi achievement runs on
 * `timeLeft`; the stored counter holds the seconds driven and is converted on saving and loading.
 */
#include "game/missions/achievements/vehicle_achievements.hpp"

#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"

using namespace engine;
using namespace Game::Vehicle;

DESCRIBE(TaxiDriverAchievement) { STATE(timeLeft, isTimerOn); }

void TaxiDriverAchievement::Init() {
    achiveParams = {.achiveTarget = StartTime};
    timeLeft = StartTime;
}

void TaxiDriverAchievement::SaveAchiev() {
    // With 540 seconds left the counter becomes 60.
    achiveParams.achiveCounter = StartTime - ToInt(timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    // The clamp keeps a stored counter outside 0 to 600 from giving a negative or overlong time.
    timeLeft = static_cast<float>(StartTime - Clamp(achiveParams.achiveCounter, 0, StartTime));
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle->VehicleSpecificPrefab && vehicle->VehicleSpecificPrefab->Name == VehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::OnLateFrame() {
    if (!isTimerOn) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    // Stops the timer first, or the next frame would complete the achievement again.
    isTimerOn = false;
    AchievComplite();
}

REGISTER_TYPE(DrownTankAchievement);

void DrownTankAchievement::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    // The cast is empty for any other vehicle.
    if (vehicle.As<DrivableTank>()) AchievComplite();
}
