/*
 * Adds people and vehicles to the active sectors, a little on each slow update. `SpawnTick`
 * compares the counts with their caps and hands `SpawnTraffic` the points and the method to try on
 * them. For pedestrians that method finds a free lane, takes a body from the pool and sets it
 * walking or hunting the player. A success is counted by the tick, and the slot is freed when the
 * pool takes the body back.
 */
#include "engine/physics/queries.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/quiet_controllers.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"

using namespace engine;

namespace Game::Traffic {

using Enemy::BaseNPC;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

namespace {

/// Metres that must be free round a new pedestrian.
constexpr float kPedestrianClearance = 2;

/// Each of 0 .. count - 1 once, going round from a random one.
std::vector<int> RoundFromRandom(int count) {
    // For a count of 4 and a first of 2 the order is 2, 3, 0, 1.
    const int first = Random().Between(0, count);
    std::vector<int> order;
    order.reserve(count);
    for (int i = 0; i < count; ++i) order.push_back((first + i) % count);
    return order;
}

void SetOnPlayer(BaseNPC& npc) {
    const auto smart = npc.BecomeSmart();
    if (!smart) return;
    smart->AddTarget(Character::PlayerManager::Hero(), false);
    smart->InitBackToDummyLogic();
}

}  // namespace

void TrafficManager::SpawnTick() {
    // `FreePedestrianSlot` has no lower limit, and a count below zero would let more people in
    // than the cap allows.
    currentPedestrianCount = std::max(0, currentPedestrianCount);
    ReleaseCopsOutOfTheChase();
    // At most one vehicle and one pedestrian come per tick, so a crowd builds up gradually.
    if (currentVehicleCount < MaxCountVehicles)
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    if (currentPedestrianCount < MaxCountPedestrians)
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
}

int TrafficManager::SpawnTraffic(int countToSpawn, const PointsBySector& sectorToPoints, SpawnAtPoint spawnAtPoint) {
    const auto sectors = SectorManager::Instance();
    // Clearing keeps the vector's capacity, so later ticks can reuse its memory.
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 viewer = sectors->DynamicWorldCenter();
    const float nearZone = sectors->DynamicSectorSize();

    int spawned = 0;
    for (const int sectorIndex : RoundFromRandom(Count(currentActiveSectors))) {
        const std::vector<Point>* points = sectorToPoints.Find(currentActiveSectors[sectorIndex]);
        if (!points) continue;
        for (const int pointIndex : RoundFromRandom(Count(*points))) {
            // Checked before each try, because a try that succeeds has already put something in
            // the world.
            if (spawned >= countToSpawn) return spawned;
            const Point point = (*points)[pointIndex];
            // The distance must be tested first: `spawnAtPoint` has side effects, and nothing may
            // appear within one sector size of the centre.
            if (Distance(point->Point, viewer) > nearZone && (this->*spawnAtPoint)(point)) ++spawned;
        }
    }
    return spawned;
}

std::optional<TrafficManager::Lane> TrafficManager::FindFreeLane(RoadMap& map, LaneGeometry geometry, Point from,
                                                                 float radius) const {
    // The destination is drawn once; only the lanes are tried in turn. `from` must have a link to
    // draw from.
    Lane lane{from, BestDestinationPoint(map, *from)};
    for (const int index : RoundFromRandom(from->LineCount)) {
        lane.line = index + 1;
        (this->*geometry)(map, *from, *lane.to, lane.line, lane.start, lane.end);
        // Only the start is tested, as that is where the newcomer will stand.
        if (Physics::InSphere(lane.start, radius, CollisionDetectionLayes).empty()) return lane;
    }
    return std::nullopt;
}

bool TrafficManager::SpawnPedestrtianAtPoint(Point point) {
    if (point->links.empty()) return false;
    const auto lane =
        FindFreeLane(*m_RoadMapPedestrian, &TrafficManager::CalcTargetSidewalkPoint, point, kPedestrianClearance);
    if (!lane) return false;
    const int sector = SectorManager::Instance()->GetSector(point->Point);
    // The deferred start gives a distribution to each sector that has sidewalk points, so `at`
    // finds one here. The prefab is checked before anything leaves the pool, so a refusal leaves
    // nothing to undo.
    const auto prefab = sectorToPedestrianDestribution.at(sector).GetRandomPrefab()->Find<BaseNPC>();
    if (!prefab) return false;

    const auto pools = PoolManager::Instance();
    const Ref<BaseNPC> npc = pools->GetFromPool(prefab, lane->start);
    ListNpc(npc);
    // This pairs with the count that the caller adds on success. From here on the method has to
    // return true, or the slot would be freed without having been taken.
    pools->AddBeforeReturnEvent(npc, {this, "free", [this](ObjectRef) { FreePedestrianSlot(); }});
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    npc->Host().SetParent(Host());

    // Hostile people go straight for the player and get no path. The rest walk the very lane whose
    // start was found free.
    if (FactionsManager::Instance()->GetPlayerRelations(npc->StatusNpc->Faction) == Relations::Hostile) {
        SetOnPlayer(*npc);
    } else {
        // Stored as well as applied, because `CalmDownCops` reads it to choose the controller that
        // an officer goes back to.
        npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
        const auto walker = npc->ChangeController(npc->QuietControllerType).As<Enemy::PedestrianHumanoidController>();
        walker->InitPedestrianPath(m_RoadMapPedestrian, point, lane->to, lane->line);
    }
    return true;
}

}  // namespace Game::Traffic
