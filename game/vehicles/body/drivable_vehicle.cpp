/*
 * Runs the life of a vehicle body: finding its parts, preparing health and paint, watching the
 * water, clearing it away when it is far off, and handing its controller back. OnCreate records
 * how the template was set up, and DeInit puts the wheels and substrate back to that state. The
 * water depth is read on each live physics step, but a routine compares it with the body only
 * twice a second, so DeepInWater can lag behind by about half a second.
 */
#include "game/vehicles/body/drivable_vehicle.hpp"

#include "engine/navigation/navigation.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/character/transformation/car_transformer.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/city/traffic/traffic_driver.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/parts/vehicle_source.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using GlobalComponent::PoolManager;
using GlobalComponent::Qwest::GameEventManager;

constexpr float BrakeTorqueOnStart = 10;
constexpr float kWaterCheckSeconds = 0.5f;
/// The hit timer runs down this much faster than the clock.
constexpr float kHitTimerRate = 2;

/// The only part, or else the last whose material is called "Body..."; -1 without one.
int PaintedPart(const MeshDrawer& renderer) {
    const auto materials = renderer.SharedMaterials();
    if (materials.size() == 1) return 0;
    // With Glass, BodyA, BodyB and Tyre the search starts at 3 and stops at 2. Empty slots are
    // passed over, and a drawer without materials starts at -1 and returns it.
    int part = Count(materials) - 1;
    while (part >= 0 && !(materials[part] && materials[part]->Name().starts_with("Body"))) --part;
    return part;
}

}  // namespace

DESCRIBE(VehiclePointsContainer) {
    FIELDS(CenterOfMass, DriverPosition, TrafficDriverPosition, EnterFromPositions, JumpOutPosition);
}

DESCRIBE(DrivableVehicle) {
    FIELDS(VehicleSubstrateColider, Wheels, VehicleControllerPrefab, VehicleSpecificPrefab, SoundsPrefab, SimpleModel,
           BodyRenderers, BodyMaterials, Tuning);
    FIELDS(Acceleration, MaxSpeed, DamagePerSpeed, SpeedForImpact, DamagingFromCollision, VehiclePoints, WaterSensor,
           MaxAcceptableWaterHigh, ToSitPositionLerpTic, CameraTarget);
    FIELDS(ExitRightMinDistance, ExitLeftMinDistance, ExitUpMinDistance, DebugLog);
    STATE(OnGround, AnimateGetInOut, DeepInWater, CurrentDriver, DummyDriver, controller, bodyMaterialIndex);
    GETTERS(Speed, MainRigidbody);
    METHODS(GetVehicleType, GetVehicleStatus, IsAbleToEnter);
}

void DrivableVehicle::OnCreate() {
    AnimateGetInOut = true;
    vehicleSource = FindInChildren<VehicleSource>();
    boxSource = vehicleSource->SourceCollider();
    vehicleSource->SetRootVehicle(this);
    isTransformer = bool(Find<Character::CarTransformer>());
    // Remembered because ChangeSubstrate flips both while the vehicle is in use; DeInit restores
    // them from here.
    if (Wheels) wheelsActiveInTemplate = Wheels->Active();
    if (VehicleSubstrateColider) substrateActiveInTemplate = VehicleSubstrateColider->Active();
}

void DrivableVehicle::OnEnable() {
    StopVehicle();
    Start(CheckingIsOnWater());
}

void DrivableVehicle::Init() {
    InitStatus(true);
    InitBody();
}

void DrivableVehicle::InitStatus(bool refillHealth) {
    if (!VehicleControllerPrefab) throw Error("{0} DrivableVehicle is missing VehicleControllerPrefab", Host().Name());
    GetVehicleStatus()->Initialization(refillHealth, true);
}

void DrivableVehicle::InitBody() {
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    if (!WaterSensor) WaterSensor = FindInChildren<Character::WaterSensor>();
    if (WaterSensor) WaterSensor->Init();
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    // The field is cleared before Abandon runs, so the body already counts as undriven. Abandon
    // comes before the pool, which would otherwise take back a controller still tied to this body.
    if (const auto attached = std::exchange(controller, nullptr)) {
        attached->Abandon();
        PoolManager::Instance()->ReturnToPool(attached);
    }
    CutGetOutShort();
    if (Wheels) Wheels->SetActive(wheelsActiveInTemplate);
    if (VehicleSubstrateColider) VehicleSubstrateColider->SetActive(substrateActiveInTemplate);
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

Ref<Body> DrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) mainRigidbody = Find<Body>();
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() const {
    // Looked up once and then kept; the search also finds a status object that is switched off.
    if (!vehStatus) vehStatus = FindInChildren<VehicleStatus>(Inactive::Include);
    return vehStatus;
}

