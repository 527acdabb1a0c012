// What the controller tells the animator, and what it takes from it.

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/explosions/explosion.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/weapon.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr AnimationName kForward = "Forward", kTurn = "Turn", kCrouch = "Crouch", kSprint = "Sprint",
                        kIsMoving = "IsMoving";
constexpr AnimationName kStrafe = "Strafe", kStrafeDir = "StrafeDir", kSpeedMultiplier = "GroundedSpeedMultiplier";
constexpr AnimationName kOnGround = "OnGround", kJump = "Jump", kJumpLeg = "JumpLeg",
                        kHeroLandings = "UseSuperheroLandings";
constexpr AnimationName kIsOnWater = "IsOnWater", kIsFlying = "IsFlying", kOnRope = "Flying", kGliding = "Gliding",
                        kNearWall = "NearWall";
constexpr AnimationName kReset = "Reset", kDie = "Die";
constexpr AnimationName kDoMelee = "DoMelee", kDoSmash = "DoSmash", kMelee = "Melee", kMeleeType = "MeleeWeaponType",
                        kMeleeSpeed = "MeleeWeaponAttackSpeed";
constexpr AnimationName kRangedType = "RangedWeaponType", kShoot = "RangedWeaponShoot",
                        kRecharge = "RangedWeaponRecharge";
constexpr AnimationName kGetIn = "GetIn", kGetOut = "GetOut", kJumpOut = "JumpOut", kForceGet = "ForceGet",
                        kVehicleType = "VehicleType";
constexpr AnimationName kOnLeftSide = "CharacterLeftFromVehicle", kStartInCar = "StartInCar", kDeadInCar = "DeadInCar";

constexpr float kDampSeconds = 0.1f;
constexpr float kMovingAmount = 0.1f;
/// The share of its clip after which an exit from a vehicle ends.
constexpr float ExitTimeMultipler = 0.7f;
constexpr float kRobotProbeMetres = 4;

void HideCrosshair(bool hide) {
    if (const auto aiming = TargetManager::Instance()) aiming->HideCrosshair = hide;
}

}  // namespace

void AnimationController::UpdateAnimator() {
    if (!MainAnimator->Ready()) return;
    WriteMotionParameters();
    // Each trigger withdraws the other, so that one still pending cannot undo the newer request.
    // If both are asked for in one step, dying comes last and wins.
    if (input.reset) {
        MainAnimator->Raise(kReset);
        MainAnimator->Lower(kDie);
    }
    if (input.die) {
        MainAnimator->Raise(kDie);
        MainAnimator->Lower(kReset);
    }
    // With a multiplier of 1.5, clips play at 1.5 on the ground and at 1 in the air. Below 1, or
    // without move input, the playback speed stays as it was.
    if (animSpeedMultiplier >= 1 && WantsToMove())
        MainAnimator->Speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1;
    WriteAttackParameters();
}

