// Standing, jumping and falling.

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/picture.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/sensors/surface_sensor.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr int kStepsBetweenFallSamples = 5;

/// Metres.
constexpr float kStepAheadReach = 0.7f;
constexpr float kFarAboveGround = 0.2f;
constexpr float kCeilingProbeDepth = 0.2f;
constexpr float kCeilingProbeReach = 0.7f;

/// Metres a second.
constexpr float kLeastStickSpeed = 0.1f;
constexpr float kClimbingDownSpeed = 0.1f;
constexpr float kJumpSpeedPerCharge = 35;
/// Added in every step in the air; it also carries a jump onto a wall.
constexpr float kAirborneNudge = 0.1f;

constexpr float kChargeDrainPerSecond = 1.5f;
constexpr float kEmptyCharge = 0.01f;

/// The lowest that the capsule's object can stand here. On a slope or a kerb's edge that is above the ground under it.
float RestingHeight(const CapsuleCollider& capsule, LayerMask ground) {
    // Only the X scale is used, so the object is taken to be scaled evenly.
    const float radius = capsule.Radius() * capsule.Host().Scale().x;
    // Slightly slimmer, so that the cast does not start inside a wall that the hero leans on.
    const float probeRadius = radius * 0.97f;
    // The centre starts two radii up and sinks at most to the hero's own height. With a radius of
    // 0.3 the probe has 0.291: on flat ground at 0 it stops after 0.309, and 0.6 - 0.309 - 0.291
    // gives 0.
    const Ray down{capsule.Host().Position() + kUp * (2 * radius), kDown};
    const auto hit = Physics::CastSphere(down, probeRadius, 2 * radius, ground, Triggers::Skip);
    // Minus infinity loses the max in StickToGround, which leaves the sensor's height to decide.
    return hit ? down.At(hit->distance).y - probeRadius : -kInfinity;
}

}  // namespace

void AnimationController::GroundCheck() {
    // An obstacle climb runs its own gravity and position between ClimbStart and ClimbEnd.
    if (animState == AnimState::Obstacle) return;
    if (IsSwimming() && !ropeIsActive) {
        rbody->UseGravity = false;
        animState = AnimState::Move;
    }

    const bool wasOnGround = AnimOnGround;
    // A hero on a wall is not on the ground while he holds on or climbs up, though the ground is still under his feet
    // when he takes hold in the step of his jump; he reaches it by climbing down.
    const bool takingOff = velocity.y >= jumpPower * 0.5f || (IsWallClimbing() && velocity.y > -kClimbingDownSpeed);
    // Comes before StickToGround, which switches gravity off again for a hero who stands.
    if (!takingOff) rbody->UseGravity = !IsSuperFlying && !IsSwimming();
    // While he takes off, the sensor may still see the ground he left. After a jump with a power
    // of 42 it is ignored until his rise slows below 21. In super flight it is read in any case.
    if (!takingOff || IsSuperFlying) {
        AnimOnGround = SurfaceSensor->AboveGround();
        if (AnimOnGround && ShouldStickToGround() && !IsSuperFlying) StickToGround();
        if (AnimOnGround && animState == AnimState::Jump) animState = defAnimState;
    }

    if (!AnimOnGround) {
        // Renewed in every step in the air, so the repeat delay in CanJump counts from the
        // landing.
        lastAirTime = Time::Now();
    } else if (!wasOnGround && OnFallImpactCallback && !IsSuperFlying) {
        // Passes the last sample, in the hero's local space, not the current velocity. The
        // sampling below comes later, so that the landing step cannot overwrite it first.
        OnFallImpactCallback(prevFallVelocity);
        velocity.x = velocity.z = 0;
    }

    if (FUCounts >= kStepsBetweenFallSamples) {
        prevFallVelocity = Host().DirectionToLocal(velocity);
        FUCounts = 0;
    }
}

bool AnimationController::ShouldStickToGround() const {
    return animState != AnimState::Jump && !IsWallClimbing() && !InFlightState() && !ropeIsActive && !IsSwimming();
}

