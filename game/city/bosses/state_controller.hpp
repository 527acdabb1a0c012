#pragma once

#include "game/city/bosses/ai_graph.hpp"
#include "game/missions/boss_missions/mission_point.hpp"

namespace Game::Mission::Boss {

class BossHitEntity;
class BossMovment;
class BossShooting;

/// How a boss sees and searches. A designer asset.
class EnemyStats final : public engine::Asset {
public:
    static void Describe(engine::Type<EnemyStats>& type);

    float moveSpeed = 1;
    float lookRange = 40;
    float lookSphereCastRadius = 1;
    float searchDuration = 4;
    /// Applied as radians per second.
    float searchingTurnSpeed = 120;
};

/// Runs one boss through its state graph, and holds all that the graph's shared actions and decisions need of it.
class StateController final : public engine::Component {
public:
    static void Describe(engine::Type<StateController>& type);
    /// The answer of a transition that goes nowhere.
    static inline const std::shared_ptr<State> remainState = nullptr;

    void SetupAI(bool active, const std::vector<MissionPoint>& wayPoints);
    /// Restarts the timer also for the state it is in. False, and no change, without a state.
    bool TransitionToState(const std::shared_ptr<State>& nextState);
    void OnExitState() { stateTimeElapsed = 0; }
    bool CheckIfCountDownElapsed(float duration) const { return stateTimeElapsed >= duration; }

    std::shared_ptr<State> currentState() const { return currentState_; }

    engine::Ref<AIGraph> m_AiGragh;
    engine::Ref<engine::Object> eyes;
    engine::Ref<EnemyStats> m_EnemyStats;
    engine::Ref<BossHitEntity> m_HitEntity;
    engine::Ref<BossMovment> m_Movment;
    engine::Ref<BossShooting> m_Shooting;
    std::vector<MissionPoint> m_WayPoints;
    int nextWayPoint = 0;
    engine::Ref<engine::Object> chaseTarget;
    float stateTimeElapsed = 0;
    bool aiActive = false;

private:
    void OnFrame() override;

    std::shared_ptr<State> currentState_;
};

}  // namespace Game::Mission::Boss
