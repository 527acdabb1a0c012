/*
 * Runs the life of a fighter's mind and its work in each frame. Init ties the controller to a
 * character and DeInit frees it for the next, so what a fight changes has to be undone there.
 * OnStep drives the slow decisions, which leave behind a target and the flags attackEnemy and
 * moveToDestination. OnFrame turns these into deeds: the weapon controller gives the attack state,
 * UpdateAttack adjusts it and attacks, and ProceedMove hands it to the body.
 */
#include "game/city/combat/smart_humanoid_controller.hpp"

#include "engine/navigation/path_agent.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/foundation/pickups/pick_up_manager.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;

namespace Game::Enemy {

using Weapons::WeaponArchetype;

namespace {

/// Seconds that it keeps its gun up after the last reason to.
constexpr float AimDelay = 2;
// Seconds of sidestepping after a friend stood in the line of fire.
constexpr float StrafeTime = 1;

}  // namespace

DESCRIBE(SmartHumanoidController) {
    FIELDS(DebugLog, NPCActionType, WalkSpeed, RunSpeed, SprintDurationTime, RangeAttackDistance, MeleeWeaponDistance,
           MeleeAttackDistance, IsFCKingManiac, VehiclesAsTargets, AnimationController, WeaponController,
           AutoAimTrigger, NavMeshAgent);
    STATE(personalTargets, targetInSightSensor, secondaryTargetInSightSensor, currentActionState, enemyTarget,
          attackEnemy, moveToDestination, moveSpeed);
    METHODS(AddPersonalTarget, InitBackToDummyLogic);
}

// CalmDown clears the flag during a fight, so the configured value is kept for ForgetTheFight to
// restore.
void SmartHumanoidController::OnCreate() { maniacInTemplate = IsFCKingManiac; }

void SmartHumanoidController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    NPCActionType = controlledNPC->SpecificNpcLinks->SmartActionType;
    SprintDurationTime = controlledNPC->SpecificNpcLinks->SmartSprintTime;
    currentStatus = controlledNPC->StatusNpc;
    currentStatus->OnHitEvent.Add(this, &SmartHumanoidController::AggroOnHitEvent);
    currentStatus->DiedEvent.Add(this, &SmartHumanoidController::DropGunOnDeath);
    rootTransform = controlledNPC->Host();

    AnimationController->Init(controlledNPC);
    WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    NavMeshAgent->SetEnabled(true);
    // With several guns the last in the list decides the range; without one the configured value
    // stays.
    for (const auto& weapon : WeaponController->Weapons) {
        if (const auto gun = weapon.As<Weapons::RangedWeapon>()) RangeAttackDistance = gun->RangedFireDistanceNPC;
    }
}

void SmartHumanoidController::DeInit() {
    // Also takes off ResetSearchTimer, which InitBackToDummyLogic may have added to the same
    // event.
    currentStatus->OnHitEvent.RemoveAll(this);
    currentStatus->DiedEvent.RemoveAll(this);
    currentStatus = nullptr;
    rootTransform = nullptr;
    ForgetTheFight();
    AnimationController->DeInit();
    WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    NavMeshAgent->SetEnabled(false);
    BaseControllerNPC::DeInit();
}

// The next character to take this controller from its pool must inherit none of it.
void SmartHumanoidController::ForgetTheFight() {
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    IsFCKingManiac = maniacInTemplate;
    currentActionState = ActionState::None;
    attackEnemy = moveToDestination = previousAim = smoothAim = changeOnDummy = false;
    BackToTargetSearching = SearchingStartTime = evadeTimer = strafeTimer = smoothedSpeed = 0;
    stashedMoveVector = kZero;
    velocityFilter.Reset({});
}

void SmartHumanoidController::OnStep() {
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

void SmartHumanoidController::OnFrame() {
    if (!IsInited() || AnimationController->CantMove()) return;
    Host().SetLocalPose(kZero, kNoRotation);
    currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
    // Changes currentAttackState in place, so that ProceedMove passes the held aim on to the body.
    UpdateAttack(currentAttackState);
    // Its own shot can be the end of it, by setting off a blast.
    if (IsInited()) ProceedMove();
}

void SmartHumanoidController::UpdateAttack(AttackState& attackState) {
    const auto deaths = Character::PlayerDieManager::Instance();
    if (enemyTarget.As<Character::Player>() && deaths && deaths->isDied) enemyTarget = nullptr;
    SmoothAim(attackState);
    if (attackState.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    // Out of ammunition it falls back to melee. Clearing previousAim keeps the loss of the gun
    // from starting the aim delay in the next frame.
    if (!WeaponController->CheckCurrentWeaponAmmoExist() &&
        WeaponController->ActivateWeaponByType(WeaponArchetype::Melee)) {
        previousAim = false;
        attackDistance = MeleeAttackDistance;
    }
    // Comes last, because the shot may end this controller's hold on the character.
    if (attackState.CanAttack) WeaponController->Attack(enemyTarget);
}

void SmartHumanoidController::SmoothAim(AttackState& attackState) {
    if (previousAim && !attackState.Aim) {
        lastAimTime = Time::Now();
        smoothAim = true;
    }
    // Stores the aim as it came, before the hold changes it; a held aim stored here would renew
    // itself without end. An aim that stops at 10 s stays up until 12 s.
    previousAim = attackState.Aim;
    smoothAim = smoothAim && Time::Now() - lastAimTime < AimDelay;
    if (smoothAim) attackState.Aim = true;
}

void SmartHumanoidController::DropGunOnDeath() {
    // An earlier listener may have returned the character to its pool.
    if (!IsInited()) return;
    const auto pickUps = GlobalComponent::PickUpManager::Instance();
    const Vec3 position = rootTransform->Position() - rootTransform->Right();
    // With IsTransformersGame set no bullets are left behind, and energy only by a transformer.
    if (Managers::GameManager::Instance()->IsTransformersGame) {
        if (currentStatus->isTransformer) pickUps->GenerateEnergyOnPoint(position);
    } else if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        pickUps->GenerateBulletsOnPoint(position, WeaponController->CurrentWeapon()->AmmoType);
    }
}

}  // namespace Game::Enemy
