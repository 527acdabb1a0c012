/*
 * Takes the hero to a vehicle, into it and out again. WalkToVehicle steers to the door until the
 * hero arrives, gives up or runs out of time, and then hands over to PlayerInteractionsManager.
 * GetInOutVehicle switches the hero's own components and passes on to GetIn or GetOut, which
 * either play an animation or place the hero at once. JumpOutFromVehicle is a separate way out
 * that runs over several steps. While seated, the hero is represented in the vehicle by a pooled
 * driver status, which goes back to the pool on leaving.
 */
#include "engine/animation/animator.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Character {
namespace {

/// After this many seconds of walking the hero is simply put in, but the count waits for a vehicle faster than
/// `BlocketMoveToCarSpeed` metres a second.
constexpr float MoveToCarTimeout = 10;
constexpr float BlocketMoveToCarSpeed = 7;
/// Metres from the vehicle at which the walk is given up, and square metres from its door at which it is done.
constexpr float RangeToStop = 15;
constexpr float DistanceForDoor = 0.5f;

/// The hips of one who jumps out get this multiple of the vehicle's velocity, and this much upwards.
constexpr float kJumpOutVelocityFactor = 3;
constexpr float kJumpOutLift = 0.2f;

bool IsOnTheRight(const Vehicle::DrivableVehicle& vehicle, Vec3 point) { return vehicle.PointOnTheLeft(point); }

}  // namespace

void Player::DisableAgent() const {
    if (agent) agent->SetEnabled(false);
}

void Player::AbortMoveToCar() {
    MoveToCar = false;
    DisableAgent();
}

// One step of the walk. Waiting for a fast vehicle restarts the count, so the timeout needs 10
// unbroken seconds below the speed limit. If the vehicle cannot be interacted with when time is
// up, the walk goes on and the test is repeated at the next step.
void Player::WalkToVehicle() {
    const auto interactions = PlayerInteractionsManager::Instance();
    const VehicleRef vehicle = interactions->LastDrivableVehicle;
    MoveToCarTimer += Time::Step();
    if (vehicle->MainRigidbody()->Speed() > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && interactions->IsAbleToInteractWithVehicle()) {
        return FinishWalkToVehicle();
    }
    // Any movement input takes control back from the walk.
    if (inputs.moveInput != Vec2() || Distance(Host().Position(), vehicle->Host().Position()) > RangeToStop) {
        AbortMoveToCar();
        return interactions->RemoveObstacles();
    }
    // Without an agent there is no steering and no door check, so only the timeout can finish the
    // walk.
    if (!agent) return;

    agent->SetEnabled(true);
    agent->SetDestination(CarToMove->Position());
    move = SmoothVelocityVector(Normalized(agent->SteeringTarget() - Host().Position()));
    // Filled by IsDoorBlockedOffset, which needs somewhere to put its result; only GetOut makes
    // use of that offset.
    Vec3 way;
    // Both sides are squared, which saves a root: 0.5 means about 0.71 m, with height counted in.
    if (LengthSquared(CarToMove->Position() - Host().Position()) <= DistanceForDoor &&
        interactions->IsAbleToInteractWithVehicle() && !vehicle->IsDoorBlockedOffset(BlockedLayerMask, Host(), way)) {
        FinishWalkToVehicle();
    }
}

// The walk is ended first, so that it no longer steers a hero who is being seated. The timer is
// left alone, because GetIn reads it to choose between animation and instant entry.
void Player::FinishWalkToVehicle() {
    AbortMoveToCar();
    PlayerInteractionsManager::Instance()->InteractionWithVehicle();
}

// Filters the direction on the ground plane: (0.6, 0.3, 0.8) goes in as (0.6, 0.8), and the result
// has a height of 0. A blend of differing directions is shorter than 1, hence the second
// normalizing.
Vec3 Player::SmoothVelocityVector(Vec3 velocity) {
    velocityFilter.AddSample({velocity.x, velocity.z});
    const Vec2 smooth = velocityFilter.GetValue();
    return Normalized(Vec3(smooth.x, 0, smooth.y));
}

void Player::GetInOutVehicle(bool isIn, bool force, VehicleRef vehicle, bool crash) {
    animController->SetEnabled(!isIn);
    collider->SetEnabled(!isIn);
    // A transformer's body keeps its setting, as the hero and the vehicle are one.
    if (!IsTransformer) rigidbody->Kinematic = isIn;
    isIn ? GetIn(force, vehicle) : GetOut(force, vehicle, crash);
    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent(isIn);
}

void Player::GetIn(bool force, VehicleRef vehicle) {
    SetEnabled(false);
    weaponController->HideWeapon();
    // A walk that ran into its timeout ends without animation even if the vehicle has one. The
    // timer is cleared only after it has served for this choice.
    if (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation()) {
        EnterToVehicleInstantly(vehicle);
        MoveToCarTimer = 0;
    } else {
        vehicle->AnimateGetInOut = true;
        animController->GetInOutVehicle(vehicle->GetVehicleType(), true, force,
                                        !IsOnTheRight(*vehicle, Host().Position()));
    }
}

void Player::GetOut(bool force, VehicleRef vehicle, bool crash) {
    // EnterToVehicleInstantly may have switched the animator off, and both ways out need it.
    animController->MainAnimator->SetEnabled(true);
    Vec3 offset;
    // `offset` is set here and used by both branches below: as the place to put the hero, or to
    // choose the side to leave by.
    const bool blocked = vehicle->IsDoorBlockedOffset(BlockedLayerMask, Host(), offset);
    if (crash || !vehicle->HasExitAnimation()) ShowWeapon();
    if (blocked || crash || !vehicle->HasExitAnimation()) {
        ForcedOutOfTheVehicle(offset, vehicle);
    } else {
        vehicle->AnimateGetInOut = true;
        const bool onTheRight = IsOnTheRight(*vehicle, Host().Position() + offset);
        if (!IsTransformer) Host().SetPosition(vehicle->GetExitPosition(onTheRight));
        animController->GetInOutVehicle(vehicle->GetVehicleType(), false, force, !onTheRight);
    }
    vehicle->ResetDriver();
}

