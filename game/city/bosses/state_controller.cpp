/*
 * Drives a boss's state machine frame by frame. SetupAI has to switch it on first: it stores the
 * way points, takes the start state from the graph and sets the movement agent. Each frame then
 * runs the current state, which gets this controller to work on.
 */
#include "game/city/bosses/state_controller.hpp"

#include "engine/navigation/path_agent.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/bosses/boss_body.hpp"
#include "game/city/bosses/boss_manager.hpp"

using namespace engine;

namespace Game::Mission {

DESCRIBE(MissionPoint) { FIELDS(position, rotation); }

}  // namespace Game::Mission

namespace Game::Mission::Boss {

DESCRIBE(EnemyStats) { FIELDS(moveSpeed, lookRange, lookSphereCastRadius, searchDuration, searchingTurnSpeed); }

DESCRIBE(StateController) {
    FIELDS(m_AiGragh, eyes, m_EnemyStats, m_HitEntity, m_Movment, m_Shooting);
    STATE(m_WayPoints, nextWayPoint, chaseTarget, stateTimeElapsed, aiActive);
    GETTERS(currentState);
}

void StateController::SetupAI(bool active, const std::vector<MissionPoint>& wayPoints) {
    m_WayPoints = wayPoints;
    aiActive = active;
    if (active) currentState_ = m_AiGragh->m_StartState.lock();
    m_Movment->SetActiveAgent(active);
}

bool StateController::TransitionToState(const std::shared_ptr<State>& nextState) {
    // remainState is null, so a null next state means stay, and the timer runs on.
    if (nextState == remainState) return false;
    currentState_ = nextState;
    OnExitState();
    return true;
}

void StateController::OnFrame() {
    if (!aiActive || !currentState_) return;
    // Added before the state runs, so that its countdown checks include this frame.
    stateTimeElapsed += Time::Delta();
    if (!chaseTarget) chaseTarget = &Character::PlayerManager::Hero().Host();
    currentState_->UpdateState(*this);
}

}  // namespace Game::Mission::Boss
