/*
 * Takes the quest through getting into a wanted vehicle, driving it to a point and leaving it
 * there. The tasks share the tests of WantedVehicle and react to the events for getting in,
 * getting out and reaching the zone. The two point tasks step back when the player dies or turns
 * out to be on foot at their start, so that an earlier task can be played again.
 */
#include "game/missions/tasks/vehicle_tasks.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_zones.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::PlayerManager;
using Game::Vehicle::DrivableVehicle;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(WantedVehicle) { FIELDS(SpecificVehicleName, VehicleType); }

// Once a model is named, a vehicle without a VehicleSpecificPrefab is refused.
bool WantedVehicle::IsModel(const DrivableVehicle& vehicle) const {
    if (SpecificVehicleName == Vehicle::VehicleList::None) return true;
    return vehicle.VehicleSpecificPrefab && vehicle.VehicleSpecificPrefab->Name == SpecificVehicleName;
}

// Model and type must both fit: None with Car takes any model of car, but no other type.
bool WantedVehicle::Matches(const DrivableVehicle& vehicle) const {
    return IsModel(vehicle) && (VehicleType == Vehicle::VehicleType::Any || VehicleType == vehicle.GetVehicleType());
}

DESCRIBE(StealAVehicleTask) { FIELDS(countVisualMarks, markVisualType); }

void StealAVehicleTask::TaskStart() {
    // The filter holds a copy of the task's WantedVehicle part, not a pointer to the task.
    Search<DrivableVehicle>(countVisualMarks, markVisualType,
                            [wanted = WantedVehicle(*this)](auto& vehicle) { return wanted.Matches(vehicle); });
    BaseTask::TaskStart();
    // A player who drives up in a vehicle that will do has taken it already, as a bought item that the player has
    // already counts for a buying task.
    const auto interactions = PlayerInteractionsManager::Instance();
    // The driving test comes first, so a vehicle that the player has already left does not count
    // and is not dereferenced here.
    if (interactions->IsDrivingAVehicle() && Matches(*interactions->LastDrivableVehicle)) MoveOn();
}

void StealAVehicleTask::GetIntoVehicleEvent(VehicleRef vehicle) {
    if (Matches(*vehicle)) MoveOn();
}

DESCRIBE(DriveToPointTask) { FIELDS(PointRadius); }

void DriveToPointTask::TaskStart() {
    // Checked before the base start, so a task that is left at once shows no text and plays no
    // dialogue.
    if (!PlayerInteractionsManager::Instance()->IsDrivingAVehicle()) return StepBack();
    BaseTask::TaskStart();
    PlaceZone(GameEventManager::Instance()->QwestVehiclePointPrefab).SetRadius(PointRadius);
}

void DriveToPointTask::PointReachedByVehicleEvent(Vec3, BaseTask* task, VehicleRef vehicle) {
    // The wrong vehicle in the zone is ignored, and the task goes on waiting.
    if (task == this && Matches(*vehicle)) MoveOn();
}

DESCRIBE(LeaveACarAtPointTask) { FIELDS(Range, PointRadius, AtPointDialog); }

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    if (!PlayerInteractionsManager::Instance()->IsDrivingAVehicle()) return StepBack();
    PlaceZone(GameEventManager::Instance()->QwestVehiclePointPrefab).SetRadius(PointRadius);
}

// Arriving only plays the dialogue; getting out is what completes the task. The vehicle's type is
// not tested until then.
void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, BaseTask* task, VehicleRef vehicle) {
    if (task == this && IsModel(*vehicle)) Qwest::StartSelectedDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(VehicleRef vehicle) {
    // Measured from the vehicle, not the player, and Range itself is already too far: with 10, a
    // distance of 9.9 passes and 10 steps back. PointRadius sizes only the zone and plays no part
    // here.
    if (Distance(vehicle->Host().Position(), PointPosition) >= Range || !Matches(*vehicle)) return StepBack();
    // A transformer's vehicle is its own other form, which the transformation puts away.
    const bool ownForm = PlayerManager::Hero().IsTransformer;
    // A vehicle that the pool does not take back is destroyed instead. For the player's own form
    // the condition stops at its first part, so neither happens.
    if (!ownForm && !PoolManager::Instance()->ReturnToPool(vehicle)) vehicle->Host().Destroy();
    MoveOn();
}

}  // namespace Game::GlobalComponent::Qwest
