/*
 * Runs in two rhythms. The physics step samples the target, settles the distance that walls allow
 * and moves the follow point; the end of the frame turns the shared angles and places the view
 * from them. The order in PostUpdate matters: UpdateFollow measures the speed that UpdateYRotation
 * needs, UpdateDir then stores the follow point for the next measurement, and auto-aim turns the
 * view that has just been placed.
 */
#include "game/camera_input/modes/third_person_camera_mode.hpp"

#include "game/camera_input/config/game_configs.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"

using namespace engine;

namespace Game::Character {
namespace {

/// A longer move within a frame is a teleport, not speed.
constexpr float kLongestMoveMetres = 5;
constexpr float kDriftRadiansPerMetre = 0.2f;
/// Metres a second.
constexpr float kStandingSpeed = 0.1f;
constexpr float kSwingBackSharePerSecond = 10;
constexpr float kSwungBackRadians = 0.1f;

}  // namespace

DESCRIBE(ThirdPersonCameraMode) {
    FIELDS(AutoReset, AutoResetTimeout, AutoResetSpeed, AutoAimSensitivity, AutoAimDuration);
}

void ThirdPersonCameraMode::Init() {
    SteeredCameraMode::Init();
    UseConfig<ThirdPersonConfig>();
    targetVelocity = 0;
}

void ThirdPersonCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    // With nothing to smooth the follow point, it is taken from the filter in every frame and not
    // just in physics steps.
    if (FollowsRigidly()) targetPos = targetFilter.GetValue();
}

void ThirdPersonCameraMode::FixedStepUpdate() {
    if (!Target) return;
    targetFilter.AddSample(Target->Position());
    // Follow comes last, so the walls are tested with the follow point as it stood before this
    // step.
    ApproachDistance(UpdateCollision(config->GetFloat("Distance")));
    Follow();
}

void ThirdPersonCameraMode::PostUpdate() {
    if (disableInput || !InputManager) return;
    ReadResetInput();
    UpdateFOV();
    if (const auto rotate = InputManager->TryGetInput<Vec2>(InputType::Rotate)) {
        RotateCamera(*rotate);
        // This stays set after the stick is released, until UpdateAutoReset finds the view close
        // enough to its goal.
        hasRotated |= rotationInput;
    }
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void ThirdPersonCameraMode::UpdateFollow() {
    // Height is left out, so falling or jumping does not count as running. A jump of 50 m counts
    // as 5.
    const float moved = std::min(Length(Flat(targetPos - lastTargetPos)), kLongestMoveMetres);
    targetVelocity = moved / Time::Delta();

    const float sideways = Normalized(InputManager->GetInput(InputType::Move, Vec2())).x;
    // The drift fades in over the first second after the player's last turn. Half a second after
    // it, 0.1 m moved fully sideways with a "FollowCoef" of 1 turns the view by 0.5 * 0.1 * 0.2 =
    // 0.01 radians.
    angles.rotX +=
        Clamp01(rotationInputTimeout) * moved * config->GetFloat("FollowCoef") * sideways * kDriftRadiansPerMetre;
}

void ThirdPersonCameraMode::UpdateYRotation() {
    if (rotationInput || targetVelocity <= kStandingSpeed) return;
    // At 5 m/s, with "AutoYRotation" at 0.4 and a frame of 0.02 s, the share is 0.04. The next
    // line halves it if the last turn was half a second ago.
    const float share = Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * Time::Delta());
    angles.rotY = Lerp(angles.rotY, DefaultPitch(), Clamp01(rotationInputTimeout) * share);
}

void ThirdPersonCameraMode::UpdateDir() {
    HoldBehindTarget(DefaultPitch());
    Vec3 direction = angles.Direction();
    UpdateAutoReset(direction);
    PlaceClearOfWalls(direction);
    lastTargetPos = targetPos;
}

void ThirdPersonCameraMode::UpdateAutoReset(Vec3& direction) {
    // ResetIsDue also runs the countdown, so it is asked before `hasRotated`, which would
    // otherwise keep it from being called.
    if (!AutoReset || !ResetIsDue(AutoResetTimeout) || !hasRotated || !Target) return;

    const ViewAngles behind{TargetYaw(), DefaultPitch()};
    // The yaw difference is wrapped first, so that 3.1 and -3.1 count as about 0.08 apart and not
    // 6.2.
    hasRotated = std::abs(Utils::Math::ToPIRange(behind.rotX - angles.rotX)) >= kSwungBackRadians ||
                 std::abs(behind.rotY - angles.rotY) >= kSwungBackRadians;
    const float share = Time::Delta() * AutoResetSpeed * kSwingBackSharePerSecond;
    // Only the direction for this frame's placement changes, not `angles`. The swing carries on
    // because RotateCamera reads the angles back from the view.
    direction = Slerp(kNoRotation, TurnBetween(direction, behind.Direction()), share) * direction;
}

void ThirdPersonCameraMode::UpdateAutoAim() {
    const Ref<TargetManager> aim = TargetManager::Instance();
    if (!aim || !aim->UseAutoAim) return;
    const Ref<Object> target = aim->AutoAimTarget;
    if (target && !target->ActiveInScene()) return;

    const bool aiming = target && InputManager->GetInput(InputType::Aim, false);
    // A finished aim does not pull the view again until the player lets go of the aim input or the
    // target is gone.
    if (currentAutoAimPerformed) {
        if (aiming) return;
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
    } else if (aiming) {
        const Vec3 toTarget = target->Position() + aim->TargetLocalOffset() - View().Position();
        View().SetForward(Lerp(View().Forward(), toTarget, AutoAimSensitivity * Time::Delta()));
        currentAutoAimDuration += Time::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    }
}

REGISTER_TYPE(ThirdPersonCameraModeBIG);

void ThirdPersonCameraModeBIG::Init() {
    // The base Init chooses ThirdPersonConfig itself, so the big configuration has to be chosen
    // after it.
    ThirdPersonCameraMode::Init();
    UseConfig<ThirdPersonConfigBIG>();
}

}  // namespace Game::Character
