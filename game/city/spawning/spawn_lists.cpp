/*
 * Chooses the vehicle list for a star count and the driver for a vehicle.
 */
#include "game/city/spawning/spawn_lists.hpp"

#include "game/foundation/services/game_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Traffic {

DESCRIBE(CarList) { DescribeList(type); }
DESCRIBE(SpawnVehicleList) { FIELDS(m_AutoPilotPrefab, m_VehicleList); }
DESCRIBE(CopsSpawnLists) { FIELDS(m_Details); }
DESCRIBE(VehicleDriversWeight::VehicleDistribution) { FIELDS(name, Vehicle, Distribution); }
DESCRIBE(VehicleDriversWeight) { FIELDS(DefaultDriver, VehicleDistributions); }

// Stars count from 1 and are clamped to the lists there are: with three lists, 0 stars give the
// first and 5 the last.
Ref<SpawnVehicleList> CopsSpawnLists::GetListByStar(int starCount) const {
    return m_Details.at(Clamp(starCount - 1, 0, Count(m_Details) - 1));
}

// Falls back to DefaultDriver when the vehicle has no entry or the drawn template has no
// DummyDriver. An entry with an empty mix throws instead.
Ref<Vehicle::DummyDriver> VehicleDriversWeight::GetVehicleDriver(Ref<Vehicle::DrivableVehicle> vehicle) const {
    const auto entry = std::ranges::find(VehicleDistributions, vehicle, &VehicleDistribution::Vehicle);
    if (entry != VehicleDistributions.end()) {
        if (const auto driver = entry->Distribution.GetRandomPrefab()->Find<Vehicle::DummyDriver>()) return driver;
    }
    if (*Managers::GameManager::ShowDebugs) Log::Info("Driver for '{}' not find", vehicle->Host().Name());
    return DefaultDriver;
}

}  // namespace Game::Traffic