void AnimationController::StickToGround() {
    const Vec3 position = Host().Position();
    const LayerMask ground = advancedSettings.GroundLayerMask;
    // No snapping while he rises, or when something stands close ahead at foot level, such as a
    // step he is about to mount. Gliding and gravity still end below.
    if (velocity.y <= 0 && !Physics::CastRay({position, Host().Forward()}, kStepAheadReach, ground)) {
        const float stickiness = advancedSettings.groundStickyEffect;
        // The min lets the resting height hold him up but not lift him. At 1.0 with the sensor at
        // 0.8, a resting height of 0.9 gives 0.9, and one of 1.2 leaves him at 1.0.
        const float height =
            std::max(SurfaceSensor->CurrGroundSurfaceHeight(), std::min(position.y, RestingHeight(*capsule, ground)));
        float rate = std::max(Dot(velocity, Host().Forward()), kLeastStickSpeed);
        // Stickiness counts twice over a large gap. At 6 and 0.02 s, a walk at 3 m/s moves him by
        // up to 0.36 m, and a gap above 0.2 m raises that to 0.72 m.
        if (std::abs(height - position.y) > kFarAboveGround) rate = std::max(rate, stickiness);
        Host().SetPosition(WithY(position, Approach(position.y, height, rate * Time::Delta() * stickiness)));
        KeepOnlyYaw();
    }
    SetGliding(false);
    // Without gravity he does not creep down a slope. GroundCheck decides afresh in its next call.
    rbody->UseGravity = false;
}

void AnimationController::SetFriction() {
    // High friction holds a standing hero in place; without friction a moving or airborne one
    // slides along walls instead of sticking to them.
    if (AnimOnGround && !IsSuperFlying && !WantsToMove()) {
        capsule->Material = advancedSettings.highFrictionMaterial;
    } else {
        capsule->Material = advancedSettings.zeroFrictionMaterial;
        rbody->Locks.X = rbody->Locks.Z = true;
    }
}

void AnimationController::HandleGroundedVelocities() {
    // Drops any vertical speed, so it has to come before Jump sets the new one.
    velocity = WantsToMove() ? Flat(velocity) : kZero;
    ResetModelRotation();

    // Holding the button charges and letting go jumps. If CanJump refuses, the attempt is repeated
    // in later steps while the charge drains: 0.5 lasts about a third of a second. Jump reads the
    // charge, so it is cleared only afterwards.
    if (input.jump) {
        SetJumpCharge(jumpCharge + Time::Delta());
        jumpPowerState = true;
    } else if (jumpPowerState) {
        const bool jumps = CanJump();
        if (jumps) Jump();
        const float left = jumpCharge - kChargeDrainPerSecond * Time::Delta();
        jumpPowerState = !jumps && left > kEmptyCharge;
        SetJumpCharge(jumpPowerState ? left : 0);
    }
}

void AnimationController::SetJumpCharge(float charge) {
    // The clamp means that holding the button for longer than a second adds nothing.
    jumpCharge = Clamp01(charge);
    if (jumpPowerFiller) jumpPowerFiller->SetFill(jumpCharge);
}

bool AnimationController::CanJump() const {
    const bool inJumpingState = animState == AnimState::Move || animState == AnimState::Jump || IsWallClimbing() ||
                                animState == AnimState::GetInOutVehicle;
    // Starts 0.2 m below the top of the capsule, so that a ceiling touching the head is still hit.
    // The reach of 0.7 m leaves 0.5 m of headroom to check.
    const Ray toCeiling{capsule->WorldBounds().max - Host().Up() * kCeilingProbeDepth, kUp};
    return inJumpingState && MainAnimator->State().Is("Grounded") &&
           Time::Now() > lastAirTime + advancedSettings.jumpRepeatDelayTime &&
           !Physics::CastRay(toCeiling, kCeilingProbeReach, advancedSettings.GroundLayerMask) &&
           (!player || player->EnoughStaminaForJump());
}

void AnimationController::Jump() {
    // A full charge with a minimum of 0.2 gives 1.2 * 35 = 42. GroundCheck measures the take-off
    // against this same value.
    jumpPower = (jumpCharge + minJumpPower) * kJumpSpeedPerCharge;
    JumpEvent();
    // Cleared by hand, because GroundCheck does not read the sensor during a take-off.
    AnimOnGround = false;
    animState = AnimState::Jump;
    velocity = WithY(input.camMove * airSpeed, jumpPower);
}

void AnimationController::HandleAirborneVelocities() {
    rbody->UseGravity = !ropeIsActive && !IsWallClimbing();
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // Only the horizontal part is blended, as the target carries the current vertical speed.
        velocity = Lerp(velocity, WithY(input.camMove * airSpeed, velocity.y), Time::Delta() * airControl);
    }
    // The body's own gravity already supplies one share, so a multiplier of 2 adds one more and 1
    // adds none.
    if (rbody->UseGravity) rbody->AddForce(Physics::kGravity * (gravityMultiplier - 1), Push::Acceleration);

    velocity += Host().Forward() * kAirborneNudge;
    const float fallSpeed = -rbody->Velocity().y;
    // Past this speed the jump counts as a fall, which selects the other gravity multiplier from
    // the next step on.
    if (fallSpeed > jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

}  // namespace Game::Character
