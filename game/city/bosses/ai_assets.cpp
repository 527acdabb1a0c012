/*
 * Holds the actions and decisions from which boss states are built. They keep their settings in
 * fields and work on the StateController passed in, reading and writing its chase target and
 * waypoint index. Actions drive the boss's movement and shooting, while decisions answer yes or
 * no, and some also set the chase target or turn the boss.
 */
#include "game/city/bosses/ai_assets.hpp"

#include "engine/navigation/path_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/bosses/boss_body.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/city/bosses/state_controller.hpp"

using namespace engine;

namespace Game::Mission::Boss {

namespace {

// Needs a chase target. ChaseAction, LookDecision or SelectPlayerTransformDecision must have set
// one before a state attacks, turns to the target or measures range.
Vec3 ChasePosition(const StateController& c) { return c.chaseTarget->Position(); }

}  // namespace

DESCRIBE(AttackAction) { FIELDS(indexWeapon, stopMove, rotateToTarget); }

void AttackAction::Act(StateController& c) {
    // With stopMove false the boss still halts during an attack, because Stoping also checks for a
    // running one.
    c.m_Movment->Stoping(stopMove);
    if (rotateToTarget)
        c.m_Movment->RotateToTarget(ChasePosition(c), 2 * c.m_EnemyStats->searchingTurnSpeed * Time::Delta(), false);
    c.m_Shooting->Atack(indexWeapon);
}

DESCRIBE(ChaseAction) {}

void ChaseAction::Act(StateController& c) {
    if (!c.chaseTarget) c.chaseTarget = &Character::PlayerManager::Hero().Host();
    c.m_Movment->SetDestination(ChasePosition(c));
    c.m_Movment->Stoping(false);
}

DESCRIBE(PatrolAction) {}

void PatrolAction::Act(StateController& c) {
    // An index outside the list throws here, and so does an empty list, before the modulo below
    // could divide by zero.
    c.m_Movment->SetDestination(c.m_WayPoints.at(c.nextWayPoint).position);
    c.m_Movment->Stoping(false);
    // The index wraps round: with four waypoints, 3 is followed by 0.
    if (c.m_Movment->remainingDistance() < c.m_Movment->stoppingDistance() && !c.m_Movment->pathPending())
        c.nextWayPoint = (c.nextWayPoint + 1) % int(c.m_WayPoints.size());
}

DESCRIBE(RotateToChaserAction) { FIELDS(turnSpeed); }

void RotateToChaserAction::Act(StateController& c) {
    c.m_Movment->m_NavMeshAgent->SetStopped(true);
    // The default of 120 at 60 frames a second gives 2 radians a frame, so even a half turn (3.14)
    // is done in two frames. The last argument makes the turn wait while an attack runs.
    c.m_Movment->RotateToTarget(ChasePosition(c), turnSpeed * Time::Delta(), true);
}

DESCRIBE(WalkToPoint) { FIELDS(indexLevelPoint); }

void WalkToPoint::Act(StateController& c) {
    // A PatrolAction that runs later carries on from this point.
    c.nextWayPoint = indexLevelPoint;
    c.m_Movment->SetDestination(c.m_WayPoints.at(indexLevelPoint).position);
    c.m_Movment->Stoping(false);
}

DESCRIBE(ActiveStateDecision) {}

bool ActiveStateDecision::Decide(StateController& c) { return c.chaseTarget && c.chaseTarget->ActiveInScene(); }

DESCRIBE(FullHealthDecision) {}

bool FullHealthDecision::Decide(StateController& c) { return !NearlyEqual(c.m_HitEntity->GetHpStatus(), 1); }

DESCRIBE(HealthLowerThanDecision) { FIELDS(value); }

bool HealthLowerThanDecision::Decide(StateController& c) { return c.m_HitEntity->GetHpStatus() < value; }

DESCRIBE(LookDecision) { FIELDS(LookMask); }

bool LookDecision::Decide(StateController& c) {
    const EnemyStats& stats = *c.m_EnemyStats;
    const auto hit = Physics::CastSphere(Ray{c.eyes->Position(), c.eyes->Forward()}, stats.lookSphereCastRadius,
                                         stats.lookRange, LookMask);
    // If the cast hits something else, the player counts as unseen. The earlier chase target is
    // then kept, so losing sight does not end a chase.
    if (!hit || hit->collider->Host().Tag() != "Player") return false;
    c.chaseTarget = &hit->collider->Host();
    return true;
}

DESCRIBE(OnHitDecision) { FIELDS(timeInterval); }

// With a hit at 10.0 seconds, the answer is true at 10.2 and false at 10.4.
bool OnHitDecision::Decide(StateController& c) { return Time::Now() - c.m_HitEntity->m_LastHitTime < kHitWindow; }

DESCRIBE(RangeDecision) { FIELDS(range); }

bool RangeDecision::Decide(StateController& c) {
    // The distance is measured first, so a chase target is needed even when the player touches the
    // boss.
    return Distance(c.Host().Position(), ChasePosition(c)) < range || c.m_Shooting->playerBeside;
}

DESCRIBE(ScanDecision) {}

bool ScanDecision::Decide(StateController& c) {
    // The boss stops and turns as a side effect of being asked, so the scan goes on only while the
    // state reaches this decision each frame.
    c.m_Movment->m_NavMeshAgent->SetStopped(true);
    c.m_Movment->RotateToTarget(c.m_HitEntity->m_ChaserPosition, c.m_EnemyStats->searchingTurnSpeed * Time::Delta(),
                                true);
    return c.CheckIfCountDownElapsed(c.m_EnemyStats->searchDuration);
}

DESCRIBE(SelectPlayerTransformDecision) { STATE(playerTransform); }

bool SelectPlayerTransformDecision::Decide(StateController& c) {
    // Until a player object is handed over, the chase target stays as it is.
    if (PlayerTransfromIsNull()) return false;
    c.chaseTarget = playerTransform;
    return true;
}

DESCRIBE(TimeOverStateDesition) { FIELDS(time); }

bool TimeOverStateDesition::Decide(StateController& c) { return c.stateTimeElapsed > time; }

}  // namespace Game::Mission::Boss
