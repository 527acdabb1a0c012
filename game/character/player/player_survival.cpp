/*
 * Takes the player through damage, the offer of a revive, death and resurrection. OnHit holds back
 * a hit that would finish him and lets the popup's answer decide between Revive and the final
 * blow. Death ends in a ragdoll or in the vehicle, and Resurrect undoes both by restoring body,
 * stats, animation and view in turn. Because the hero may be present as himself, as a driver or as
 * a ragdoll, health changes go through AddHealth, which reaches all three.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/rope/rope.hpp"
#include "game/character/sensors/character_sensor.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/platform/bridge/constant.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "game/ui/map/mini_map.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// A hit that would leave no more health than this brings the offer of a revive.
constexpr float kLastHealth = 1;
constexpr float kRefusedReviveDamage = 999999;
constexpr float kRevivedHealthShare = 0.5f;

/// The health of the vehicle that the player sits in, or none.
Ref<Vehicle::VehicleStatus> OccupiedVehicle() {
    // LastDrivableVehicle is read only while inVehicle is set; after the player gets out, the
    // result is none.
    const auto interactions = PlayerInteractionsManager::Instance();
    return interactions->inVehicle ? interactions->LastDrivableVehicle->GetVehicleStatus() : nullptr;
}

template <class T>
Ref<T> FindIn(Ref<Object> ragdoll) {
    return ragdoll ? ragdoll->FindInChildren<T>() : nullptr;
}

}  // namespace

void Player::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                   float defenceReduction) {
    // In a vehicle, collision damage does not reach the player himself.
    if (damageType == DamageType::Collision && PlayerInteractionsManager::Instance()->inVehicle) return;
    // Captures the arguments by value because the popup may call it after OnHit has returned. Only
    // the amount is left open, so a refusal can replace it.
    const auto take = [=, this](float amount) {
        Human::OnHit(damageType, owner, amount, hitPos, hitVector, defenceReduction);
    };
    // The check uses the damage as passed in. With 20 health, a hit of 18 leaves 2 and is taken at
    // once, while a hit of 19 leaves 1 and brings the popup. The dead and the immortal get no
    // offer.
    if (Dead || Immortal || Health->Current - damage > kLastHealth || !Constant::Instance()->getReward())
        return take(damage);
    // Until the player answers, the hit has not been applied. Accepting drops it altogether;
    // refusing applies a far larger one in its place, so that health regained in the meantime
    // cannot save him.
    PopupReward::Instance()->ShowPopup(
        PopupType::REVIVE, [this, damageType] { Revive(damageType); }, [take] { take(kRefusedReviveDamage); });
}

void Player::Revive(DamageType heldHit) {
    // In a vehicle, it is the vehicle that is restored, in full. Only water also calls for a move,
    // since a repaired vehicle would otherwise still be standing in it.
    if (const auto vehicle = OccupiedVehicle()) {
        vehicle->Repair(vehicle->Health->Max);
        if (heldHit != DamageType::Water) return;
        PlayerDieManager::Instance()->ResetPlayerPos(true);
        // The sensors would report water for one more step, and the hero has no health left for that.
        animController->SurfaceSensor->Reset();
        if (const auto sensor = vehicle->rootDrivableVehicle->WaterSensor) sensor->Reset();
        vehicle->UpdateSmokeState();
    } else {
        AddHealth(kRevivedHealthShare * Health->Max);
        if (IsDrowning) PlayerDieManager::Instance()->ResetPlayerPos(false);
    }
}

// The same amount goes to the driver's and the ragdoll's own health, where they exist, so that the
// copies stay in step with the hero's.
void Player::AddHealth(float amount) {
    Health->Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health->Change(amount);
    if (const auto fallen = FindIn<Enemy::RagdollStatus>(currentRagdoll)) fallen->Health->Change(amount);
}

void Player::AddHPBeforAds() {
    if (const auto vehicle = OccupiedVehicle()) return vehicle->Repair(kRevivedHealthShare * vehicle->Health->Max);
    AddHealth(kRevivedHealthShare * Health->Max);
}

void Player::OnDie() {
    // Keeps a second report of the same death from running the death actions again. OnDieAction
    // itself has no such guard.
    if (!Dead) OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Set first, so that the player's death is not reported like an NPC's.
    Dead = true;
    // A death at the wheel is handled by the interactions manager instead of Human::OnDie and the
    // die manager. The transformer and the shield are shut down in both cases.
    if (PlayerInteractionsManager::Instance()->inVehicle) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        Human::OnDie();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (IsTransformer) Transformer->DeInit();
    if (powerShield) powerShield->OnOwnerDie();
}

void Player::OnDieSpecific() {
    // A body that already lies as a ragdoll is not replaced a second time; its waker is told to
    // finish instead.
    if (!currentRagdoll) return ReplaceOnRagdoll(false, IsSwiming);
    if (const auto waker = FindIn<Enemy::RagdollWakeUper>(currentRagdoll)) waker->DeInitRagdoll(true, false, false);
}

void Player::ReplaceOnRagdoll(bool canWakeUp, ObjectRef& ragdoll, bool isDrowning) {
    SetSprintShake(false);
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    // A dead hero's ragdoll must not get up, whatever the caller asked for.
    Human::ReplaceOnRagdoll(canWakeUp && !Dead, ragdoll, isDrowning);
}

void Player::ResetRagdoll() {
    if (const auto waker = FindIn<Enemy::RagdollWakeUper>(currentRagdoll)) waker->DeInitRagdoll(Dead, false, true);
}

// The order matters: the ragdoll and any walk to a car are dropped first, then the object is made
// active and gets its body back, and only then are stats, animation and view reset on it.
void Player::Resurrect() {
    Human::Resurrect();
    ClearCurrentRagdoll();
    DestroyRagdollTime = 0;
    StopRoutines();
    AbortMoveToCar();
    Host().SetActive(true);
    RegainBody();
    rigidbody->SetVelocity(kZero);
    Health->Setup();
    Stamina().Setup();
    CheckReloadOnWakeUp();
    RestoreAnimation();
    RestoreView();
    if (const auto traffic = Service<Traffic::TrafficManager>::Registered()) traffic->ResetTransformersSpawnTime();
    // Comes last, so the robot form is set up on a hero whose body and animator already work
    // again.
    if (IsTransformer) {
        Transformer->Init(TransformerForm::Robot);
        animController->ExitAnimEnd();
    }
}

void Player::RegainBody() {
    // Detached first, so that he no longer moves with whatever object carried him.
    Host().SetParent(nullptr);
    collider->SetEnabled(true);
    rigidbody->Kinematic = false;
    CharacterSensor->Host().SetActive(true);
    SetEnabled(true);
}

void Player::RestoreAnimation() {
    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    if (animController->rope) animController->rope->Disable();
    animController->Reset();
    animController->ClimbEnd();
    ResetMoveState();
    animController->SurfaceSensor->Reset();
    animController->ResetCollisionNormal();
}

void Player::RestoreView() {
    const auto director = CameraManager::Instance();
    // Camera and map may still follow the ragdoll, so both are pointed back at the hero. The
    // target is set before the mode is reset.
    director->SetCameraTarget(Host());
    director->ResetCameraMode();
    director->ActivateModeOnStart->SetCameraConfigMode("Default");
    director->GetCurrentCameraMode()->Reset();
    if (const auto map = UI::MiniMap::Instance()) map->SetTarget(Host());
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
}

}  // namespace Game::Character
