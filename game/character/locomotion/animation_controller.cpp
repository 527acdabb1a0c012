/*
 * Runs the hero's locomotion step. `Move` takes the input, settles the animation state, copies the
 * body's velocity into `velocity`, turns and sizes the hero, lets the ground, air, wall and rope
 * stages work, then feeds the animator and writes the velocity back. Later stages read what
 * earlier ones leave in shared fields such as `input`, `animState` and `turnAmount`, so their
 * order matters. The body and capsule must have been found first; without a capsule or an
 * animator, `Move` does nothing. The collision callbacks record obstacles met in flight and end a
 * rope flight at a wall.
 */
#include "game/character/locomotion/animation_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/picture.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/climbing/climbing_sensors.hpp"
#include "game/character/player/player.hpp"
#include "game/character/rope/rope.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr float kAtRestAmount = 0.01f;
constexpr float kAutoTurnScale = 0.001f;
constexpr float kSmoothAimRate = 10;
/// Metres, and metres a second.
constexpr float kCapsuleHeightTolerance = 0.01f;
// The centre has half as far to go as the height, so at half the speed the capsule's foot stays
// put: shrinking from 2 m to 1 m takes both a quarter of a second.
constexpr float kCapsuleHeightSpeed = 4;
constexpr float kCapsuleCenterSpeed = 2;

}  // namespace

DESCRIBE(AnimationController) {
    FIELDS(MainAnimator, CharacterModel, SurfaceSensor, jumpPowerFiller, advancedSettings, ObstaclesLayerMask,
           jumpPower, minJumpPower, airSpeed, airControl, gravityMultiplier, moveToSprintMultiplier,
           moveSpeedMultiplier, animSpeedMultiplier, useSuperheroLandings, useGravityMults, jumpGravityMultiplier,
           fallGravityMultiplier, MaxFallSpeed, jumpToFallSpeed);
    FIELDS(lookTarget, SmashPrefab, SmashOffset);
    FIELDS(EnableClimbWalls, ClimbingForwardSpeed, JumpOffTheWallForce, climbDotParameter);
    FIELDS(useRope, UseRopeWhileFlying, rope, ShootRopeButtons, SprintButton, WallsLayerMask,
           DoNotShootThroughThisLayerMask, DragLayerMask, maxRopeXZDistance, ropeStartForce, ropeForce, flyStartDelay,
           dragDelay, ropeExpandTime, ropeStraighteningTime, dragVerticalSpeedComponent, targetOffset, cooldownTime,
           StaminaCost);
    FIELDS(UseSuperFly, superheroAirSpeed, superheroFastAirSpeed, fallToGlideSpeed, MinHeightForGlide, FlyInputs,
           FlyInputsCD, MaxAngleNearTheGround, SuperFlyDefaultSpeed, SuperFlyDefaultSprintSpeed, FlyRotationLerpMult,
           KeepFlyingAfterRagdoll, RDExpInvulOnFly, RDCollInvulOnFly, MaxHigh, OverHighDamagePerTic);
    STATE(animState, AnimOnGround, forwardAmount, strafeAmount, jumpCharge, hasWall, ropeState, ropeIsActive,
          IsSuperFlying, IsGliding, flyNearWalls, isAiming, isGetinOutState, SuperFlySpeed, SuperFlySprintSpeed);
    METHODS(Reset, StartTweak, Smash, ClimbStart, ClimbEnd);
}

void AnimationController::Initialization() {
    ComponentInitialize();
    UpdatePlayerStats();
    if (const auto director = CameraManager::Instance()) cameraTransform = director->ViewCamera->Host();
}

// Can run again through `InicializeWithoutDestroyChildAnimator`. An animator or surface sensor
// that is already set is kept, while the body, weapons and player are looked up afresh.
void AnimationController::ComponentInitialize() {
    rbody = Find<Body>();
    defaultDrag = rbody->Drag;
    weaponController = Find<Weapons::WeaponController>();
    player = FindInParents<Player>();
    if (!SurfaceSensor) SurfaceSensor = FindInChildren<Character::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = FindInChildren<Animator>();
    climbingSensors = FindInChildren<ClimbingSensors>();

    if (capsule) return;  // Measured again, a crouching hero would stay short.
    capsule = Find<CapsuleCollider>();
    if (!capsule) return Log::Error(" collider cannot be cast to CapsuleCollider");
    originalHeight = capsule->Height();
    // Half the height up, so that the capsule stands on the object's origin. `ScaleCapsule` keeps
    // to the same rule.
    capsule->SetCenter(kUp * originalHeight * 0.5f);
}