bool DrivableVehicle::DriverIsVulnerable() const { return !GetVehicleStatus()->IsArmored; }

bool DrivableVehicle::IsPlayersLastVehicle() const {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    return interactions && interactions->LastDrivableVehicle.Get() == this;
}

float DrivableVehicle::Speed() const {
    // Only the part of the velocity along the nose counts: 10 metres a second straight ahead is
    // 36, the same sideways is 0.
    return Dot(MainRigidbody()->Velocity(), Host().Forward()) * kKmhPerMetreASecond;
}

void DrivableVehicle::OnStep() {
    // Runs ahead of the Live check, so a vehicle that is not live can still be cleared away.
    verySlowUpdateProc.ProceedOnFixedUpdate();
    if (!Live()) return;
    // From 1 it passes 0 after half a second and stops falling just past -1, after about a second.
    if (hitTimer > -1) hitTimer -= kHitTimerRate * Time::Step();
    if (WaterSensor) waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    if (DeepInWater && CurrentDriver && WaterSensor->InWater()) {
        CurrentDriver->Drowning(waterDepth, 1);
        GameEventManager::Instance()->Event().VehicleDrawingEvent(this);
    }
    DrowningDummyDriver();
    CheckLocationOnGround();
}

Routine DrivableVehicle::CheckingIsOnWater() {
    for (;;) {
        // With an upright body at height 3 the checked point is 3.8, so water at 4 makes it deep.
        // Without a sensor waterDepth keeps its -1000, which counts as dry.
        DeepInWater = (Host().Position() + Host().Up() * MaxAcceptableWaterHigh).y < waterDepth;
        co_await Seconds(kWaterCheckSeconds);
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver) return;
    DummyDriver->DropRagdoll(nullptr, kZero, false, true, waterDepth);
    ResetDriver();
}

void DrivableVehicle::VerySlowUpdate() {
    // Outside the active sectors a vehicle goes unless it has a controller, holds the player, even
    // a switched-off one, or has a traffic driver. The pool is tried last, because that call
    // already takes the vehicle away; only when it fails is the object destroyed.
    if (GlobalComponent::SectorManager::Instance()->IsInActiveSector(Host().Position())) return;
    if (controller || FindInChildren<Character::Player>(Inactive::Include)) return;
    if (FindInChildren<Traffic::TrafficDriver>() || PoolManager::Instance()->ReturnToPool(this)) return;
    if (*Managers::GameManager::ShowDebugs) Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Host().Destroy();
}

void DrivableVehicle::StopVehicle() { SetBrakeTorque(FindAllInChildren<Wheel>(), BrakeTorqueOnStart); }

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    // With either part missing nothing changes, so the body does not lose the only thing it stands
    // on.
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<Object> newCenterOfMass) {
    if (!MainRigidbody() || !newCenterOfMass) return;
    // A local position leaves out the body's own scale, so it is multiplied in: 0.5 up on a body
    // scaled by 2 gives 1.
    MainRigidbody()->SetCenterOfMass(newCenterOfMass->LocalPosition() * Host().LocalScale());
}

bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    obstacle = Host().Add<PathObstacle>([this](PathObstacle& added) {
        added.Size = boxSource->Size();
        added.Center = boxSource->Center();
    });
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    // The reference is cleared along with the obstacle, so AddObstacle can add one again.
    if (obstacle) std::exchange(obstacle, nullptr)->Remove();
}

Ref<Material> DrivableVehicle::GetBodyMaterial() {
    // DeInit leaves the index alone, so a reused vehicle keeps its colour. An empty BodyMaterials
    // would make at throw, which is why ChangeBodyColor checks for that first.
    if (bodyMaterialIndex < 0) bodyMaterialIndex = Random().Between(0, Count(BodyMaterials));
    return BodyMaterials.at(bodyMaterialIndex);
}

void DrivableVehicle::ChangeBodyColor(const std::vector<Ref<MeshDrawer>>& renderers) {
    if (!Tuning || BodyMaterials.empty()) return;
    for (const auto& renderer : renderers) {
        if (const int part = PaintedPart(*renderer); part >= 0) renderer->SetMaterial(GetBodyMaterial(), part);
    }
}

void DrivableVehicle::ShowSimpleModel(bool shown) {
    if (SimpleModel) SimpleModel->SetActive(shown);
}

}  // namespace Game::Vehicle
