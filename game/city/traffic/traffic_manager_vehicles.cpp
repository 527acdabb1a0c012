/*
 * Carries out one spawn attempt for city traffic, from choosing what comes to setting its pilot
 * going. SpawnVehicleAtPoint picks a vehicle and pilot prefab, finds a free lane, takes both
 * objects from the pool and hands them to the Start method of their kind. What the Start methods
 * count up is counted down again mostly by events that run before an object goes back to the pool,
 * so each new counter needs such an event. The star count, the police limit and the transformer
 * count are kept between attempts, and ChooseDispatch depends on the order in which they are read
 * and refreshed.
 */
#include "engine/physics/body.hpp"
#include "game/character/transformation/car_transformer.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/police/helicopter_police.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/city/traffic/traffic_driver.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Traffic {

using GlobalComponent::PoolManager;
using Vehicle::Autopilot;

namespace {

/// The stars that bring out the helicopter and the wild transformers.
constexpr int kTopStars = 5;
/// Above this player level, the additional police cars come.
constexpr int kExperiencedLevel = 12;

/// Has `action` run when the object next goes back to its pool.
void BeforeReturn(TrafficManager* owner, GlobalComponent::ObjectOrComponent object, Tag tag,
                  std::function<void()> action) {
    // The event passes the returned object, but the action ignores it and works with what it
    // captured.
    PoolManager::Instance()->AddBeforeReturnEvent(object, {owner, tag, [action](Ref<Object>) { action(); }});
}

// The parent tells whether the part still belongs to the vehicle. A driver who has climbed out has
// another parent and stays in the world when the vehicle is returned.
void ReturnIfAboard(Ref<Object> part, Ref<Vehicle::DrivableVehicle> vehicle) {
    if (part && part->Parent().Get() == &vehicle->Host()) PoolManager::Instance()->ReturnToPool(part);
}

}  // namespace

bool TrafficManager::SpawnVehicleAtPoint(Point point) {
    if (point->links.empty()) return false;
    // Choosing comes before the lane search because the length of the chosen prefab decides which
    // lanes have room. A failed search costs nothing from the pool and raises no vehicle count,
    // though the stars and the police limit are already refreshed.
    const Dispatch dispatch = ChooseDispatch();
    const float length = dispatch.vehicle->VehicleSpecificPrefab->MaxLength;
    const auto lane = FindFreeLane(*m_RoadMapCars, &TrafficManager::CalcTargetPoint, point, length);
    if (!lane) return false;

    const VehicleRef vehicle = PlaceVehicle(dispatch.vehicle, *lane);
    const ObjectRef pilot = TakePilot(dispatch.pilot, vehicle);
    // A transformer drives without a dummy driver, so StartTransformer sets the faction that
    // SeatDriver would otherwise copy from the driver.
    if (dispatch.kind != PilotKind::Transformer) SeatDriver(vehicle, dispatch.vehicle);
    ReleasePilotWith(vehicle, pilot);
    switch (dispatch.kind) {
        case PilotKind::Transformer: StartTransformer(pilot, vehicle, dispatch.copsWanted); break;
        case PilotKind::Helicopter: StartHelicopter(pilot, vehicle); break;
        case PilotKind::Police: StartPoliceCar(pilot, vehicle); break;
        case PilotKind::Civilian: StartCivilian(pilot, vehicle, *lane); break;
    }
    return true;
}

// A car left standing once its officer is dead, gone or calm again, or one that can drive no more, is out of the chase,
// and the next one may come.
void TrafficManager::ReleaseCopsOutOfTheChase() {
    // Entries and count drop together: with four cars counted, one null entry and one pilot no
    // longer chasing leave two. A pilot removed here is no longer found by the event in
    // StartPoliceCar, so it is not subtracted twice.
    currentCopsVehicleCount -= static_cast<int>(
        std::erase_if(chasingCops, [](const Ref<Autopilot>& pilot) { return !pilot || !pilot->StillChasing(); }));
    currentCopsVehicleCount = std::max(0, currentCopsVehicleCount);
}