void AnimationController::OnStep() {
    ++FUCounts;
    if (UseSuperFly) AutoResetButtonsState();
}

void AnimationController::Reset() {
    if (!capsule) return;
    input.AttackState.Aim = false;
    input.crouch = input.jump = input.die = input.shootRope = false;
    AnimOnGround = true;
    // The default may still be `Fly` from the step before; the `Move` call at the end works it out
    // again once `IsSuperFlying` is cleared.
    animState = defAnimState;
    SetHasWall(false);
    strafeAmount = forwardAmount = turnAmount = 0;
    velocity = prevFallVelocity = kZero;
    SurfaceSensor->SetAboveGround(true);
    EndFlightImmunities();
    SetCapsuleToVertical();
    IsSuperFlying = false;
    Move(input);
}

void AnimationController::Move(const Input& stepInput) {
    if (!MainAnimator || !capsule) return;
    input = stepInput;
    // Comes before `UpdateAnimState`, which picks its default state by `IsSuperFlying`.
    ManageSuperFlying();
    UpdateAnimState();
    lookPos = input.lookPos;
    velocity = rbody->Velocity();

    // Sets `turnAmount` afresh; the next call may add to it, and `ApplyExtraTurn` then turns the
    // hero by the sum.
    ConvertMoveInput();
    TurnTowardsLookPoint();
    ScaleCapsule();
    ApplyExtraTurn();
    GroundCheck();
    SetFriction();

    if (!IsSuperFlying) {
        if (!AnimOnGround && !IsSwimming()) {
            HandleAirborneVelocities();
        } else if (ShouldStickToGround()) {
            HandleGroundedVelocities();
        }
        if (EnableClimbWalls) WallClimbCheck();
    }
    const bool hasRope = useRope || (IsSuperFlying && UseRopeWhileFlying);
    // A hero who aims while sprinting in flight is in `FlyAim`, not `Fly`, and so keeps the use of
    // the rope.
    const bool dashing = animState == AnimState::Fly && input.sprint;
    if (hasRope && !dashing) HandleRopeStage();

    UpdateAnimator();
    // Replaces the body's velocity outright, so one set directly on the body since it was read
    // above would be lost.
    rbody->SetVelocity(velocity);
}

// Dying beats crouching and crouching beats aiming, so a croucher who aims stays in `Crouch`.
// `Death` lasts until the input asks for a reset. When flight ends, `Fly` falls back to `Move` by
// way of the default state.
void AnimationController::UpdateAnimState() {
    using enum AnimState;
    defAnimState = IsSuperFlying ? Fly : Move;
    const bool aims = input.AttackState.Aim;
    switch (animState) {
        case Move:
        case MoveAim:
        case Crouch: animState = input.die ? Death : input.crouch ? Crouch : aims ? MoveAim : defAnimState; break;
        case Fly:
        case FlyAim: animState = input.die ? Death : aims ? FlyAim : defAnimState; break;
        case Death:
            if (input.reset) animState = defAnimState;
            break;
        case Jump:
            if (IsSuperFlying) animState = Fly;
            break;
        // Nothing here ends these three states, not even `die`; whoever set them has to.
        case Obstacle:
        case WallClimb:
        case GetInOutVehicle: break;
    }
}

void AnimationController::ConvertMoveInput() {
    // With the default multiplier of 0.8, a full push gives 0.8 without sprint and 1 with it.
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    // An aiming hero is turned towards the look point instead, so the input axes serve directly as
    // forward and sideways motion.
    if (input.AttackState.Aim || (IsSuperFlying && !input.sprint)) {
        turnAmount = 0;
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
    } else {
        // The move is taken relative to where the hero faces: one straight to his right gives a
        // strafe of 1, no forward amount and a turn of about 1.57 radians.
        const Vec3 local = Host().DirectionToLocal(input.camMove);
        // The angle of a zero vector depends on the signs of its zeros.
        turnAmount = WantsToMove() ? std::atan2(local.x, local.z) : 0;
        forwardAmount = local.z;
        strafeAmount = local.x;
    }
}

