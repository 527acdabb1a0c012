/*
 * Replaces the seated model with a real NPC, by one of two routes. GetOut is a routine that places
 * a weightless NPC at an exit point, waits for the animation and then sets it free; DropRagdoll
 * does the swap in one go and throws the body. Both finish in LeaveVehicle, which returns the
 * model and this driver to their pools. While the routine is under way leavingNpc is set, and the
 * hooks on the NPC and the vehicle rely on it to end an exit early.
 */
#include "engine/physics/physics.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

using Enemy::BaseNPC;
using GlobalComponent::PoolManager;
using Traffic::TrafficManager;

/// Seconds.
constexpr float CorpseFallAnimationLength = 1.7f;
/// Newtons, for one step.
constexpr float DropForce = 20000;
/// How far below the surface the root of a floating body is.
constexpr float kFloatingDepth = 1.6f;
/// Among the vehicle's entry points.
constexpr int kCalmExitPoint = 0;
constexpr int kForcedExitPoint = 2;
constexpr int kCorpseExitPoint = 4;

/// While it is not solid it rides along with the vehicle and pushes nothing.
void SetSolid(BaseNPC& npc, bool solid) {
    for (const auto& collider : npc.SpecificNpcLinks->ModelColliders) collider->SetIsTrigger(!solid);
    npc.NPCRigidbody->Kinematic = !solid;
}

void ThrowAsRagdoll(Enemy::HumanoidStatusNPC& status, bool canWakeUp, Vec3 direction) {
    // The push needs the ragdoll's hips, so it is skipped when the replacement does not take
    // place.
    if (status.ReplaceOnRagdoll(canWakeUp)) status.GetRagdollHips()->Find<Body>()->AddForce(direction * DropForce);
}

}  // namespace

