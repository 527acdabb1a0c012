#pragma once

#include "game/city/roads/road_map.hpp"
#include "game/city/spawning/spawn_lists.hpp"
#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::Enemy {
class BaseNPC;
}
namespace Game::Vehicle {
class Autopilot;
}

namespace Game::Traffic {

class TrafficDriver;

/// The scene's traffic service. It lays lanes along the road maps, chooses routes on them, and fills the active
/// sectors with cars, walkers and the police.
class TrafficManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using VehicleRef = engine::Ref<Vehicle::DrivableVehicle>;
    using Point = engine::Ref<RoadMapPoint>;
    using PointsBySector = engine::OrderedMap<int, std::vector<Point>>;

    static void Describe(engine::Type<TrafficManager>& type);
    static engine::Ref<TrafficManager> Instance() { return Service<TrafficManager>::Required(); }

    /// The longest link that the bake keeps whole, in metres.
    static inline engine::PerRun<float> NodesMaxDistance{50.0f};
    /// Metres by which vehicle lanes lie above the road.
    static constexpr float LinePointUpShift = 0.5f;

    // Lanes. They lie on the right of the direction of travel and are counted from 1 at the centre line.

    /// How far a lane's end stays back from a crossing; zero anywhere else.
    static engine::Vec3 CrossRoadShift(const RoadMapPoint& atPoint, engine::Vec3 lineDirection, float shiftValue);
    /// The left of someone who arrives at `normalPoint` from `oppositePoint`; at a bend, halfway through the turn.
    static engine::Vec3 LineNormal(RoadMap& map, const RoadMapPoint& normalPoint, const RoadMapPoint& oppositePoint,
                                   float& turnRadius);
    static float CalculateSpacerLineWidth(RoadMap& map, const RoadMapPoint& firsPoint, const RoadMapPoint& secondPoint);
    void CalcTargetPoint(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         engine::Vec3& startLine, engine::Vec3& endLine) const;
    void CalcTargetSidewalkPoint(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 engine::Vec3& startLine, engine::Vec3& endLine) const;

    // Routes

    /// Moves a walker on to a random next segment and its lane. It turns back only at a dead end.
    static void GetNextRoute(RoadMap& map, engine::Ref<RoadMapPoint>& from, engine::Ref<RoadMapPoint>& to, int& line);
    /// Where a random link of the point leads.
    static engine::Ref<RoadMapPoint> BestDestinationPoint(RoadMap& map, const RoadMapPoint& point);

    // Nearest points. Each is none where there is nothing to search.

    Point FindClosestRoadPointFullSearch(engine::Vec3 pos) const;
    Point FindClosestPedestrianPointFullSearch(engine::Vec3 pos) const;
    /// Only looks in the position's own sector.
    Point FindClosestPedestrianPoint(engine::Vec3 pos) const;

    // Counts

