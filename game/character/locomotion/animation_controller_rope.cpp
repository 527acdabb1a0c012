// The stages of the rope: the shot, the flight to a wall and the yank.

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/rope/rope.hpp"
#include "game/character/rope/yank.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr AnimationName kShootRopeFly = "ShootRopeFly", kShootRopeDrag = "ShootRopeDrag", kRopeFail = "RopeFail";

constexpr float kButtonDelaySeconds = 0.5f;
constexpr float kLiftOffSpeed = 10;
/// A flight ends when the wall is this many steps away.
constexpr float kArrivalSteps = 10;
/// Metres.
constexpr float kNearestHit = 1;
constexpr float kLevelWithTarget = 0.5f;
constexpr float kLandingGap = 0.5f;

}  // namespace

// Runs the rope as a small state machine. `ropeIsActive` says that a rope is in use and
// `ropeState` which stage it is in; a flag cleared elsewhere, as by taking hold of a wall, resets
// the stage here.
void AnimationController::HandleRopeStage() {
    if (!IsGliding) ResetModelRotation();
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    if (flyCameraEnabled && (AnimOnGround || IsWallClimbing())) LeaveFlyCamera();
    UpdateRopeButtons();

    if (input.shootRope && RopeCooledDown() && !ropeIsActive) {
        // Leaves the wall before the shot, because RopeTakesHold refuses to drag things for a
        // climbing hero.
        if (IsWallClimbing()) JumpOffTheWall();
        // The stage is still Default, so the switch below shoots in this same call.
        ropeIsActive = true;
    }
    if (!ropeIsActive) return;

    const float waited = Time::Now() - startTime;
    switch (ropeState) {
        case RopeShootState::FlyStarting:
            if (waited > flyStartDelay) StartRopeFlight();
            break;
        case RopeShootState::DragStarting:
            if (waited > dragDelay) DragRopeTarget();
            break;
        case RopeShootState::Flying: FlyOnRope(); break;
        case RopeShootState::Default:
            if (input.shootRope) ShootRope();
            break;
    }
}

void AnimationController::UpdateRopeButtons() {
    if (SprintButton) SprintButton->SetActive(!ropeIsActive && !IsWallClimbing());
    const bool mayShoot = player->Stamina().Current >= StaminaCost && animState != AnimState::MoveAim;
    for (const Ref<Object> button : ShootRopeButtons) {
        // Buttons vanish at once but return only after the delay. The timer is shared and is reset
        // whenever a button is switched, so the wait starts when a shot becomes possible again.
        if (mayShoot && button->Active()) continue;
        activateTimer += Time::Step();
        if (mayShoot && activateTimer <= kButtonDelaySeconds) continue;
        button->SetActive(mayShoot);
        activateTimer = 0;
    }
}

bool AnimationController::RopeCooledDown() const { return Time::Now() - cooldownStartTime > cooldownTime; }

Vec3 AnimationController::ToRopeTarget() const { return target.point - Host().Position(); }

// Tries the hits along the aim ray until one takes hold. At a pitch of 60 degrees the direction's
// horizontal length is 0.5, so a limit of 40 m becomes an 80 m ray; the floor of 0.01 keeps a
// vertical shot finite.
void AnimationController::ShootRope() {
    const StateProgress playing = MainAnimator->State();
    if (playing.Is("RopeDrag") || playing.Is("Fail")) return EndRope();
    if (!RopeCooledDown()) return;
    // Set before the outcome is known, so a miss costs the cooldown too. Stamina is taken only in
    // BeginRopeStage, after a hit.
    cooldownStartTime = Time::Now();

    const Ray ray = CameraManager::Instance()->ViewCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition());
    // The horizontal reach is the same at any pitch.
    const float reach = maxRopeXZDistance / std::max(Length(Flat(ray.direction)), 0.01f);
    Host().SetForward(Flat(ray.direction));
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), TypeOfSound::RopeShoot);

    for (const Hit& hit : Physics::CastRayAll(
             ray, reach, WallsLayerMask | DoNotShootThroughThisLayerMask | DragLayerMask, Triggers::Skip)) {
        const Object& struck = hit.collider->Host();
        // Ends the search, which relies on the hits coming nearest first. It stands before the
        // next test, so a blocker closer than a metre still stops the rope.
        if (DoNotShootThroughThisLayerMask.Has(struck.Layer())) break;
        if (struck.Tag() == "Player" || hit.distance <= kNearestHit) continue;
        if (RopeTakesHold(hit)) return;
    }
    rope->ShootFail(ray.direction, reach, ropeExpandTime, ropeStraighteningTime);
    if (AnimOnGround || IsSuperFlying) MainAnimator->Raise(kRopeFail);
    EndRope();
}

