/*
 * Turns the contacts of the hero's trigger into calls on other objects. A new contact may make a
 * talker greet him, while a lasting one keeps reporting vehicles and metro stations to their
 * managers. The sensor keeps no state of its own.
 */
#include "game/character/sensors/character_sensor.hpp"

#include "engine/physics/collider.hpp"
#include "engine/ui/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/npcs/talking_object.hpp"
#include "game/foundation/metro/metro.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Character {

REGISTER_TYPE(CharacterSensor);
REGISTER_TYPE(CharacterSource);

void CharacterSensor::OnTriggerBegin(Collider& other) {
    const auto talker = other.FindInParents<Enemy::TalkingObject>();
    if (talker && talker->IsGreetingAvaible()) talker->TalkPhraseOfType(Enemy::TalkingObject::PhraseType::Greeting);
}

void CharacterSensor::OnTriggerContinue(Collider& other) {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (const auto vehicle = other.FindInParents<Vehicle::DrivableVehicle>()) {
        // While the hero is walking to a car, vehicles near him are things to get round and not
        // candidates to enter.
        if (interactions->Player()->MoveToCar) {
            interactions->AddObstacle(vehicle);
        } else {
            interactions->NewNearestVehicle(vehicle);
        }
    }
    if (const auto metro = other.FindInParents<GlobalComponent::Metro>();
        metro && !interactions->Player()->IsFlying()) {
        const auto manager = GlobalComponent::MetroManager::Instance();
        // During a ride the current station must not change, even if the trigger touches another
        // one. The button is optional, and the station is noted without it.
        if (!manager->InMetro) {
            if (interactions->GetInMetroButton) interactions->GetInMetroButton->Host().SetActive(true);
            manager->CurrentMetro = metro;
        }
    }
}

}  // namespace Game::Character
