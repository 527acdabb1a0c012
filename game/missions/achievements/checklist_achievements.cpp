/*
 * Passes player deaths and entered vehicles on to the checklist, which ignores kinds that are no
 * longer on it. Both achievements expose the inherited `left` under a field name of their own.
 */
#include "game/missions/achievements/checklist_achievements.hpp"

#include "game/foundation/services/game_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;
using Game::Vehicle::VehicleList;

DESCRIBE(SuicideAchievment) { type.Field("deathYouNeed", &SuicideAchievment::left); }

void SuicideAchievment::PlayerDeadEvent(DethType deathKind) {
    Log::Info("deth = {}", EnumName(deathKind));
    TickOff(deathKind);
}

DESCRIBE(CarThiefAchievement) { type.Field("carsYouNeed", &CarThiefAchievement::left); }

void CarThiefAchievement::GetIntoVehicleEvent(Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    // A vehicle without this data has no model to tick off.
    if (!vehicle->VehicleSpecificPrefab) return;
    const VehicleList model = vehicle->VehicleSpecificPrefab->Name;
    // Asked before `TickOff`, which takes the model off the list.
    if (*Game::Managers::GameManager::ShowDebugs && Contains(left, model))
        Log::Info("Dude, You stole my {}", EnumName(model));
    TickOff(model);
}
