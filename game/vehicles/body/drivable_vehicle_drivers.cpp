#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/city/traffic/traffic_driver.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using GlobalComponent::PoolManager;
using GlobalComponent::Qwest::GameEventManager;

/// Whether nothing reaches into the upper part of the player's capsule.
bool PlayersHeadIsFree(LayerMask blockedLayerMask) {
    constexpr float kCheckedShare = 0.8f;
    const auto player = Character::PlayerInteractionsManager::CurrentPlayer();
    const auto capsule = player->collider.As<CapsuleCollider>();
    const Vec3 up = player->Host().Up();
    const Vec3 top = player->Host().Position() + capsule->Center() + up * (capsule->Height() / 2);
    return !Physics::CastRay({top, -up}, capsule->Height() * kCheckedShare, blockedLayerMask);
}

}  // namespace

bool DrivableVehicle::IsAbleToEnter() const { return MainRigidbody()->Speed() < MaxSpeedToEnter && !isTransformer; }

bool DrivableVehicle::PointOnTheLeft(Vec3 pointPosition) const {
    return Dot(pointPosition - Host().Position(), Host().Right()) > 0;
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    return VehiclePoints.EnterFromPositions.at(toLeft ? 1 : 0)->Position();
}

Vec3 DrivableVehicle::ExitRayOrigin() const {
    return Host().Position() + Host().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<Object> /*driver*/, Vec3& offset,
                                          bool horizontalCheckOnly) const {
    const Vec3 right = Host().Right();
    const auto isFree = [&](Vec3 side, float distance) {
        return !Physics::CastRay({ExitRayOrigin(), side}, distance, blockedLayerMask);
    };
    if (isFree(-right, ExitLeftMinDistance) && (horizontalCheckOnly || PlayersHeadIsFree(blockedLayerMask))) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    offset = isFree(right, ExitRightMinDistance) ? right * ExitRightMinDistance : kUp * ExitUpMinDistance;
    return true;
}

void DrivableVehicle::Drive(Ref<Character::Player> driver) {
    if (!VehicleControllerPrefab || controller) return;
    CutGetOutShort();
    ChangeSubstrate(false);
    if (!vehStatus) GetVehicleStatus()->Initialization(true, true);
    vehStatus->SetCameraIgnoreCollision();
    if (driver) vehStatus->Faction = driver->Faction;
    MainRigidbody()->SetVelocity(kZero);

    const auto pools = PoolManager::Instance();
    controller = pools->GetFromPool<VehicleController>(VehicleControllerPrefab);
    pools->AddBeforeReturnEvent(controller, {this, "show model", [this](Ref<Object>) { ShowSimpleModel(true); }});
    Mount(controller->Host(), Host());
    controller->Init(*this);
    ShowSimpleModel(false);

    pools->ReturnToPool(FindInChildren<Traffic::TrafficDriver>());
    GameEventManager::Instance()->Event().GetIntoVehicleEvent(this);
    AnimateGetInOut = true;
}

// The driver is gone before the controller lets go, so that nothing its de-initialisation or the quest hub hears
// still takes him for the one at the wheel.
void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (controller) {
        oldController = controller;
        controller->DeInit([this] {
            ChangeSubstrate(true);
            ReleaseOldController();
        });
        controller = nullptr;
    }
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    GetVehicleStatus()->Faction = Faction::NoneFaction;
}

void DrivableVehicle::ReleaseOldController() {
    PoolManager::Instance()->ReturnToPool(std::exchange(oldController, nullptr));
    GameEventManager::Instance()->Event().GetOutVehicleEvent(this);
}

// A door that is still closing must not act on the body's next drive or next life.
void DrivableVehicle::CutGetOutShort() {
    if (!oldController) return;
    oldController->Abandon();
    ReleaseOldController();
}

void DrivableVehicle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;

    const auto pools = PoolManager::Instance();
    pools->AddBeforeReturnEvent(driver, {this, "driver gone", [this](Ref<Object>) {
                                             DummyDriver = nullptr;
                                             if (!IsPlayersLastVehicle()) ResetDriver();
                                         }});
    pools->AddBeforeReturnEvent(CurrentDriver, {this, "status gone", [this, status = CurrentDriver](Ref<Object>) {
                                                    if (CurrentDriver == status) CurrentDriver = nullptr;
                                                }});
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    GetVehicleStatus()->Faction = Faction::NoneFaction;
}

}  // namespace Game::Vehicle
