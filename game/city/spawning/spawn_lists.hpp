#pragma once

#include "game/city/spawning/prefab_distribution.hpp"
#include "game/foundation/utilities/base_list_scriptable.hpp"

namespace Game::Vehicle {
class DrivableVehicle;
class DummyDriver;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// Vehicle templates that are equally likely.
class CarList final : public BaseListScriptable<engine::Ref<Vehicle::DrivableVehicle>> {
public:
    static void Describe(engine::Type<CarList>& type);

    engine::Ref<Vehicle::DrivableVehicle> GetRandomVehicle() { return engine::Random().Pick(m_Details); }
};

/// Vehicles, and the template of the pilot that drives them.
class SpawnVehicleList final : public engine::Asset {
public:
    static void Describe(engine::Type<SpawnVehicleList>& type);

    engine::Ref<engine::Object> m_AutoPilotPrefab;
    engine::Ref<CarList> m_VehicleList;
};

/// What the police send, from one star upwards.
struct CopsSpawnLists {
    static void Describe(engine::Type<CopsSpawnLists>& type);

    /// The last list also serves all higher counts.
    engine::Ref<SpawnVehicleList> GetListByStar(int starCount) const;

    std::vector<engine::Ref<SpawnVehicleList>> m_Details;
};

/// Who sits at the wheel of which vehicle.
class VehicleDriversWeight final : public engine::Component {
public:
    /// The dummy drivers of one vehicle template.
    struct VehicleDistribution {
        static void Describe(engine::Type<VehicleDistribution>& type);

        std::string name;
        engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle;
        PrefabDistribution Distribution;
    };

    static void Describe(engine::Type<VehicleDriversWeight>& type);

    engine::Ref<Vehicle::DummyDriver> GetVehicleDriver(engine::Ref<Vehicle::DrivableVehicle> vehicle) const;

    engine::Ref<Vehicle::DummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;
};

}  // namespace Game::Traffic
