/*
 * Holds small vehicle components that look up a vehicle and its box, forward collisions and hide
 * models. They share no state with one another.
 */
#include "game/vehicles/parts/vehicle_parts.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(VehicleSource) { GETTERS(RootVehicle); }
DESCRIBE(OnCollisionEnterRerouting) { FIELDS(Reciever); }
DESCRIBE(HideMe) { FIELDS(Models); }
REGISTER_TYPE(AircraftSpeed);

Ref<BoxCollider> VehicleSource::SourceCollider() const {
    // A found collider is kept for later calls; while there is none, each call searches again.
    if (!sourceCollider) sourceCollider = Find<BoxCollider>();
    return sourceCollider;
}

Ref<DrivableVehicle> VehicleSource::RootVehicle() const {
    if (!owner) owner = FindInParents<DrivableVehicle>();
    return owner;
}

void OnCollisionEnterRerouting::OnCollisionBegin(const Collision& collision) { Reciever->OnCollisionBegin(collision); }

void HideMe::OnFrame() {
    const bool seated = Character::PlayerInteractionsManager::Instance()->sitInVehicle;
    // The old state comes back from std::exchange, so an unchanged flag ends the frame here.
    if (seated == std::exchange(isHiden, seated)) return;
    for (const auto& model : Models) model->SetActive(!seated);
}

}  // namespace Game::Vehicle
