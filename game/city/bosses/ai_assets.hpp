#pragma once

#include "game/city/bosses/ai_graph.hpp"

namespace Game::Mission::Boss {

/// Attacks with one of the boss's weapons.
class AttackAction final : public Action {
public:
    static void Describe(engine::Type<AttackAction>& type);
    void Act(StateController& c) override;

    int indexWeapon = 0;
    bool stopMove = false;
    bool rotateToTarget = false;
};

/// Goes after the chase target.
class ChaseAction final : public Action {
public:
    static void Describe(engine::Type<ChaseAction>& type);
    void Act(StateController& c) override;
};

/// Walks round the waypoints.
class PatrolAction final : public Action {
public:
    static void Describe(engine::Type<PatrolAction>& type);
    void Act(StateController& c) override;
};

/// Stands and turns to the chase target.
class RotateToChaserAction final : public Action {
public:
    static void Describe(engine::Type<RotateToChaserAction>& type);
    void Act(StateController& c) override;

    float turnSpeed = 120;
};

/// Walks to one waypoint.
class WalkToPoint final : public Action {
public:
    static void Describe(engine::Type<WalkToPoint>& type);
    void Act(StateController& c) override;

    int indexLevelPoint = 0;
};

/// Whether the chase target is active.
class ActiveStateDecision final : public Decision {
public:
    static void Describe(engine::Type<ActiveStateDecision>& type);
    bool Decide(StateController& c) override;
};

/// True once the boss has taken damage.
class FullHealthDecision final : public Decision {
public:
    static void Describe(engine::Type<FullHealthDecision>& type);
    bool Decide(StateController& c) override;
};

class HealthLowerThanDecision final : public Decision {
public:
    static void Describe(engine::Type<HealthLowerThanDecision>& type);
    bool Decide(StateController& c) override;

    float value = 0.5f;
};

/// Whether the player is in sight; then the player is the chase target.
class LookDecision final : public Decision {
public:
    static void Describe(engine::Type<LookDecision>& type);
    bool Decide(StateController& c) override;

    engine::LayerMask LookMask = engine::LayerMask::All();
};

/// Whether someone hit the boss just now.
class OnHitDecision final : public Decision {
public:
    static void Describe(engine::Type<OnHitDecision>& type);
    bool Decide(StateController& c) override;

    static constexpr float kHitWindow = 0.3f;
    /// Not read: the window is fixed.
    float timeInterval = 0.2f;
};

class RangeDecision final : public Decision {
public:
    static void Describe(engine::Type<RangeDecision>& type);
    bool Decide(StateController& c) override;

    float range = 5;
};

/// Stands and turns to whoever hit it last, until the search has lasted long enough.
class ScanDecision final : public Decision {
public:
    static void Describe(engine::Type<ScanDecision>& type);
    bool Decide(StateController& c) override;
};

/// Makes a transform handed over by the player the chase target.
class SelectPlayerTransformDecision final : public Decision {
public:
    static void Describe(engine::Type<SelectPlayerTransformDecision>& type);
    bool Decide(StateController& c) override;

    void SetPlayerTransform(engine::Ref<engine::Object> transform) { playerTransform = transform; }
    bool PlayerTransfromIsNull() const { return !playerTransform; }

private:
    engine::Ref<engine::Object> playerTransform;
};

class TimeOverStateDesition final : public Decision {
public:
    static void Describe(engine::Type<TimeOverStateDesition>& type);
    bool Decide(StateController& c) override;

    float time = 1;
};

}  // namespace Game::Mission::Boss