// A false result sends ShootRope on to the next hit. `target` is overwritten even then, so it is
// meaningful only after true.
bool AnimationController::RopeTakesHold(const Hit& hit) {
    Object& struck = hit.collider->Host();
    target = hit;
    if (!IsSuperFlying && EnableClimbWalls && WallsLayerMask.Has(struck.Layer()) && IsClimbAngle(hit.normal)) {
        // The hero flies to the shifted point, while the rope is drawn to the real hit.
        target.point -= targetOffset;
        rope->ShootTarget(hit.point, ropeExpandTime, ropeStraighteningTime);
        BeginRopeStage(RopeShootState::FlyStarting);
        return true;
    }
    if (DragLayerMask.Has(struck.Layer()) && !IsWallClimbing() && !IsGliding) {
        // Stored relative to the object, which may move before the rope arrives.
        movingTargetOffset = hit.point - struck.Position();
        rope->ShootMovingTarget(struck, movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
        BeginRopeStage(RopeShootState::DragStarting);
        return true;
    }
    return false;
}

void AnimationController::BeginRopeStage(RopeShootState stage) {
    // Makes sure that one shot is paid for once. RopeFlyReshoot has to return to Default first, or
    // its new stage would be ignored here.
    if (ropeState != RopeShootState::Default) return;
    player->Stamina().SetAmount(-StaminaCost);
    startTime = Time::Now();
    ropeState = stage;
    if (stage == RopeShootState::DragStarting) return MainAnimator->Raise(kShootRopeDrag);

    MainAnimator->Raise(kShootRopeFly);
    rbody->UseGravity = false;
    // A hero already in the air needs no lift-off.
    if (!AnimOnGround) return;
    // The ground check lets go only of a hero who rises at half of `jumpPower`, which an earlier jump may have left
    // high.
    velocity.y = jumpPower = kLiftOffSpeed;
    // Cleared by hand as in Jump: with both values at 10, GroundCheck sees 10 against 5 and takes
    // him to be rising.
    AnimOnGround = false;
    JumpEvent();
}

void AnimationController::StartRopeFlight() {
    // The wall came within reach during the delay, so he takes hold without flying.
    if (hasWall) {
        MainAnimator->Lower(kShootRopeFly);
        animState = AnimState::WallClimb;
        rope->Disable();
        return EndRope();
    }
    // Both the controller's velocity and the body's are cleared, so that the impulse alone sets
    // the direction.
    velocity = kZero;
    rbody->SetVelocity(kZero);
    SwitchToFlyCamera(true);
    rbody->AddForce(Normalized(ToRopeTarget()) * ropeStartForce, Push::Impulse);
    ropeState = RopeShootState::Flying;
}

void AnimationController::FlyOnRope() {
    const Vec3 toTarget = ToRopeTarget();
    Host().Face(target.point);
    rbody->AddForce(Normalized(toTarget) * ropeForce);
    if (weaponController) weaponController->ActivateFists();
    // Once he is nearly level with the target, vertical speed would carry him past it.
    if (std::abs(toTarget.y) < kLevelWithTarget && rbody->Velocity().y != 0) velocity = Flat(rbody->Velocity());

    // A cancel does not leave the method. Close to the target the arrival test below still puts
    // him on the wall, while the cleared `ropeIsActive` rules out a new shot.
    if (AnimOnGround || hasWall || input.jump) RopeFlyCancel();
    // The distance grows with speed: at 20 m/s and 0.02 s a flight ends 4 m away, before a fast
    // hero can overshoot.
    if (Length(toTarget) < rbody->Speed() * Time::Delta() * kArrivalSteps) {
        RopeFlyFinish();
    } else if (input.shootRope && RopeCooledDown() && ropeIsActive) {
        RopeFlyReshoot();
    }
}

void AnimationController::RopeFlyReshoot() {
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::RopeFlyCancel() {
    // Facing the target may have pitched him up or down; this levels him again.
    Host().SetForward(Flat(Host().Forward()));
    rope->Disable();
    EndRope();
}

void AnimationController::RopeFlyFinish() {
    velocity = kZero;
    rbody->SetVelocity(kZero);
    animState = AnimState::WallClimb;
    // Places him half a metre out along the wall's normal and facing the wall, whatever angle he
    // came from.
    Host().SetPose(target.point + target.normal * kLandingGap, Facing(-target.normal));
    rope->Disable();
    EndRope();
}

void AnimationController::DragRopeTarget() {
    rope->Decrease();
    // Ends the stage before the early return below, so a lost target cannot leave the rope active.
    EndRope();
    // While the rope flew out, its target may have been destroyed or put back in its pool.
    if (!target.collider || !target.collider->Host().ActiveInScene()) return;
    const Vec3 toTarget = ToRopeTarget();
    // The minus turns the direction round, so the target is pulled towards the hero.
    const Yank yank{.pull = -Normalized(toTarget) * ForceScale(Length(toTarget)),
                    .lift = kUp * dragVerticalSpeedComponent,
                    .hitPoint = target.point,
                    .hitOffset = movingTargetOffset,
                    .player = player};
    // The collider may belong to one part of a larger body, so the body's object is preferred.
    yank.Drag(target.body ? target.body->Host() : target.collider->Host());
}

// Resets only the state. The rope itself is dealt with by the callers: Disable, Decrease or
// ShootFail comes first where one has been shot.
void AnimationController::EndRope() {
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
}

}  // namespace Game::Character
