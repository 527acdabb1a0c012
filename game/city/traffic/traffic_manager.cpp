/*
 * Keeps the traffic service's lifecycle, its nearest-point queries and its list of people on the
 * street. Creation registers the service and reads the population caps, and a deferred call later
 * finishes the setup and sets `awaked`. Until then the step does nothing; afterwards it runs the
 * slow update that spawns traffic. People enter `spawnedNpcs` through `ListNpc` and leave it when
 * the pool takes them back, while `currentPedestrianCount` is kept apart from that list.
 */
#include "game/city/traffic/traffic_manager.hpp"

#include "game/city/npcs/base_npc.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/quality/quality_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Traffic {

using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

namespace {

constexpr float kStartDelaySeconds = 10;
/// The highest player levels at which a third, and two thirds, of the transformers come.
constexpr int kLowLevel = 10;
constexpr int kMiddleLevel = 16;

// One pass over the map. The filter runs only on points nearer than the best so far, so a costly
// filter is called seldom. Of equally near points the first in map order wins. The result is none
// without a map, or when the filter accepts nothing.
template <class Filter>
Ref<RoadMapPoint> ClosestOn(Ref<RoadMap> map, Vec3 position, Filter counts) {
    if (!map) return nullptr;
    Ref<RoadMapPoint> closest;
    float least = kInfinity;
    for (RoadMapPoint& point : map->m_Details) {
        const float squared = LengthSquared(point.Point - position);
        if (squared >= least || !counts(point)) continue;
        closest = point;
        least = squared;
    }
    return closest;
}

bool Any(const RoadMapPoint& /*point*/) { return true; }

}  // namespace

DESCRIBE(TrafficManager) {
    FIELDS(CollisionDetectionLayes, RoadLineSize, OffsetFromCrossRoadPoint, SideWalkLineSize, m_RoadMapCars,
           m_RoadMapPedestrian);
    FIELDS(TrafficDriverPrefab, AutopilotPrefab, TransformerAutopilotPrefab, TankAutopilotPrefab,
           HelicopterAutopilotPrefab, HelicopterSpawnAltitude);
    FIELDS(VehiclesPrefab, CopCarsPrefab, CopJeepsPrefab, CopHelicoptersPrefab, CopTanksPrefab, CopTransformersPrefab,
           TransformerVehiclesPrefab, OnlyPlayerVehicles);
    FIELDS(m_CitizenSpawnVehicles, m_CopsSpawnList, VehicleDriversWeight, CiviliansWeightPoints);
    FIELDS(MaxCountVehicles, MaxCountPedestrians, CopsSpawnCooldown, AdditionalCops, WildTransformerSpawnCooldown,
           TransformersMaxCountOnHighLevel, DebugShowLines);
    STATE(NodesMaxDistance, spawnedNpcs, spawnedVehicle, currentVehicleCount, currentPedestrianCount,
          currentCopsVehicleCount, currentCopsHelicoptersCount, currentTransformersCount, wildTransformerToSpawnTime);
    GETTERS(Awaked);
    PROPERTIES(TransformersMaxCount);
    METHODS(CalmDownCops);
}

void TrafficManager::OnCreate() {
    // Registered now and not only in the deferred start, because others may ask for the instance
    // during the delay.
    Service<TrafficManager>::RegisterFirst(this);
    // Both caps are overwritten here, so values set on these fields before creation do not last.
    MaxCountVehicles = GlobalComponent::Quality::QualityManager::CountVehicles();
    MaxCountPedestrians = GlobalComponent::Quality::QualityManager::CountPedestrians();
    After(kStartDelaySeconds, &TrafficManager::AwakeDeferred);
}

void TrafficManager::OnStep() {
    // The sector lists are empty until the deferred start has filled them, so there is nothing to
    // spawn from.
    if (!awaked) return;
    slowUpdateProc.ProceedOnFixedUpdate();
    // The clock runs only while there is room for another transformer, and stands still at the
    // cap. It may fall below zero.
    if (currentTransformersCount < TransformersMaxCount()) wildTransformerToSpawnTime -= Time::Delta();
}

int TrafficManager::TransformersMaxCount() const {
    const int level = Character::PlayerInfoManager::Level();
    const int thirds = level <= kLowLevel ? 1 : level <= kMiddleLevel ? 2 : 3;
    // Multiplies before dividing, so that integer division does not lose the share. With a maximum
    // of 6, level 10 gives 1 * 6 / 3 = 2, level 16 gives 4 and level 17 gives 6.
    return thirds * TransformersMaxCountOnHighLevel / 3;
}

Ref<RoadMapPoint> TrafficManager::FindClosestRoadPointFullSearch(Vec3 pos) const {
    return ClosestOn(m_RoadMapCars, pos, Any);
}

Ref<RoadMapPoint> TrafficManager::FindClosestPedestrianPointFullSearch(Vec3 pos) const {
    return ClosestOn(m_RoadMapPedestrian, pos, Any);
}

// The sectors' lists hold the map's points in its order once the traffic has begun; before that the map is read whole,
// so that those who are in the city before the traffic begins walk too.
Ref<RoadMapPoint> TrafficManager::FindClosestPedestrianPoint(Vec3 pos) const {
    const auto sectors = SectorManager::Instance();
    const int sector = sectors->GetSector(pos);
    if (!awaked) {
        return ClosestOn(m_RoadMapPedestrian, pos,
                         [&](const RoadMapPoint& point) { return sectors->GetSector(point.Point) == sector; });
    }
    Point closest;
    float least = kInfinity;
    // A sector without sidewalk points has no entry, and the answer is then none. The strict
    // comparison keeps the first of equally near points, as `ClosestOn` does.
    if (const std::vector<Point>* points = sectorToSidewalkPoints.Find(sector)) {
        for (const Point& point : *points) {
            if (const float squared = LengthSquared(point->Point - pos); squared < least) {
                closest = point;
                least = squared;
            }
        }
    }
    return closest;
}

// The count rises even when `npc` is none. The event that `ListNpc` adds only unlists, so the slot
// comes back solely through `FreePedestrianSlot`.
void TrafficManager::TakePedestrianSlot(Ref<Enemy::BaseNPC> npc) {
    ++currentPedestrianCount;
    if (npc) ListNpc(npc);
}

void TrafficManager::ListNpc(Ref<Enemy::BaseNPC> npc) {
    AddOnce(spawnedNpcs, npc);
    PoolManager::Instance()->AddBeforeReturnEvent(
        npc, {this, "unlist", [this, npc](ObjectRef) { RemoveFirst(spawnedNpcs, npc); }});
}

void TrafficManager::CalmDownCops() {
    for (const auto& npc : spawnedNpcs) {
        if (npc && npc->StatusNpc->Faction == Faction::Police) npc->ChangeController(npc->QuietControllerType);
    }
    // Walks a copy, since returning a vehicle runs its before-return events, and a change to
    // `spawnedVehicle` there would invalidate the loop.
    for (const VehicleRef& vehicle : std::vector(spawnedVehicle)) {
        if (vehicle && vehicle->FindInChildren<Vehicle::Autopilot>()) PoolManager::Instance()->ReturnToPool(vehicle);
    }
}

void TrafficManager::TrafficVehicleOutOfRange(VehicleRef vehicle, Ref<TrafficDriver> /*trafficDriver*/) {
    PoolManager::Instance()->ReturnToPool(vehicle);
}

}  // namespace Game::Traffic