Ref<BaseNPC> DummyDriver::TakeNpc() {
    const auto pools = PoolManager::Instance();
    const auto npc =
        pools->GetFromPool<BaseNPC>(DriverNPC, initedDriverModel->Position(), initedDriverModel->Rotation());
    // Wounds from the seat carry over: a driver shot down to 30 health gets out with 30. Without a
    // status object the NPC keeps the health it came with.
    if (driverStatusGO) npc->StatusNpc->Health->Current = DriverStatus->Health->Current;
    const auto traffic = Service<TrafficManager>::Registered();
    // A slot and the hook that frees it are taken together, so the count stays balanced. A corpse
    // takes neither. The hook looks the manager up again, because it may be gone by the time the
    // NPC returns.
    if (!DriverDead && traffic) {
        traffic->TakePedestrianSlot(npc);
        pools->AddBeforeReturnEvent(npc, {npc, "driver's slot", [](Ref<Object>) {
                                              if (const auto city = Service<TrafficManager>::Registered()) {
                                                  city->FreePedestrianSlot();
                                              }
                                          }});
    }
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    // BeginExit clears driverOnVehicle, so a request during an exit that has begun is ignored.
    if (initedDriverModel && driverOnVehicle) exitRoutine = Start(GetOut(force, disturber, isReplaceOnRagdoll));
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    BeginExit(force);
    // Until the frame ends the NPC and the model exist together; ClimbOut then removes the model.
    co_await EndOfFrame();
    // ClimbOut does its work at once, and only the time that it gives back is waited for.
    co_await Seconds(ClimbOut(force));

    const auto npc = ReleaseNpc();
    Land(*npc, isReplaceOnRagdoll);
    if (disturber) {
        initedStatusNpc->OnStatusAlarm(disturber);
        if (const auto mind = npc->SmartController()) mind->AddPersonalTarget(disturber);
        // Only pulling the driver out is a crime; a calm exit with the player as disturber is not.
        if (force && disturber->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
    }
    LeaveVehicle();
}

void DummyDriver::BeginExit(bool force) {
    driverOnVehicle = false;
    // With nobody else at the wheel, the vehicle stops belonging to the driver's faction.
    if (!localDrivableVehicle->CurrentDriver) localDrivableVehicle->GetVehicleStatus()->Faction = Faction::NoneFaction;

    leavingNpc = TakeNpc();
    initedStatusNpc = leavingNpc->StatusNpc.As<Enemy::HumanoidStatusNPC>();
    leavingMind = leavingNpc->BecomeSmart();
    leavingMind->InitBackToDummyLogic();
    // Reset now and again on return, so the sensor carries no water contact from one use of the
    // pooled NPC to the next.
    if (const auto sensor = leavingNpc->WaterSensor) {
        sensor->Reset();
        PoolManager::Instance()->AddBeforeReturnEvent(leavingNpc,
                                                      {sensor, "dry", [sensor](Ref<Object>) { sensor->Reset(); }});
    }
    // The exit can be cut short from two sides: the NPC may go back to its pool, or the vehicle
    // may.
    PoolManager::Instance()->AddBeforeReturnEvent(leavingNpc, {this, &DummyDriver::OnNpcReturn});
    PoolManager::Instance()->AddBeforeReturnEvent(localDrivableVehicle,
                                                  {this, "cancel exit", [this](Ref<Object> vehicle) {
                                                       // This driver is pooled as well and may sit in
                                                       // another vehicle by the time this one returns. The
                                                       // check leaves an exit from that other vehicle
                                                       // alone.
                                                       if (Host().IsUnder(*vehicle)) CancelExit();
                                                   }});

    // As a sibling of the driver, the NPC moves along with the vehicle while it climbs out.
    leavingNpc->Host().SetParent(Host().Parent());
    SetSolid(*leavingNpc, false);
    leavingMind->AnimationController->StartInCar(localDrivableVehicle->GetVehicleType(), force, DriverDead);
}

float DummyDriver::ClimbOut(bool force) {
    leavingMind->WeaponController->HideWeapon();
    leavingMind->Host().SetActive(false);
    // Force outranks death: a forced exit uses point 2 even for a corpse, an unforced corpse falls
    // from point 4, and a living driver leaves calmly by point 0. The vehicle's list must reach
    // that far.
    const int point = force ? kForcedExitPoint : DriverDead ? kCorpseExitPoint : kCalmExitPoint;
    const Object& exit = *localDrivableVehicle->VehiclePoints.EnterFromPositions.at(point);
    leavingNpc->Host().SetPose(exit.Position(), exit.Rotation());
    ReturnModel();
    // Here death outranks force, so a corpse takes 1.7 seconds either way. A living driver takes
    // the vehicle's own time when forced, and 2.8 seconds by default when not.
    if (DriverDead) return CorpseFallAnimationLength;
    return force ? localDrivableVehicle->VehicleSpecificPrefab->forceGetOutAnimationLength : getOutAnimationLength;
}

Ref<BaseNPC> DummyDriver::ReleaseNpc() {
    // Cleared before anything else, so that when CancelExit returns this NPC to the pool,
    // OnNpcReturn finds no exit under way and does nothing.
    const auto npc = std::exchange(leavingNpc, nullptr);
    // From here on the steps undo what ClimbOut and BeginExit did: weapon, mind, solidity and
    // parent.
    leavingMind->WeaponController->ShowWeapon();
    leavingMind->Host().SetActive(true);
    SetSolid(*npc, true);
    npc->Host().SetParent({});
    return npc;
}

void DummyDriver::Land(BaseNPC& npc, bool isReplaceOnRagdoll) {
    // A corpse becomes a ragdoll that cannot wake up, and gets no pedestrian behaviour.
    if (DriverDead) return void(initedStatusNpc->ReplaceOnRagdoll(false));
    npc.QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    leavingMind->InitBackToDummyLogic();
    if (isReplaceOnRagdoll) {
        // He is thrown backwards, against the direction in which the driver's seat faces.
        ThrowAsRagdoll(*initedStatusNpc, true, -Host().Forward());
    } else {
        // Only the heading is kept, so that he stands upright after leaving a tilted vehicle: (12,
        // 90, 5) becomes (0, 90, 0).
        npc.Host().SetEuler({0, npc.Host().Euler().y, 0});
    }
}

// He was killed, or left behind by the sectors, half way out.
void DummyDriver::OnNpcReturn(Ref<Object> npc) {
    // The hook may also run after a finished exit, when leavingNpc is null or already another NPC;
    // then there is nothing to end.
    if (!leavingNpc || npc.Get() != &leavingNpc->Host()) return;
    exitRoutine.Stop();
    // The NPC is on its way to the pool already, so it is only released here and not returned once
    // more.
    ReleaseNpc();
    LeaveVehicle();
}

void DummyDriver::CancelExit() {
    // The routine has to stop first, or it would wake up later and use an NPC that is gone.
    exitRoutine.Stop();
    if (leavingNpc) PoolManager::Instance()->ReturnToPool(ReleaseNpc());
}

void DummyDriver::LeaveVehicle() {
    // The event is emptied before it is raised, so each listener hears it once, even if a handler
    // leads back here.
    std::exchange(DummyExitEvent, {})();
    if (!localDrivableVehicle->controller) localDrivableVehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    // This comes last because it runs OnReturn, which repeats the cleanup and finds the model and
    // the leaving NPC already gone.
    PoolManager::Instance()->ReturnToPool(this);
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!initedDriverModel || !driverOnVehicle) return;
    const auto npc = TakeNpc();
    const auto status = npc->StatusNpc.As<Enemy::HumanoidStatusNPC>();
    // The NPC takes the seated pose first, so the ragdoll starts from the seat. The copy also
    // moves the root by the skeleton's own offset, which the next line takes out again.
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->Skeleton, npc->RootModel);
    npc->RootModel->SetLocalPosition(kZero);
    npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    // This must come before LeaveVehicle, since it may report DriverStatus, which is given up
    // there.
    if (disturber) TurnAgainst(*npc, disturber, canWakeUp);

    status->IsInWater = isOnWater;
    // With the surface at 10, the body's root floats at 8.4.
    status->LastWaterHeight = waterHight - kFloatingDepth;
    ThrowAsRagdoll(*status, canWakeUp, direction);
    LeaveVehicle();
}

void DummyDriver::TurnAgainst(BaseNPC& npc, Ref<HitEntity> disturber, bool survives) {
    const auto mind = npc.BecomeSmart();
    npc.StatusNpc->OnStatusAlarm(disturber);
    mind->AddPersonalTarget(disturber);
    mind->InitBackToDummyLogic();
    if (disturber->Faction != Faction::Player) return;
    const auto factions = FactionsManager::Instance();
    // A victim who can wake up counts as attacked by the player; one who cannot counts as a crime.
    survives ? factions->PlayerAttackHuman(DriverStatus) : factions->CommitedACrime();
}

}  // namespace Game::Vehicle