void Player::EnterToVehicleInstantly(VehicleRef vehicle) {
    vehicle->AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    // A transformer is its vehicle: it has no seat, and no controller yet that could show one.
    if (IsTransformer) return;
    // The vehicle must have at least one enter position; the first is used whichever side the hero
    // came from.
    Host().SetPose(vehicle->VehiclePoints.EnterFromPositions.at(0)->Position(), kNoRotation);
    if (vehicle->IsControlsPlayerAnimations()) return;
    animController->SetGetInTrigger(vehicle);
    const auto interactions = PlayerInteractionsManager::Instance();
    const ObjectRef driverHips = interactions->GetDriverHips(vehicle);
    interactions->MoveCharacterToSitPosition(GetHips(), driverHips, 1);
    interactions->TweakingSkeleton(GetHips(), driverHips, 1);
}

// Puts the hero beside the vehicle with no animation. The start and end of the exit are called
// back to back, so the animation controller still goes through both. SetEnabled makes up for the
// call in GetIn.
void Player::ForcedOutOfTheVehicle(Vec3 offset, VehicleRef vehicle) {
    Host().SetParent(nullptr);
    animController->MainAnimator->Rebind();
    vehicle->AnimateGetInOut = false;
    SetEnabled(true);
    Host().SetPosition(vehicle->Host().Position() + offset);
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

void Player::JumpOutFromVehicle(JumpOut how, VehicleRef vehicle) {
    if (IsTransformer) return;
    // A jump still running is stopped, so that two routines never move the hero at once.
    jumpOut.Stop();
    jumpOut = Start(JumpOutRoutine(how, vehicle));
    vehicle->ResetDriver();
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine Player::JumpOutRoutine(JumpOut how, VehicleRef vehicle) {
    const auto director = CameraManager::Instance();
    animController->tweakStart = false;
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->MainAnimator->SetEnabled(true);
    animController->GetInOutVehicle(vehicle->GetVehicleType(), false, false, false, true, how.jumpInAir);
    co_await NextStep();

    // Checked after the wait, since the hero may have died meanwhile; a dead one is left in place.
    if (const auto point = vehicle->VehiclePoints.JumpOutPosition; point && !Dead)
        Host().SetPosition(point->Position());
    // Follows the hips while the animation plays; the target returns to the hero itself once it is
    // over.
    director->SetCameraTarget(GetHips());
    co_await Seconds(how.animationTimeLength);

    RegainBody();
    animController->ExitAnimEnd();
    director->SetCameraTarget(Host());
    if (how.isReplaceOnRagdoll) {
        ReplaceOnRagdoll(how.canWakeUp, false);
        // The ragdoll has to be there before its hips can be pushed. With the vehicle moving at
        // (0, 0, 10), they get (0, 0.2, 30).
        const Vec3 throwOut = vehicle->MainRigidbody()->Velocity() * kJumpOutVelocityFactor + kUp * kJumpOutLift;
        GetRagdollHips()->Find<Body>()->AddForce(throwOut, Push::VelocityChange);
    }
    if (how.revertYRotateOnFinish) {
        Host().SetForward(-Host().Forward());
        cam->SetForward(Host().Forward());
    }
    ResetRotation();
}

void Player::ProceedDriverStatus(VehicleRef vehicle, bool isGettingIn, float delayedActivateTime) {
    if (!isGettingIn) {
        // Returning it runs the "unseat" callback from SeatDriverStatus, which also empties
        // InitiatedDriverStatus.
        if (InitiatedDriverStatus) PoolManager::Instance()->ReturnToPool(InitiatedDriverStatus);
        return;
    }
    SeatDriverStatus(vehicle);
    if (delayedActivateTime <= 0) return;
    InitiatedDriverStatus->Host().SetActive(false);
    After(delayedActivateTime, &Player::DelayedDriverStatusActivator);
}

void Player::SeatDriverStatus(VehicleRef vehicle) {
    const auto pools = PoolManager::Instance();
    const auto status = InitiatedDriverStatus = pools->GetFromPool<Enemy::DriverStatus>(DriverStatusPrefab);
    // A pooled object is used again, so the vehicle's damage handler has to come off before it
    // goes back; otherwise hits on a later driver would still reach this vehicle.
    pools->AddBeforeReturnEvent(status, {this, "unseat", [this, status, vehicle](ObjectRef) {
                                             status->DamageEvent.RemoveAll(vehicle);
                                             InitiatedDriverStatus = nullptr;
                                         }});
    const auto seat = vehicle->VehicleSpecificPrefab;
    // The parent comes first, as the local pose is relative to it.
    status->Host().SetParent(vehicle->Host());
    status->Host().SetLocalPose(seat->PlayerDriverStatusPosition, FromEuler(seat->PlayerDriverStatusRotation));
    status->DamageEvent.Add(vehicle.Get(), &Vehicle::DrivableVehicle::OnDriverStatusDamageEvent);
    status->Init(Host(), vehicle->DriverIsVulnerable());
    vehicle->CurrentDriver = status;
}

void Player::DelayedDriverStatusActivator() {
    // The hero may have got out during the delay, which leaves nothing to activate.
    if (InitiatedDriverStatus) InitiatedDriverStatus->Host().SetActive(true);
}

}  // namespace Game::Character
