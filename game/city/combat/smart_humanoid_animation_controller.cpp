/*
 * Joins a fighter's body to its animation graph and lets the graph's root motion move it. Between
 * Init and DeInit it listens to the animator, whose root motion and look passes arrive in
 * OnRootMotion and OnIkPass. UpdateAnimator writes the steering and ground results held in the
 * members to the graph, and AnimateAttack adds the attack. Init must come before StartInCar and
 * HasRobotInFront, as they use the references it fills in.
 */
#include "game/city/combat/smart_humanoid_animation_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/explosions/explosion.hpp"

using namespace engine;

namespace Game::Enemy {

namespace {

constexpr float AnimSpeedMultiplier = 1;
constexpr float kDampSeconds = 0.1f;
/// The least pace that counts as moving.
constexpr float kMovingPace = 0.1f;
constexpr float kRobotChestHeight = 3;
constexpr float kSmashReach = 5;

constexpr AnimationName kForceGet = "ForceGet";
constexpr AnimationName kDoSmash = "DoSmash";

}  // namespace

DESCRIBE(SmartHumanoidAnimationController) {
    FIELDS(DebugLog, AutoTurnThresholdAngle, AutoTurnSpeed, StationaryTurnSpeed, MovingTurnSpeed, MoveSpeedMultiplier,
           GroundLayerMask, GroundStickyEffect, ZeroFrictionMaterial, HighFrictionMaterial, GravityMultiplier,
           LookAtWeights, SmashPrefab);
    STATE(LookTarget, onGround, forwardAmount, turnAmount);
}

void SmartHumanoidAnimationController::Init(Ref<BaseNPC> npc) {
    controlledAnimator = npc->NPCAnimator;
    rbody = npc->NPCRigidbody;
    mainCollider = npc->RootModel->Find<Collider>();
    rootTransform = npc->Host();
    controlledAnimator->AddListener(this);
}

// Undoes what UpdateAnimator, GroundCheck and SetFriction changed on the body. The references are
// cleared last because the lines before still use them; afterwards Move returns at once and
// CantMove answers false.
void SmartHumanoidAnimationController::DeInit() {
    rbody->UseGravity = true;
    controlledAnimator->AppliesRootMotion = true;
    controlledAnimator->RemoveListener(this);
    mainCollider->Material = nullptr;
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator && controlledAnimator->Bool(kForceGet);
}

void SmartHumanoidAnimationController::StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead) {
    // The parameters go in before the trigger, so that the transition it starts already sees them.
    controlledAnimator->SetInt("VehicleType", static_cast<int>(vehicleType));
    controlledAnimator->SetBool(kForceGet, force);
    controlledAnimator->SetBool("DeadInCar", driverDead);
    controlledAnimator->Raise("StartInCar");
}

void SmartHumanoidAnimationController::UpdateAnimator() const {
    Animator& animator = *controlledAnimator;
    // Root motion drives the body only on the ground; in the air the velocity worked out by Move
    // stands.
    animator.AppliesRootMotion = onGround;
    animator.Speed = AnimSpeedMultiplier;
    animator.EaseFloat("Forward", forwardAmount, kDampSeconds);
    animator.EaseFloat("Turn", turnAmount, kDampSeconds);
    animator.SetBool("OnGround", onGround);
    animator.SetBool("Strafe", input.AttackState.Aim);
    animator.SetFloat("StrafeDir", strafeAmount);
    animator.SetBool("IsMoving", std::abs(strafeAmount) >= kMovingPace || std::abs(forwardAmount) > kMovingPace);
    AnimateAttack();
}

void SmartHumanoidAnimationController::AnimateAttack() const {
    Animator& animator = *controlledAnimator;
    const AttackState& attack = input.AttackState;
    const bool melee = attack.MeleeAttackState != MeleeAttackState::None;
    const bool boss = rootTransform->Tag() == "Boss";
    const bool canSmash = boss || rootTransform->Tag() == "Robot";
    // Given a SmashPrefab, a boss smashes with each melee attack, a robot only with a player or
    // robot in reach. The ray comes last in the test, so nobody else pays for it.
    const bool smash = melee && canSmash && SmashPrefab && (boss || HasRobotInFront());

    animator.SetBool("DoMelee", melee);
    if (canSmash) animator.SetBool(kDoSmash, smash);
    if (!melee) {
        animator.SetInt("RangedWeaponType", static_cast<int>(attack.RangedWeaponType));
        animator.SetBool("RangedWeaponShoot", attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool("RangedWeaponRecharge", attack.RangedAttackState == RangedAttackState::Recharge);
    } else if (!smash) {
        animator.SetInt("Melee", static_cast<int>(attack.MeleeAttackState));
        animator.SetInt("MeleeWeaponType", static_cast<int>(attack.MeleeWeaponType));
    }
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    // Only the first thing hit counts, so a wall in between hides whoever stands behind it.
    const Ray ahead(rootTransform->Position() + kUp * kRobotChestHeight, rootTransform->Forward());
    const auto hit = Physics::CastRay(ahead, kSmashReach, Character::TargetManager::Instance()->AimingLayerMask);
    if (!hit) return false;
    const std::string& tag = hit->collider->Host().Tag();
    return tag == "Player" || tag == "Robot";
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner,
                                             const std::vector<Ref<Object>>& ignoredObjects) const {
    if (!SmashPrefab) return;
    const Vec3 ahead = Host().Position() + Host().Forward();
    GlobalComponent::PoolManager::Instance()
        ->GetFromPool<Effects::Explosion>(SmashPrefab, ahead)
        ->Init(owner, ignoredObjects);
}

void SmartHumanoidAnimationController::OnRootMotion(const RootMotion& motion) {
    rbody->Host().SetRotation(motion.rotation);
    // Turns the step of this frame into a speed: 0.05 m in 0.02 s gives 2.5 m/s before the
    // multiplier. A frame of zero length is left out because of the division.
    if (onGround && Time::Delta() > 0) rbody->SetVelocity(motion.move * MoveSpeedMultiplier / Time::Delta());
}

void SmartHumanoidAnimationController::OnIkPass(IkGoals& goals) {
    // lookPos keeps the target's last place, so the gaze stays there after LookTarget is cleared,
    // until the next Move.
    if (LookTarget) lookPos = LookTarget->Position();
    goals.look = {lookPos, LookAtWeights.weight, LookAtWeights.bodyWeight, LookAtWeights.headWeight,
                  LookAtWeights.clampWeight};
}

}  // namespace Game::Enemy
