/*
 * Steers the fighter in each frame by what the slow decisions left behind. ProceedMove fills a
 * Steering by standing, fleeing or following the planned path, bends it round obstacles where
 * needed and passes it to AnimationController, which does the moving. The triggers round the body
 * raise the blocked flags through UpdateSensorInfo; ProceedMove drops them at its end, so a flag
 * speaks only of contacts since the last move.
 */
#include "engine/navigation/path_agent.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"

using namespace engine;

namespace Game::Enemy {

namespace {

constexpr float TargetHeightOffset = 1.4f;
constexpr Vec3 kEyeLevel{0, TargetHeightOffset, 0};
constexpr float LerpMult = 2;
/// Seconds that it keeps to a way round an obstacle.
constexpr float EvadeTime = 1;
constexpr float RunOutEvadeTime = 5;
/// A pace that only turns the body.
constexpr float kTurningPace = 0.01f;

}  // namespace

void SmartHumanoidController::UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType sensorType) {
    using enum SmartHumanoidCollisionTrigger::HumanoidSensorType;
    (sensorType == Front ? frontBlocked : sensorType == Right ? rightBlocked : leftBlocked) = true;
}

void SmartHumanoidController::ProceedMove() {
    const Vec3 here = rootTransform->Position();
    Steering steering{.lookPoint = here + rootTransform->Forward() + kEyeLevel};
    if (!moveToDestination) {
        TurnOnTheSpot(steering);
    } else if (currentActionState == ActionState::RunOut && enemyTarget) {
        const Vec3 away = Filtered(here - enemyTarget->Host().Position());
        SteerAlong(CalculateMoveVectorWithObstaclesAvoid(away, true, RunOutEvadeTime), steering);
    } else if (NavMeshAgent->HasPath()) {
        const Vec3 onward = Filtered(NavMeshAgent->SteeringTarget() - here);
        // While attacking it keeps to the path and takes no way round obstacles.
        SteerAlong(attackEnemy ? onward : CalculateMoveVectorWithObstaclesAvoid(onward, true, EvadeTime), steering);
    }
    if (strafeTimer > 0) {
        // Overrides the direction chosen before. The sidestep shows only while aiming, since the
        // body reads InputMove only then.
        steering.moveVector = Normalized(enemyTargetPosition - here);
        steering.sidestep = rightBlocked ? -RunSpeed : RunSpeed;
        strafeTimer -= Time::Delta();
    }

    // Eases the pace: from 0 towards 1 at 0.02 s a frame it goes 0.04, 0.078 and so on.
    smoothedSpeed = Lerp(smoothedSpeed, steering.targetSpeed, LerpMult * Time::Delta());
    AnimationController->Move({.CamMove = steering.moveVector * moveSpeed,
                               .InputMove = {steering.sidestep, smoothedSpeed, 0},
                               .LookPos = steering.lookPoint,
                               .SmoothAimRotation = true,
                               .AimTurn = true,
                               .AttackState = currentAttackState});
    DropSensorStatus();
}

void SmartHumanoidController::TurnOnTheSpot(Steering& steering) {
    NavMeshAgent->SetStopped(true);
    steering.lookPoint = enemyTargetPosition + kEyeLevel;
    if (!enemyTarget) return;
    steering.moveVector = Normalized(enemyTargetPosition - rootTransform->Position());
    moveSpeed = kTurningPace;
}

void SmartHumanoidController::SteerAlong(Vec3 direction, Steering& steering) const {
    steering.moveVector = direction;
    steering.lookPoint = rootTransform->Position() + direction + kEyeLevel;
    steering.targetSpeed = moveSpeed;
}

Vec3 SmartHumanoidController::Filtered(Vec3 direction) {
    // Unit samples let a near and a far point weigh the same. Mixing them can shorten the result,
    // as halfway between (1, 0) and (0, 1) lies (0.5, 0.5), so it is normalised again.
    velocityFilter.AddSample(Normalized(Vec2(direction.x, direction.z)));
    const Vec2 smoothed = Normalized(velocityFilter.GetValue());
    return {smoothed.x, 0, smoothed.y};
}

// After a contact it keeps to one stashed direction until evadeTimer runs out, instead of turning
// back into the obstacle at once.
Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, bool resetEvade,
                                                                    float evadeTime) {
    Vec3 result = currentMoveVector;
    if (evadeTimer > 0) {
        if (stashedMoveVector == kZero) stashedMoveVector = currentMoveVector;
        result = stashedMoveVector;
        if (resetEvade) evadeTimer -= Time::Delta();
        if (evadeTimer <= 0) stashedMoveVector = kZero;
    }
    if (frontBlocked) {
        const Vec3 right = rootTransform->Right();
        // Turns 45 degrees off a straight course, to the right unless only the right is blocked:
        // (0, 0, 1) becomes (0.71, 0, 0.71). A contact during the evasion bends the stashed
        // direction again.
        result = Normalized(rightBlocked && !leftBlocked ? result - right : result + right);
        evadeTimer = evadeTime;
        stashedMoveVector = result;
    }
    return result;
}

}  // namespace Game::Enemy