// Refreshes currStarsCount and maxCopsVehicle whatever the answer is, and ChooseDispatch and
// StartPoliceCar read them afterwards.
bool TrafficManager::CheckCopsSpawn() {
    const auto factions = FactionsManager::Instance();
    currStarsCount = factions->CurrentStarsCount();
    // The comparison is strict: with three stars and AdditionalCops at 2, level 12 allows three
    // cars and level 13 allows five.
    maxCopsVehicle = currStarsCount + (Character::PlayerInfoManager::Level() > kExperiencedLevel ? AdditionalCops : 0);
    const bool wanted = factions->GetPlayerRelationsValue(Faction::Police) <= -PlayerRelations::OneStarWeight;
    // The cooldown runs from the moment the limit was last reached, not from the last car, so
    // below the limit cars may follow one another without a wait. Transformers that fill their
    // quota hold back police cars too.
    return wanted && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown && currentCopsVehicleCount < maxCopsVehicle &&
           currentTransformersCount < TransformersMaxCount();
}

TrafficManager::Dispatch TrafficManager::ChooseDispatch() {
    // By the stars of the attempt before this one.
    const bool wildWanted = currentTransformersCount < TransformersMaxCount() && currStarsCount >= kTopStars;
    // This call overwrites currStarsCount, so it must stay between the two readings. When the
    // stars rise from four to five, wildWanted still sees four and the helicopter test sees five:
    // the helicopter can come on this attempt, a wild transformer on the next at the earliest.
    const bool copsWanted = CheckCopsSpawn();
    const bool helicopterWanted = currStarsCount >= kTopStars && currentCopsHelicoptersCount == 0;
    // Both checks above have already read the count, so for them the zero takes effect on the next
    // attempt.
    if (currStarsCount == 0) currentTransformersCount = 0;

    // The order sets the priority: transformer, then helicopter, then the spawn lists. An empty
    // prefab list passes the choice on to the next kind.
    if (wildWanted && !TransformerVehiclesPrefab.empty())
        return {PilotKind::Transformer, Random().Pick(TransformerVehiclesPrefab), TransformerAutopilotPrefab,
                copsWanted};
    if (helicopterWanted && !CopHelicoptersPrefab.empty())
        return {PilotKind::Helicopter, Random().Pick(CopHelicoptersPrefab), HelicopterAutopilotPrefab, copsWanted};

    const Ref<SpawnVehicleList> list =
        copsWanted ? m_CopsSpawnList.GetListByStar(currStarsCount) : m_CitizenSpawnVehicles;
    PilotKind kind = PilotKind::Civilian;
    // The pilot prefab decides the kind, so a police list can also send a transformer. It comes
    // with copsWanted true and therefore joins the police faction.
    if (copsWanted)
        kind =
            list->m_AutoPilotPrefab->Find<Vehicle::TransformerAutopilot>() ? PilotKind::Transformer : PilotKind::Police;
    return {kind, list->m_VehicleList->GetRandomVehicle(), list->m_AutoPilotPrefab, copsWanted};
}

Ref<Vehicle::DrivableVehicle> TrafficManager::PlaceVehicle(VehicleRef prefab, const Lane& lane) {
    const VehicleRef vehicle = PoolManager::Instance()->GetFromPool(prefab, lane.start, Facing(lane.end - lane.start));
    vehicle->Host().SetParent(Host());
    spawnedVehicle.push_back(vehicle);
    // The event undoes the listing above by whatever path the vehicle goes back.
    BeforeReturn(this, vehicle, "unlist", [this, vehicle] {
        RemoveFirst(spawnedVehicle, vehicle);
        --currentVehicleCount;
    });
    return vehicle;
}

Ref<Object> TrafficManager::TakePilot(ObjectRef prefab, VehicleRef vehicle) const {
    const Object& seat = *vehicle->VehiclePoints.TrafficDriverPosition;
    const ObjectRef pilot = PoolManager::Instance()->GetFromPool(prefab, seat.Position(), seat.Rotation());
    // ReturnIfAboard later compares this parent with the vehicle, so a pilot without it would not
    // go back along with the car.
    pilot->SetParent(vehicle->Host());
    return pilot;
}

void TrafficManager::SeatDriver(VehicleRef vehicle, VehicleRef prefab) {
    Object& body = vehicle->Host();
    const auto driver = PoolManager::Instance()->GetFromPool(VehicleDriversWeight->GetVehicleDriver(prefab),
                                                             body.Position(), body.Rotation());
    // Two events share the work: this one cleans up the driver by whatever path he returns, while
    // the one on the vehicle sends him back only if he is still aboard.
    BeforeReturn(this, driver, "deinit", [driver] { driver->DeInitDriver(); });
    driver->Host().SetParent(body);
    BeforeReturn(this, vehicle, "driver", [driver, vehicle] { ReturnIfAboard(driver->Host(), vehicle); });
    driver->InitDriver(vehicle);
    vehicle->GetVehicleStatus()->Faction = driver->DriverStatus->Faction;
}

