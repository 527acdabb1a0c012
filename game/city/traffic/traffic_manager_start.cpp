/*
 * Finishes the setup of the traffic after the delay. It sorts the points of both maps into
 * sectors, gives every sector with sidewalk points a mix of pedestrians, and fills the pools. The
 * order matters: the mixes look up the sidewalk sectors, and blending serves only sectors that no
 * weight object has reached. `awaked` is set after all this, so the first spawning step finds the
 * data complete.
 */
#include "game/city/npcs/base_controller_npc.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/ui/gps/gps_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Traffic {

using GlobalComponent::ObjectOrComponent;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

namespace {

constexpr int kPedestrianPoolSize = 2;
constexpr int kPoolSize = 5;
/// A sector without a weight object nearby blends this many of the nearest.
constexpr int kBlendedWeights = 3;

void AddPoints(RoadMap& map, TrafficManager::PointsBySector& sectorToPoints) {
    // Points keep the map's order within a sector. A sector gets an entry only when it has a
    // point, so readers may take a missing entry to mean that there are none.
    for (RoadMapPoint& point : map.m_Details)
        sectorToPoints[SectorManager::Instance()->GetSector(point.Point)].push_back(point);
}

void Prepare(ObjectOrComponent prefab) {
    // Skips what is not set, so callers can pass optional templates unchecked.
    if (prefab) PoolManager::Instance()->InitPoolingPrefab(prefab, kPoolSize);
}

void PreparePedestrian(Object& prefab) {
    const auto npc = prefab.Find<Enemy::BaseNPC>();
    // Passes over an unsuitable prefab silently, because `MixPedestriansAround` has already logged
    // it.
    if (!npc) return;
    Prepare(prefab);
    // The controllers are separate prefabs that an NPC switches between, so each is pooled too.
    for (const auto& link : npc->Controllers) Prepare(link.Controller);
}

void PrepareDriver(Object& prefab) {
    const auto driver = prefab.Find<Vehicle::DummyDriver>();
    if (!driver) return;
    Prepare(prefab);
    Prepare(driver->DriverModel);
    Prepare(driver->DriverNPC);
}

// Pools the vehicle together with the prefabs it refers to. The vehicle itself must be set, as its
// fields are read without a check.
void PrepareVehicle(Ref<Vehicle::DrivableVehicle> prefab) {
    Prepare(prefab);
    Prepare(prefab->VehicleSpecificPrefab);
    Prepare(prefab->VehicleControllerPrefab);
    // The status is looked for on inactive children as well, since a prefab may keep it switched
    // off.
    if (const auto status = prefab->FindInChildren<Vehicle::VehicleStatus>(Inactive::Include))
        Prepare(status->DestroyReplace);
}

}  // namespace

void TrafficManager::AwakeDeferred() {
    Service<TrafficManager>::RegisterFirst(this);
    if (m_RoadMapCars) {
        AddPoints(*m_RoadMapCars, sectorToRoadPoints);
        if (const auto gps = UI::GPSManager::Registered()) gps->Init(sectorToRoadPoints, *m_RoadMapCars);
    } else {
        // A missing map is logged but does not stop the start. Its sector list stays empty, and
        // `SpawnTraffic` then finds no points for that kind of traffic.
        Log::Error("Missing SerializedMapForVehicle");
    }
    if (m_RoadMapPedestrian) {
        AddPoints(*m_RoadMapPedestrian, sectorToSidewalkPoints);
    } else {
        Log::Error("Missing SerializedMapForPedestrian");
    }

    if (CiviliansWeightPoints) civilianWeightObjects = CiviliansWeightPoints->FindAllInChildren<CivilianWeightObject>();
    for (const auto& weight : civilianWeightObjects) MixPedestriansAround(*weight);
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        // Sectors that a weight object has already filled keep their mix; only the remaining ones
        // are blended.
        if (!sectorToPedestrianDestribution.contains(sector)) BlendPedestriansOf(sector);
    }
    PreInitPrefabs();
    // Turns on spawning in `OnStep` and switches `FindClosestPedestrianPoint` from the whole map
    // to the sector lists, so both must be filled by now.
    awaked = true;
    ResetTransformersSpawnTime();
}

void TrafficManager::MixPedestriansAround(const CivilianWeightObject& weight) {
    for (const auto& chance : weight.Distribution.Chances) {
        if (chance.Prefab->Find<Enemy::BaseNPC>()) {
            PoolManager::Instance()->InitPoolingPrefab(chance.Prefab, kPedestrianPoolSize);
        } else {
            // The bad prefab stays in the distribution and can still be drawn, which is why
            // `SpawnPedestrtianAtPoint` checks for a `BaseNPC` again.
            Log::Error("Weight object '{0}' contains not suitable prefab = {1}", weight.Host().Name(),
                       chance.Prefab->Name());
        }
    }
    const auto sectors = SectorManager::Instance();
    for (const int sector : sectors->GetAroundSectors(sectors->GetSector(weight.Host().Position()))) {
        if (!sectorToSidewalkPoints.contains(sector)) continue;
        const PrefabDistribution* earlier = sectorToPedestrianDestribution.Find(sector);
        // Objects are folded in one at a time. Where A, B and C overlap, the sector ends with the
        // average of C and the average of A and B, not with one average of all three.
        sectorToPedestrianDestribution[sector] =
            earlier ? PrefabDistribution::AverageDistribution({*earlier, weight.Distribution}) : weight.Distribution;
    }
}

void TrafficManager::BlendPedestriansOf(int sector) {
    const auto sectors = SectorManager::Instance();
    PrefabDistribution::Distances weights;
    std::vector<float> distances;
    for (const auto& weight : civilianWeightObjects) {
        distances.push_back(sectors->DistanceInSectors(sector, sectors->GetSector(weight->Host().Position())));
        weights.emplace_back(weight->Distribution, distances.back());
    }
    std::ranges::sort(distances);
    // The third smallest distance is the limit, and ties with it stay: from 1, 2, 2, 2, 5 the
    // limit is 2 and four objects remain. With fewer than three objects the limit is infinite and
    // all are kept.
    const float maxDistance = Count(distances) >= kBlendedWeights ? distances[kBlendedWeights - 1] : kInfinity;
    std::erase_if(weights, [&](const auto& weight) { return weight.second > maxDistance; });

    const PrefabDistribution blend = PrefabDistribution::AverageDistanceDistribution(weights);
    sectorToPedestrianDestribution[sector] = blend;
    if (DebugShowLines) Log::Info("Sector #{0}\n{1}", sector, blend.GetStatusForLog());
}

void TrafficManager::PreInitPrefabs() const {
    for (const ObjectRef& pilot : {TrafficDriverPrefab, AutopilotPrefab, TransformerAutopilotPrefab}) Prepare(pilot);
    for (const auto* vehicles :
         {&VehiclesPrefab, &CopCarsPrefab, &CopJeepsPrefab, &CopHelicoptersPrefab, &CopTanksPrefab,
          &CopTransformersPrefab, &TransformerVehiclesPrefab, &OnlyPlayerVehicles})
        std::ranges::for_each(*vehicles, PrepareVehicle);
    for (const auto& weight : civilianWeightObjects) {
        for (const auto& chance : weight->Distribution.Chances) PreparePedestrian(*chance.Prefab);
    }
    // Without driver weights there are no driver prefabs to pool; everything else has been
    // prepared by this point.
    if (!VehicleDriversWeight) return;
    for (const auto& entry : VehicleDriversWeight->VehicleDistributions) {
        for (const auto& chance : entry.Distribution.Chances) PrepareDriver(*chance.Prefab);
    }
}

}  // namespace Game::Traffic