void AnimationController::WriteMotionParameters() {
    Animator& animator = *MainAnimator;
    const bool swims = IsSwimming();
    // In an ordinary jump or fall the clips must not drive the body; the velocity worked out by
    // `Move` carries it.
    animator.AppliesRootMotion = AnimOnGround || IsSuperFlying || swims;
    // The parameter called `Flying` stands for the rope, from the start delay onwards. Superhero
    // flight has `IsFlying`, set below.
    animator.SetBool(kOnRope, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetBool(kNearWall, hasWall);
    animator.SetBool(kGliding, IsGliding);
    animator.SetBool(kHeroLandings, useSuperheroLandings);
    animator.SetBool(kStrafe, input.AttackState.Aim);
    animator.SetFloat(kStrafeDir, strafeAmount);
    animator.EaseFloat(kForward, forwardAmount, kDampSeconds);
    animator.SetBool(kSprint, input.sprint);
    animator.SetBool(kIsFlying, IsSuperFlying);

    const bool isRobot = player && player->IsTransformer;
    // A transformer under water is not shown as swimming: it keeps its ground animation, with a
    // speed scale for the water.
    const bool wades = isRobot && player->IsDrowning;
    animator.SetBool(kIsOnWater, swims && !wades);
    if (isRobot)
        animator.SetFloat(kSpeedMultiplier,
                          wades ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);

    // Any strafe counts as moving, but a forward amount of 0.05 does not.
    animator.SetBool(kIsMoving, strafeAmount != 0 || std::abs(forwardAmount) > kMovingAmount);
    // While the hero aims, turn and crouch keep the values last written here.
    if (!input.AttackState.Aim) {
        animator.EaseFloat(kTurn, turnAmount * turnAnimMult, kDampSeconds);
        animator.SetBool(kCrouch, animState == AnimState::Crouch);
    }

    animator.SetBool(kOnGround, AnimOnGround);
    if (AnimOnGround) {
        // Tells which half of the run cycle is playing, and so which leg leads: a time of 3.4 with
        // an offset of 0.2 wraps to 0.6, the second half, and negates the amount. As it is written
        // only on the ground, the value from take-off lasts through the jump.
        const float runCycle = Wrap(animator.State().time + advancedSettings.runCycleLegOffset, 1);
        animator.SetFloat(kJumpLeg, runCycle < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!swims) {
        // Taken from the working copy, because `Move` writes it to the body only after the
        // animator is updated.
        animator.SetFloat(kJump, velocity.y);
    }
}

void AnimationController::WriteAttackParameters() {
    Animator& animator = *MainAnimator;
    const ::AttackState& attack = input.AttackState;
    const bool strikes = attack.MeleeAttackState != MeleeAttackState::None;
    const bool smashes = strikes && SmashPrefab;
    // The look goal is dropped during a smash, so `OnIkPass` leaves the clip's pose alone.
    useIKLook = !smashes;
    animator.SetBool(kDoSmash, smashes);
    animator.SetBool(kDoMelee, strikes && !smashes);
    // The crosshair comes back one step after the last blow.
    HideCrosshair(strikes || meleePerformed);
    // Set after the crosshair call, which needs the value of the step before. A smash does not
    // count, so the crosshair returns in the first step without a strike.
    meleePerformed = strikes && !smashes;
    if (meleePerformed) {
        animator.SetFloat(kMeleeSpeed, meleeWeaponAttackSpeedMultipler);
        animator.SetInt(kMelee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(kMeleeType, static_cast<int>(attack.MeleeWeaponType));
    }

    animator.SetBool(kShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetInt(kRangedType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(kRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
}

// One mover is chosen by state, with obstacles and walls ahead of flight. On foot, the clip sets
// the rotation and, on the ground or in water, the velocity too. In a plain jump the velocity is
// left alone.
void AnimationController::OnRootMotion(const RootMotion& motion) {
    if (isGetinOutState || !capsule) return;
    if (animState == AnimState::Obstacle) {
        ObstacleMovement();
    } else if (IsWallClimbing()) {
        ClimbMovement(motion);
    } else if (IsSuperFlying) {
        SuperFlyMovement();
    } else {
        Host().SetRotation(motion.rotation);
        if (animState == AnimState::MoveAim) {
            const Vec3 look = LocalLook();
            // Added on top of the clip's rotation, which was set just above and would otherwise
            // erase it.
            Host().Turn({0, AimTurn(std::atan2(look.x, look.z)), 0});
        }
        // The clip gives a distance for the frame, so it is divided by the frame time: 0.1 m in
        // 0.02 s is 5 m/s before the multiplier. A frame of zero length would divide by zero.
        if ((AnimOnGround || IsSwimming()) && Time::Delta() > 0)
            rbody->SetVelocity(Flat(motion.move) * moveSpeedMultiplier / Time::Delta());
    }
    // `ShootinIKHandler` reads this through `IsAming`, so during a recharge the left hand is free
    // to leave the gun.
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState != RangedAttackState::Recharge;
}

void AnimationController::OnIkPass(IkGoals& goals) {
    if (!useIKLook || !capsule) return;
    LookAtWeights weights = advancedSettings.IdlelookAtWeights;
    Vec3 aimOffset;
    // Being able to attack is enough for the aiming weights and the weapon's offset, even when the
    // hero does not aim.
    if (input.AttackState.Aim || input.AttackState.CanAttack) {
        weights = IsSuperFlying ? advancedSettings.FlyAimlookAtWeights : advancedSettings.AimlookAtWeights;
        if (const auto weapon = weaponController ? weaponController->currentWeapon : nullptr)
            aimOffset = Host().Right() * weapon->AimOffset.x + Host().Up() * weapon->AimOffset.y;
    }
    // Replaces the look point of the input until the next `Move`, so turns made in between follow
    // the target as well.
    if (lookTarget) lookPos = lookTarget->Position();
    // The weapon's offset is per metre of distance, which keeps its angle the same near and far:
    // 0.1 shifts the point by 1 m at 10 m and by 2 m at 20 m.
    const Vec3 point = lookPos + aimOffset * Distance(lookPos, Host().Position());
    goals.look = {point, weights.weight, weights.bodyWeight, weights.headWeight, weights.clampWeight};
}

void AnimationController::SetGetInTrigger(Ref<Vehicle::DrivableVehicle> vehicle) {
    MainAnimator->Raise(kGetIn);
    MainAnimator->SetInt(kVehicleType, static_cast<int>(vehicle->GetVehicleType()));
}

// `force` matters when getting in and in an ordinary exit; jumping out ignores it. `jumpInAir`
// matters only when jumping out, where it takes the animator off the ground at once.
void AnimationController::GetInOutVehicle(Vehicle::VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft,
                                          bool jump, bool jumpInAir) {
    MainAnimator->SetInt(kVehicleType, static_cast<int>(vehicleType));
    MainAnimator->SetBool(kOnLeftSide, isLeft);
    MainAnimator->SetBool(kJumpOut, jump);
    MainAnimator->Raise(isGettingIn ? kGetIn : kGetOut);
    if (isGettingIn || !jump) {
        MainAnimator->SetBool(kForceGet, force);
    } else if (jumpInAir) {
        MainAnimator->SetBool(kOnGround, false);
    }
    // With an inactive model no end is scheduled, and `isGetinOutState` stays as it was.
    if (!isGettingIn && MainAnimator->Host().ActiveInScene()) EndExitAfterClip();
}

void AnimationController::StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead) {
    MainAnimator->SetInt(kVehicleType, static_cast<int>(vehicleType));
    MainAnimator->SetBool(kForceGet, force);
    MainAnimator->SetBool(kDeadInCar, driverDead);
    MainAnimator->Raise(kStartInCar);
    EndExitAfterClip();
}

void AnimationController::EndExitAfterClip() {
    // Must be raised before the delay runs out, since `ExitAnimEnd` does nothing without it. Root
    // motion is ignored from here on.
    isGetinOutState = true;
    const float clipSeconds = MainAnimator->State().seconds;
    // A clip of 2 s ends the exit after 1.4 s. When no length is known, a single step is waited.
    ExitAnimEndDelay(clipSeconds > 0 ? clipSeconds * ExitTimeMultipler : Time::Step());
}

void AnimationController::ExitAnimStart() {
    // An exit already under way is left alone, so the player is not disabled a second time.
    if (isGetinOutState) return;
    if (player) player->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEnd() {
    // The flag lets the first call finish the exit; further ones, such as a delayed call arriving
    // late, do nothing.
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    capsule->SetEnabled(true);
    player->ShowWeapon();
    // An empty parent detaches the hero, so that he no longer moves with what he was attached to.
    // A transformer keeps its parent.
    if (!player->IsTransformer) player->Host().SetParent({});
    player->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::ExitAnimEndDelay(float delay) { After(delay, &AnimationController::ExitAnimEnd); }

// Does nothing when there is no blast to spawn.
void AnimationController::Smash() {
    if (!SmashPrefab) return;
    // The offset is in the hero's own space, so the default puts the blast 1 m in front of him
    // whichever way he faces.
    const Vec3 position = Host().Position() + Host().DirectionToWorld(SmashOffset);
    GlobalComponent::PoolManager::Instance()
        ->GetFromPool<Effects::Explosion>(SmashPrefab, position)
        ->Init(player, {Host()});
}

bool AnimationController::HasRobotInFront() const {
    // Only the length of the player's offset is used, as the height of the ray above the feet. A
    // player and a `TargetManager` must exist.
    const Ray ahead{Host().Position() + kUp * Length(player->NPCShootVectorOffset()), Host().Forward()};
    const auto hit = Physics::CastRay(ahead, kRobotProbeMetres, TargetManager::Instance()->ShootingLayerMask);
    // Only what the ray reports as hit counts, so a wall reported in front of a robot gives false.
    return hit && (hit->collider->Host().Tag() == "Player" || hit->collider->Host().Tag() == "Robot");
}

}  // namespace Game::Character
