/*
 * Adds speed-dependent behaviour to the steered camera. Derived modes feed in positions during
 * their physics step, which gives the velocity; in UpdateDir they call UpdateAngles and
 * UpdateRollback, which use it. A turn by the player sets the automatic turn back to its lowest
 * speed.
 */
#include "game/camera_input/modes/travelling_camera_mode.hpp"

#include "game/camera_input/panels/controls.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
/// Once it follows the direction of travel, it goes on down to this share of "WhenRotateSpeed".
constexpr float kKeepFollowingShare = 0.1f;

}  // namespace

void TravellingCameraMode::Init() {
    SteeredCameraMode::Init();
    targetVelocity = kZero;
    velocityFilter.Reset(kZero);
}

void TravellingCameraMode::PostUpdate() {
    ReadResetInput();
    UpdateFOV();
    RotateCamera({Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")});
    if (rotationInput) RestartAutoTurn();
    UpdateDistance();
    UpdateDir();
}

void TravellingCameraMode::UpdateAngles() {
    HoldBehindTarget(RestingPitch());
    UpdateAutoReset();
}

void TravellingCameraMode::UpdateTargetVelocity(Vec3 position) {
    // Without elapsed time the last velocity stands, which avoids a division by zero.
    if (Time::Delta() <= 0) return;
    targetVelocity = (position - lastTargetPos) / Time::Delta();
    velocityFilter.AddSample(targetVelocity);
}

void TravellingCameraMode::UpdateRollback() {
    // The extra distance is at most "Distance" itself. With a "Distance" of 6 and a
    // "SpeedRollback" of 0.02, 25 m/s gives a share of 0.5 and 3 m more.
    const float share = Clamp01(config->GetFloat("SpeedRollback") * Length(velocityFilter.GetValue()));
    rollbackDistance = config->GetFloat("Distance") * share;
}

void TravellingCameraMode::UpdateAutoReset() {
    if (!config->GetBool("AutoReset")) return;
    if (ResetIsDue(config->GetFloat("AutoResetTimeout"))) {
        TurnTowardsGoal(ViewAngles{ChooseGoalYaw(), RestingPitch()}.Direction());
    } else {
        autoCameraVelocityTurn = false;
    }
}

float TravellingCameraMode::ChooseGoalYaw() {
    const float kmh = Length(targetVelocity) * kKmhPerMetrePerSecond;
    // Two thresholds keep the turn from flickering on and off: with "WhenRotateSpeed" at 20,
    // following starts above 20 km/h and lasts until the speed is down to 2.
    const float threshold = config->GetFloat("WhenRotateSpeed") * (autoCameraVelocityTurn ? kKeepFollowingShare : 1);
    autoCameraVelocityTurn = kmh > threshold;
    if (autoCameraVelocityTurn) return ViewAngles::Of(targetVelocity).rotX;

    RestartAutoTurn();
    // Too slow to follow, the goal keeps the present yaw, so only the pitch goes back to rest.
    return angles.rotX;
}

void TravellingCameraMode::TurnTowardsGoal(Vec3 goal) {
    const Vec3 current = angles.Direction();
    const float degreesLeft = Angle(current, goal);
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // The speed builds up by a factor per frame: from 10 degrees a second, with a factor of 1.1
    // and 90 degrees left, it becomes 11. The step below is cut to the angle left, so the turn
    // cannot overshoot.
    autoRotSpeed = Clamp(degreesLeft, autoRotSpeed, fastest);

    const float stepDegrees = std::min(degreesLeft, autoRotSpeed * Time::Delta());
    if (stepDegrees <= 0) RestartAutoTurn();
    angles = ViewAngles::Of(TurnTowards(current, goal, stepDegrees));
}

}  // namespace Game::Character