void TrafficManager::ReleasePilotWith(VehicleRef vehicle, ObjectRef pilot) {
    BeforeReturn(this, vehicle, "pilot", [vehicle, pilot] {
        // Pooled vehicles are used again, so an empty one drops its faction here instead of
        // carrying it into its next use.
        if (!vehicle->CurrentDriver) vehicle->GetVehicleStatus()->Faction = Faction::NoneFaction;
        ReturnIfAboard(pilot, vehicle);
    });
}

void TrafficManager::StartTransformer(ObjectRef pilot, VehicleRef vehicle, bool police) {
    const ObjectRef robot = vehicle->Find<Character::CarTransformer>()->NPCRobotPrefab;
    // The car gets the maximum health of the robot it turns into: a robot with 500 gives
    // Setup(500, 500).
    const float health = robot->Find<Enemy::HumanoidStatusNPC>()->Health->Max;
    const auto status = vehicle->GetVehicleStatus();
    status->Health->Setup(health, health);
    status->Faction = police ? Faction::Police : Faction::Big_car_robots;

    const auto autopilot = pilot->Find<Autopilot>();
    ++currentTransformersCount;
    // The car holds its slot until it goes back to its pool. When it unfolds, the robot takes the slot over; when it
    // blows up, the wreck frees it (and the car is still dead while its pilot goes back with it). A car that goes back
    // whole, left behind outside the active sectors or sent home, frees it here, or no transformer nor police car
    // would come again while the stars last.
    BeforeReturn(this, pilot, "deinit", [this, autopilot, status] {
        if (!autopilot->DriverExit && !status->IsDead()) FreeTransformerVehicleSlot();
        autopilot->DeInit();
    });
    autopilot->InitChase(vehicle->MainRigidbody());
}

void TrafficManager::StartHelicopter(ObjectRef pilot, VehicleRef vehicle) {
    const auto helicopter = pilot->Find<HelicopterPolice>();
    ++currentCopsHelicoptersCount;
    BeforeReturn(this, pilot, "deinit", [this, helicopter] {
        // ChooseDispatch sends a helicopter only while this count is zero, so a missed decrement
        // would keep every later one away.
        --currentCopsHelicoptersCount;
        helicopter->DeInit();
    });
    helicopter->Init(vehicle->MainRigidbody());
    // Replaces the faction that SeatDriver copied from the driver.
    vehicle->GetVehicleStatus()->Faction = Faction::Police;
    // The helicopter is placed on a road lane like any car and then lifted.
    vehicle->Host().Move(kUp * HelicopterSpawnAltitude);
}

void TrafficManager::StartPoliceCar(ObjectRef pilot, VehicleRef vehicle) {
    const auto autopilot = pilot->Find<Autopilot>();
    // The count and chasingCops grow together here and must shrink together, either in
    // ReleaseCopsOutOfTheChase or in the event below.
    ++currentCopsVehicleCount;
    chasingCops.push_back(autopilot);
    BeforeReturn(this, pilot, "deinit", [this, autopilot] {
        if (autopilot->DriverExit && !autopilot->DriverWasKilled) autopilot->ChangeDropedCopKillEvent();
        // Only a pilot still in the list lowers the count; one already released from the chase
        // leaves it alone.
        if (std::erase(chasingCops, autopilot) > 0) currentCopsVehicleCount = std::max(0, currentCopsVehicleCount - 1);
        autopilot->DeInit();
    });
    autopilot->InitChase(vehicle->MainRigidbody());
    // Starts the cooldown that CheckCopsSpawn tests. With a limit of three, the first two cars
    // leave the clock alone and the third sets it.
    if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
}

void TrafficManager::StartCivilian(ObjectRef pilot, VehicleRef vehicle, const Lane& lane) {
    const auto driver = pilot->Find<TrafficDriver>();
    BeforeReturn(this, pilot, "deinit", [driver] { driver->DeInit(); });
    driver->Init(m_RoadMapCars, vehicle->MainRigidbody(), vehicle->VehiclePoints.TrafficDriverPosition, lane.from,
                 lane.to, lane.line);
}

}  // namespace Game::Traffic
