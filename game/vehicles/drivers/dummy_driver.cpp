/*
 * Seats a pooled driver model in a vehicle and clears it away again. InitDriver takes the model
 * and a status object that hangs on its hips, and hooks the cleanup to the driver's own return to
 * the pool. A death only changes the pose and stops the vehicle; the model stays seated until an
 * exit or a return removes it. The vehicle must be stored before the status is taken, since the
 * seat's offsets are read from it.
 */
#include "game/vehicles/drivers/dummy_driver.hpp"

#include "game/city/statuses/driver_status.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/city/traffic/traffic_driver.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;

namespace Game::Vehicle {

using GlobalComponent::PoolManager;

DESCRIBE(DummyDriver) {
    FIELDS(DriverModel, DriverNPC, DriverVehStatusPrefab, getOutAnimationLength);
    STATE(DriverDead, DriverStatus, driverOnVehicle);
    GETTERS(HaveDriver, InitedStatusNPC);
    METHODS(InitDriver);
}

void DummyDriver::CopyTransformRecurse(Ref<Object> ideal, Ref<Object> model) {
    if (!ideal || !model) return;
    model->SetLocalPose(ideal->LocalPosition(), ideal->LocalRotation());
    model->SetLocalScale(ideal->LocalScale());
    // The walk follows the model's children. A child without a namesake finds null on the ideal
    // side and ends the descent there, so it and all below it keep their pose.
    for (const auto& child : model->ChildList()) CopyTransformRecurse(ideal->FindChild(child->Name()), child.get());
}

void DummyDriver::InitDriver(Ref<DrivableVehicle> vehicle) {
    if (!DriverModel) return;
    const auto pools = PoolManager::Instance();
    driverOnVehicle = true;
    localDrivableVehicle = vehicle;
    initedDriverModel = pools->GetFromPool(DriverModel, vehicle->Host().Position(), vehicle->Host().Rotation());
    initedDriverModel->SetParent(Host());

    // A status object left from an earlier call is used again instead of taking a second one.
    if (!driverStatusGO) TakeDriverStatus();
    DriverStatus = driverStatusGO->Find<Enemy::DriverStatus>();
    DriverStatus->Init(Host(), vehicle->DriverIsVulnerable());
    vehicle->SetDummyDriver(this);
    // Whoever returns this object to the pool sets off the same cleanup, even when the driver
    // never got out.
    pools->AddBeforeReturnEvent(this, {this, "leave", [this](Ref<Object>) { OnReturn(); }});

    DriverDead = false;
    CopyTransformRecurse(vehicle->VehicleSpecificPrefab->Skeleton, initedDriverModel);
}

void DummyDriver::TakeDriverStatus() {
    const auto pools = PoolManager::Instance();
    const VehicleSpecific& seat = *localDrivableVehicle->VehicleSpecificPrefab;
    driverStatusGO = pools->GetFromPool(DriverVehStatusPrefab);
    driverStatusGO->SetParent(initedDriverModel->FindChild("metarig/hips"), Keep::Local);
    driverStatusGO->SetLocalPose(seat.DriverStatusPosition, FromEuler(seat.DriverStatusRotation));
    // If the status goes back by another way, the pointer is cleared too, and the next InitDriver
    // takes a fresh one instead of using an object that lies in the pool.
    pools->AddBeforeReturnEvent(driverStatusGO, {this, "forget", [this](Ref<Object>) { driverStatusGO = nullptr; }});
}

void DummyDriver::DeInitDriver() {
    ReturnModel();
    initedStatusNpc = nullptr;
}

// The status hangs on the model's hips, and would lie in the pool with it.
void DummyDriver::ReturnModel() {
    PoolManager::Instance()->ReturnToPool(driverStatusGO);
    // The pointer is cleared before the model is returned, so HaveDriver is already false while
    // that runs. ClimbOut calls this ahead of DeInitDriver, which then passes null here.
    PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, nullptr));
}

void DummyDriver::OnReturn() {
    // An exit under way still needs this driver's state, so it is ended before that state is
    // cleared.
    CancelExit();
    DeInitDriver();
    // Listeners are dropped without being called, so they don't carry over to the next use of this
    // pooled driver.
    DummyExitEvent.Clear();
}

void DummyDriver::DeInitTrafficDriver() {
    PoolManager::Instance()->ReturnToPool(localDrivableVehicle->FindInChildren<Traffic::TrafficDriver>());
}

void DummyDriver::DriverDie() {
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead, initedDriverModel);
    // The driver still counts as being on the vehicle, so a corpse can be pulled or thrown out
    // later.
    DriverDead = true;
    DeInitTrafficDriver();
    if (const auto autopilot = localDrivableVehicle->FindInChildren<Autopilot>()) autopilot->DropPassangers();
    localDrivableVehicle->StopVehicle();
}

}  // namespace Game::Vehicle
