/*
 * Keeps the player's choice of vehicle in the profile as an item ID, and turns it back into a
 * prefab for the garage. The respawner is set directly at the start, while a later choice goes
 * through the sensor, which can wait for a blocked spot.
 */
#include "game/vehicles/garage/garage_manager.hpp"

#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "game/shop/items/game_item_vehicle.hpp"
#include "game/shop/items/items_manager.hpp"
#include "game/vehicles/garage/garage_sensor.hpp"

using namespace engine;
using namespace Game::Items;

namespace {

constexpr const char* VehicleKey = "MainVehicle";

}  // namespace

DESCRIBE(GarageManager) {
    FIELDS(MainRespawner, GarageSensor);
    METHODS(SetVehicle);
}

void GarageManager::ResetVehicle() {
    const auto items = ItemsManager::Instance();
    if (!items || !MainRespawner) return;
    // With nothing stored, item 0 is looked up. An ID that belongs to no vehicle item gives null,
    // and the respawner stays as it was.
    const auto item = items->GetItem(BaseProfile::ResolveValue(VehicleKey, 0)).As<GameItemVehicle>();
    if (item) MainRespawner->SetNewObject(item->VehiclePrefab, RespawnedObjectType::None, true);
}

void GarageManager::SetVehicle(Ref<GameItemVehicle> item) {
    // Choosing the vehicle that is already set neither writes the profile nor spawns it again.
    if (!item || !MainRespawner || item->VehiclePrefab == MainRespawner->ObjectPrefab) return;
    // Stored before the spawn, so the choice is kept even while the spot is blocked.
    BaseProfile::StoreValue(item->ID, VehicleKey);
    if (GarageSensor) GarageSensor->SpawnNewVehicle(item->VehiclePrefab);
}
