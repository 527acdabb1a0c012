/*
 * Replaces the car with a robot from the pool when the chase would otherwise let a driver out. The
 * robot takes over the car's health and place, is watched for its death as a dropped driver is,
 * and the autopilot then goes back to the pool.
 */
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/character_water_sensor.hpp"
#include "game/character/transformation/car_transformer.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Vehicle {

REGISTER_TYPE(TransformerAutopilot);

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    // Clears isWorking, so the OnStep that led here leaves the vehicle alone afterwards.
    Halt();
    const auto pools = GlobalComponent::PoolManager::Instance();
    const auto car = Vehicle();
    const auto robot =
        pools->GetFromPool(car->Find<Character::CarTransformer>()->NPCRobotPrefab, car->Host().Position());
    const auto transformer = robot->Find<Character::Transformer>();
    // Bound to the robot's return, so the transformer is shut down before the pool takes it back.
    pools->AddBeforeReturnEvent(robot, {transformer, "end", [transformer](Ref<Object>) { transformer->DeInit(); }});

    const auto status = robot->Find<Enemy::HumanoidStatusNPC>();
    WatchDropped(status);
    // The robot goes on with the car's damage, in a record of its own: the car's is refilled on its return to the pool.
    const CharacterStat& carHealth = *car->GetVehicleStatus()->Health;
    // A car at 40 of 100 gives a robot at 40 of 100.
    status->Health->Setup(carHealth.Current, carHealth.Max);
    if (status->WaterSensor) status->WaterSensor->Reset();

    transformer->Init(Character::TransformerForm::Car);
    transformer->Transform(car->Host(), Character::PlayerInteractionsManager::CurrentPlayer());
    // Stays last, as the steps above still need this autopilot and its car.
    pools->ReturnToPool(this);
}

}  // namespace Game::Vehicle