    /// Traffic begins some seconds after the scene.
    bool Awaked() const { return awaked; }
    /// Grows with the player's level.
    int TransformersMaxCount() const;
    void SetTransformersMaxCount(int count) { TransformersMaxCountOnHighLevel = count / 3 * 3; }
    /// Counts someone whom other code put on the street. That code also frees the slot.
    void TakePedestrianSlot(engine::Ref<Enemy::BaseNPC> npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void ResetCopsVehicleSlot() {
        currentCopsVehicleCount = 0;
        chasingCops.clear();
    }
    void FreeTransformerVehicleSlot() { currentTransformersCount = std::max(0, currentTransformersCount - 1); }
    void ResetTransformersSpawnTime() { wildTransformerToSpawnTime = WildTransformerSpawnCooldown; }

    /// Quiets the officers on foot, and takes away every vehicle that an autopilot drives.
    void CalmDownCops();
    void TrafficVehicleOutOfRange(VehicleRef vehicle, engine::Ref<TrafficDriver> trafficDriver);

    /// What blocks a lane for spawning.
    engine::LayerMask CollisionDetectionLayes;
    /// Metres across a vehicle lane.
    float RoadLineSize = 3;
    /// Metres by which each lane of a crossing holds lane ends further back.
    float OffsetFromCrossRoadPoint = 0;
    float SideWalkLineSize = 0.3f;
    engine::Ref<RoadMap> m_RoadMapCars;
    engine::Ref<RoadMap> m_RoadMapPedestrian;

    // The templates of the pilots
    ObjectRef TrafficDriverPrefab;
    ObjectRef AutopilotPrefab;
    ObjectRef TransformerAutopilotPrefab;
    ObjectRef TankAutopilotPrefab;
    ObjectRef HelicopterAutopilotPrefab;
    float HelicopterSpawnAltitude = 40;

    // All of these are pooled in advance, but only the helicopters and the wild transformers are drawn from here.
    std::vector<VehicleRef> VehiclesPrefab;
    std::vector<VehicleRef> CopCarsPrefab;
    std::vector<VehicleRef> CopJeepsPrefab;
    std::vector<VehicleRef> CopHelicoptersPrefab;
    std::vector<VehicleRef> CopTanksPrefab;
    std::vector<VehicleRef> CopTransformersPrefab;
    std::vector<VehicleRef> TransformerVehiclesPrefab;
    std::vector<VehicleRef> OnlyPlayerVehicles;

    engine::Ref<SpawnVehicleList> m_CitizenSpawnVehicles;
    CopsSpawnLists m_CopsSpawnList;
    engine::Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;
    /// The parent of the `CivilianWeightObject`s.
    ObjectRef CiviliansWeightPoints;

    /// The police share the first cap with the civilians.
    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    float CopsSpawnCooldown = 1;
    /// Police cars beyond one for each star, against an experienced player.
    int AdditionalCops = 1;
    float WildTransformerSpawnCooldown = 60;
    int TransformersMaxCountOnHighLevel = 3;
    bool DebugShowLines = false;

private:
    enum class PilotKind { Transformer, Helicopter, Police, Civilian };

    /// The templates for one vehicle.
    struct Dispatch {
        PilotKind kind = PilotKind::Civilian;
        VehicleRef vehicle;
        ObjectRef pilot;
        bool copsWanted = false;
    };

    /// One lane of one link.
    struct Lane {
        Point from;
        Point to;
        int line = 1;
        engine::Vec3 start;
        engine::Vec3 end;
    };

    using SpawnAtPoint = bool (TrafficManager::*)(Point);
    using LaneGeometry = decltype(&TrafficManager::CalcTargetPoint);

    static constexpr float kSpawnPeriod = 0.5f;

    void OnCreate() override;
    void OnStep() override;

    // The deferred start
    void AwakeDeferred();
    void MixPedestriansAround(const CivilianWeightObject& weight);
    void BlendPedestriansOf(int sector);
    void PreInitPrefabs() const;

    // Spawning
    void SpawnTick();
    void ReleaseCopsOutOfTheChase();
    int SpawnTraffic(int countToSpawn, const PointsBySector& sectorToPoints, SpawnAtPoint spawnAtPoint);
    std::optional<Lane> FindFreeLane(RoadMap& map, LaneGeometry geometry, Point from, float radius) const;
    bool SpawnPedestrtianAtPoint(Point point);
    void ListNpc(engine::Ref<Enemy::BaseNPC> npc);
    bool SpawnVehicleAtPoint(Point point);
    bool CheckCopsSpawn();
    Dispatch ChooseDispatch();
    VehicleRef PlaceVehicle(VehicleRef prefab, const Lane& lane);
    ObjectRef TakePilot(ObjectRef prefab, VehicleRef vehicle) const;
    void SeatDriver(VehicleRef vehicle, VehicleRef prefab);
    void ReleasePilotWith(VehicleRef vehicle, ObjectRef pilot);
    void StartTransformer(ObjectRef pilot, VehicleRef vehicle, bool police);
    void StartHelicopter(ObjectRef pilot, VehicleRef vehicle);
    void StartPoliceCar(ObjectRef pilot, VehicleRef vehicle);
    void StartCivilian(ObjectRef pilot, VehicleRef vehicle, const Lane& lane);

    bool awaked = false;
    SlowUpdateProc slowUpdateProc{[this] { SpawnTick(); }, kSpawnPeriod};
    PointsBySector sectorToRoadPoints;
    PointsBySector sectorToSidewalkPoints;
    engine::OrderedMap<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<engine::Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<engine::Ref<Enemy::BaseNPC>> spawnedNpcs;
    std::vector<VehicleRef> spawnedVehicle;
    /// The pilots of the police cars that `currentCopsVehicleCount` counts.
    std::vector<engine::Ref<Vehicle::Autopilot>> chasingCops;

    int currentVehicleCount = 0;
    int currentPedestrianCount = 0;
    int currentCopsVehicleCount = 0;
    int currentCopsHelicoptersCount = 0;
    int currentTransformersCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastCopsSpawnTime = 0;
    /// Counts down, but holds nothing back.
    float wildTransformerToSpawnTime = 0;
};

}  // namespace Game::Traffic
