/*
 * Swaps the vehicle on the garage spot once the spot can be cleared. The trigger callbacks keep a
 * list of the vehicles standing there and flag other objects. A spawn first runs the check, which
 * empties the spot as it goes; if that fails, the request stays open and Retry repeats it each
 * second.
 */
#include "game/vehicles/garage/garage_sensor.hpp"

#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/parts/vehicle_source.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using GlobalComponent::PoolManager;

// Switched-off children are searched too, so a player who is inactive inside the vehicle is still
// found.
bool HoldsPlayer(const Object& vehicle) { return bool(vehicle.FindInChildren<Character::Player>(Inactive::Include)); }

}  // namespace

DESCRIBE(GarageSensor) {
    FIELDS(GarageRespawner);
    STATE(spawnRequest);
}

void GarageSensor::OnEnable() {
    // A prefab is left here only by a spawn that was blocked, so the sensor takes it up again when
    // it is switched on.
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

// A trigger that is switched off hears of no exits.
void GarageSensor::OnDisable() {
    spawnRequest = false;
    enteredVehicles.clear();
}

void GarageSensor::Retry() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    // Cleared after the attempt, so the check sees the contacts of the past second. An object that
    // still stands there sets the flag again through OnTriggerContinue.
    garageOccupied = false;
}

void GarageSensor::SpawnNewVehicle(Ref<Object> vehicle) {
    newVehicle = vehicle;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a spawn that succeeds at once and false for one that had
        // to wait, so the flag is reset only afterwards.
        GarageRespawner->SetNewObject(std::exchange(newVehicle, nullptr), RespawnedObjectType::None, !spawnRequest);
        spawnRequest = false;
    } else {
        GarageRespawner->ObjectPrefab = newVehicle;
        // A sensor that is off makes no request; OnEnable picks up newVehicle instead.
        if (Live()) spawnRequest = true;
    }
}

bool GarageSensor::CheckSpawnAvaible() {
    if (const auto current = GarageRespawner->GetControlledObject()) {
        if (HoldsPlayer(*current)) return false;
        // The garage's current vehicle is replaced only while it stands on the spot. Driven away,
        // it blocks the new one, as it does with the player inside.
        if (!Contains(enteredVehicles, current->Find<DrivableVehicle>()->GetVehicleSource())) return false;
    }
    if (garageOccupied) return false;
    std::erase(enteredVehicles, nullptr);
    // The loop runs over a copy, because returning a vehicle fires its hook, which removes the
    // entry from the list. Two empty vehicles leave the list empty and the spot free; one that
    // holds the player stays listed and blocks it.
    for (const auto& source : std::vector(enteredVehicles)) {
        Object& vehicle = source->RootVehicle()->Host();
        if (!HoldsPlayer(vehicle)) PoolManager::Instance()->ReturnToPool(vehicle);
    }
    return enteredVehicles.empty();
}

void GarageSensor::OnTriggerBegin(Collider& other) {
    const auto source = other.Find<VehicleSource>();
    // A vehicle whose source is listed already is not added again and gets no second hook.
    if (!source || !AddOnce(enteredVehicles, source)) return;
    PoolManager::Instance()->AddBeforeReturnEvent(
        source->RootVehicle(), {this, "left", [this, source](Ref<Object>) { RemoveFirst(enteredVehicles, source); }});
}

void GarageSensor::OnTriggerContinue(Collider& other) {
    if (!other.Find<VehicleSource>()) garageOccupied = true;
}

void GarageSensor::OnTriggerEnd(Collider& other) { RemoveFirst(enteredVehicles, other.Find<VehicleSource>()); }

}  // namespace Game::Vehicle
