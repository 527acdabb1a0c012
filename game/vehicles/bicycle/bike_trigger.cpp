/*
 * Passes a hit on the rider's trigger volume to the controller's DropFrom. Init has to run after a
 * controller is attached to the body, since it copies that reference once.
 */
#include "game/vehicles/bicycle/bike_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(BikeTrigger) { STATE(controller); }

void BikeTrigger::OnCreate() {
    if (collisionSensorLayerNumber < 0) collisionSensorLayerNumber = Layers::Named("CollisionSensor");
}

void BikeTrigger::Init() {
    const auto body = Host().Parent() ? Host().Parent()->Find<DrivableVehicle>() : nullptr;
    controller = body ? body->controller : nullptr;
}

void BikeTrigger::OnTriggerBegin(Collider& other) {
    // The player's own colliders and objects on the CollisionSensor layer do not count as knocks.
    if (other.FindInParents<Character::Player>() || other.Host().Layer() == collisionSensorLayerNumber) return;
    if (!Character::PlayerInteractionsManager::Instance()->inVehicle || !controller || !controller->Enabled() ||
        !controller->Host().ActiveInScene())
        return;
    controller->DropFrom();
}

}  // namespace Game::Vehicle
