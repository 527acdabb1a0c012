/*
 * On start, fills the vehicle status found among the car's children from the status of the robot
 * prefab.
 */
#include "game/character/transformation/car_transformer.hpp"

#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(CarTransformer) { FIELDS(NPCRobotPrefab); }

void CarTransformer::OnStart() {
    const auto robot = NPCRobotPrefab->Find<Enemy::HumanoidStatusNPC>();
    const auto status = FindInChildren<Vehicle::VehicleStatus>();
    // Copied and not shared, so that damage to this car leaves the prefab, and other cars made
    // from it, unchanged.
    status->Health = std::make_shared<CharacterStat>(*robot->Health);
    status->Health->Setup();
    status->Defence = std::make_shared<Defence>(*robot->Defence);
    status->ExperienceForAKill = robot->ExperienceForAKill;
}

}  // namespace Game::Character