void AnimationController::TurnTowardsLookPoint() {
    // A hero who is moving forward or back faces his way, not the look point.
    if (std::abs(forwardAmount) >= kAtRestAmount) return;
    const Vec3 look = LocalLook();
    const float degrees = Degrees(std::atan2(look.x, look.z));
    // Small angles are ignored, so that he does not fidget. With an `autoTurnSpeed` of 2, being 90
    // degrees off adds 0.18 to the turn.
    if (std::abs(degrees) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += degrees * advancedSettings.autoTurnSpeed * kAutoTurnScale;
}

void AnimationController::ScaleCapsule() {
    float height = originalHeight;
    if (animState == AnimState::Crouch && AnimOnGround) height *= advancedSettings.crouchHeightFactor;
    if (InFlightState()) height *= advancedSettings.FlyHeightFactor;

    if (std::abs(capsule->Height() - height) > kCapsuleHeightTolerance) {
        capsule->SetHeight(Approach(capsule->Height(), height, kCapsuleHeightSpeed * Time::Delta()));
    }
    capsule->SetCenter(Approach(capsule->Center(), kUp * height * 0.5f, kCapsuleCenterSpeed * Time::Delta()));
}

void AnimationController::ApplyExtraTurn() {
    // In `MoveAim` the turning is left to `OnRootMotion`, which follows the look point.
    if (!CanRotate() || turnAmount == 0) return;
    // The forward amount is the blend: 0 gives the stationary speed, 1 the moving speed and 0.5
    // their mean.
    const float turnSpeed = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    Host().Turn({0, turnSpeed * turnAmount * Time::Delta(), 0});
}

void AnimationController::OnCollisionBegin(const Collision& collision) {
    // The impulse's direction stands in for the surface normal. This is noted apart from the rope,
    // before the return below.
    if (HitsObstacleInFlight(collision)) collisionNormal = Normalized(collision.impulse);
    if (ropeState != RopeShootState::Flying || !WallsLayerMask.Has(collision.object->Layer())) return;
    // The surface actually struck replaces the point the rope was shot at. Its first contact alone
    // decides whether the flight ends at a climbable wall or is cancelled.
    target.point = collision.contacts.front().point;
    target.normal = collision.contacts.front().normal;
    if (IsClimbAngle(target.normal)) {
        RopeFlyFinish();
    } else {
        RopeFlyCancel();
    }
}

void AnimationController::OnCollisionEnd(const Collision& collision) {
    if (HitsObstacleInFlight(collision)) collisionNormal = kZero;
}

void AnimationController::SetSpeedMults(Vec2 multipliers) {
    moveSpeedMultiplier = multipliers.x;
    animSpeedMultiplier = multipliers.y;
}

bool AnimationController::CanShootInCurrentState() const {
    return !ropeIsActive && !IsWallClimbing() && (IsSuperFlying || IsSwimming() || AnimOnGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    return !ropeIsActive && !IsGliding && !(IsSuperFlying && RDCollInvulOnFly);
}

bool AnimationController::CanRotate() const {
    return animState == AnimState::Move || animState == AnimState::Fly || animState == AnimState::Crouch;
}

// Sweeps a sphere of half the capsule's radius from the feet up by the standing height, as the
// present capsule may be a crouching one. `UpdateAnimState` leaves `Crouch` again when the input
// does not ask for it, so the call has to be repeated for as long as the ceiling is low.
void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch) return;
    const float radius = capsule->Radius() * 0.5f;
    if (Physics::CastSphere({Host().Position() + kUp * radius, kUp}, radius, originalHeight - radius,
                            Physics::kUsualLayers, Triggers::Skip)) {
        animState = AnimState::Crouch;
    }
}

void AnimationController::KeepOnlyYaw() { Host().SetEuler({0, Host().Euler().y, 0}); }

void AnimationController::ResetModelRotation() {
    if (CharacterModel) CharacterModel->SetLocalRotation(kNoRotation);
}

bool AnimationController::IsSwimming() const { return player && player->IsSwiming; }

bool AnimationController::WantsToMove() const { return input.camMove != kZero; }

Vec3 AnimationController::LocalLook() const { return Host().DirectionToLocal(lookPos - Host().Position()); }

float AnimationController::AimTurn(float radians) const {
    // Smoothing makes a tenfold share of the frame time: at 0.02 s a fifth of the turn, 18 of 90
    // degrees. Otherwise the whole turn is made at once.
    return Degrees(radians) * (input.smoothAimRotation ? Time::Delta() * kSmoothAimRate : 1);
}

}  // namespace Game::Character
