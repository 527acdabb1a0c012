/*
 * Works out how the body turns and how fast it goes. Move reads the velocity of the physics body
 * into a member, lets the steps after it change that and writes it back at the end. The order
 * matters: the turn needs the converted input, and friction, velocity and the graph need the
 * result of GroundCheck.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"

using namespace engine;

namespace Game::Enemy {

namespace {

/// Metres a second.
constexpr float MaxCheckGroundVerticalVelocity = 5;
constexpr float AirSpeed = 6;
constexpr float AirControl = 2;
constexpr float kStandingPace = 0.01f;
constexpr float kAutoTurnScale = 0.001f;
// Metres. Ground anywhere along the long ray counts, and the body is drawn down to it.
constexpr float kGroundRayLift = 0.1f;
constexpr float kGroundRayLength = 10.5f;
constexpr float kStepRayLength = 0.4f;

}  // namespace

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator) return;
    input = newInput;
    lookPos = input.LookPos;
    velocity = rbody->Velocity();

    ConvertMoveInput();
    TurnTowardsLookPoint();
    ApplyExtraTurnRotation();
    GroundCheck();
    SetFriction();
    if (onGround) {
        HandleGroundedVelocities();
    } else {
        HandleAirborneVelocities();
    }
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

bool SmartHumanoidAnimationController::HasNoInput() const { return NearlyEqual(input.CamMove, kZero); }

void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vec3 local = rootTransform->DirectionToLocal(input.CamMove);
    // The sign of a zero would otherwise read as a half turn.
    turnAmount = HasNoInput() ? 0 : std::atan2(local.x, local.z);
    forwardAmount = input.AttackState.Aim ? input.InputMove.y : local.z;
    strafeAmount = input.AttackState.Aim ? input.InputMove.x : local.x;
}

void SmartHumanoidAnimationController::TurnTowardsLookPoint() {
    if (std::abs(forwardAmount) >= kStandingPace) return;
    const Vec3 local = rootTransform->DirectionToLocal(lookPos - rootTransform->Position());
    const float angle = Degrees(std::atan2(local.x, local.z));
    // Comes on top of any turn from the move itself: 90 degrees at an AutoTurnSpeed of 10 adds
    // 0.9.
    if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * kAutoTurnScale;
}

void SmartHumanoidAnimationController::ApplyExtraTurnRotation() const {
    // Standing gives StationaryTurnSpeed and a pace of 1 gives MovingTurnSpeed. At a speed of 180,
    // half a radian turns the body 1.8 degrees in 0.02 s.
    const float turnSpeed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    rootTransform->Turn({0, turnAmount * turnSpeed * Time::Delta(), 0});
}

void SmartHumanoidAnimationController::GroundCheck() {
    // Rising at 2.5 m/s or more skips the check, so the body is not drawn back down; onGround
    // keeps its last value.
    if (velocity.y >= MaxCheckGroundVerticalVelocity / 2) return;
    const Ray down(rootTransform->Position() + kUp * kGroundRayLift, kDown);
    const auto ground = Physics::CastRay(down, kGroundRayLength, GroundLayerMask, Triggers::Skip);
    const bool wasOnGround = std::exchange(onGround, ground.has_value());
    rbody->UseGravity = !onGround;
    if (!onGround) return;
    if (velocity.y <= 0) StickToGround(ground->point);
    // Reported once for each return to the ground, as soon as the ray finds it, which can be up to
    // 10.4 m before the feet touch.
    if (!wasOnGround) OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::StickToGround(Vec3 groundPoint) const {
    const Vec3 position = rootTransform->Position();
    // Ground right ahead, such as a step, stops the pull, which would otherwise work against
    // climbing it.
    if (Physics::CastRay({position, rootTransform->Forward()}, kStepRayLength, GroundLayerMask, Triggers::Skip)) return;
    rbody->Host().SetPose(Approach(position, groundPoint, Time::Delta() * GroundStickyEffect),
                          FromEuler(0, rootTransform->Euler().y, 0));
}

void SmartHumanoidAnimationController::SetFriction() const {
    mainCollider->Material = onGround && HasNoInput() ? HighFrictionMaterial : ZeroFrictionMaterial;
}

void SmartHumanoidAnimationController::HandleGroundedVelocities() { velocity = HasNoInput() ? kZero : Flat(velocity); }

void SmartHumanoidAnimationController::HandleAirborneVelocities() {
    // Takes on a small share of the wanted speed in each frame, 4% at 0.02 s, and leaves the
    // falling speed alone.
    velocity = Lerp(velocity, WithY(input.CamMove * AirSpeed, velocity.y), AirControl * Time::Delta());
    rbody->UseGravity = true;
    // Gravity already acts once by itself, so a multiplier of 2 adds it once more and 1 adds
    // nothing.
    rbody->AddForce(Physics::kGravity * (GravityMultiplier - 1));
}

}  // namespace Game::Enemy
