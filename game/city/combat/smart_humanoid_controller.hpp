#pragma once

#include "game/camera_input/input/input_filter.hpp"
#include "game/character/damage/attack_state.hpp"
#include "game/city/combat/humanoid_sensors.hpp"
#include "game/city/npcs/base_controller_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace engine {
class PathAgent;
}

namespace Game::Enemy {

class BaseStatusNPC;
class SmartHumanoidAnimationController;
class SmartHumanoidWeaponController;

enum class ActionState { None, Waypoints, Enemy, RunOut };

/// The mind of a character in a fight: it picks a target, and chases and attacks it or runs away.
class SmartHumanoidController : public BaseControllerNPC {
public:
    using Entity = engine::Ref<HitEntity>;

    static void Describe(engine::Type<SmartHumanoidController>& type);

    void Init(engine::Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;

    /// Someone who hit or alarmed it. These come before all that it merely sees. Friends are ignored.
    void AddPersonalTarget(Entity target);
    void AddTarget(Entity target, bool toSecondary = false);
    /// The player is not forgotten for leaving the sight, and nobody is while it runs away.
    void RemoveTarget(Entity target, bool fromSightLine);
    /// Lets it give up, and go back to the quiet controller, once it has been without a target for a while.
    void InitBackToDummyLogic();
    void ResetSearchTimer(Entity disturber);
    void AggroOnHitEvent(Entity disturber) { AddPersonalTarget(disturber); }
    void UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType sensorType);
    void DropSensorStatus() { frontBlocked = rightBlocked = leftBlocked = false; }

    /// How close it comes.
    float FollowDistance() const { return attackDistance - kFollowMargin; }

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Coward;
    /// Values of the graph's "Forward".
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SprintDurationTime = 2;
    float RangeAttackDistance = 15;
    float MeleeWeaponDistance = 2;
    float MeleeAttackDistance = 3.4f;
    /// Attacks all but its friends, instead of only its enemies.
    bool IsFCKingManiac = false;
    bool VehiclesAsTargets = false;
    engine::Ref<SmartHumanoidAnimationController> AnimationController;
    engine::Ref<SmartHumanoidWeaponController> WeaponController;
    engine::Ref<engine::Collider> AutoAimTrigger;
    /// Only plans.
    engine::Ref<engine::PathAgent> NavMeshAgent;

protected:
    using Targets = std::vector<Entity>;

    /// What it wants of its body in this frame.
    struct Steering {
        engine::Vec3 moveVector;
        engine::Vec3 lookPoint;
        float targetSpeed = 0;
        float sidestep = 0;
    };

    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float kFollowMargin = 2;
    static constexpr int kFilterSamples = 10;

    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;

    virtual void ProceedMove();
    virtual engine::Vec3 CalculateMoveVectorWithObstaclesAvoid(engine::Vec3 currentMoveVector, bool resetEvade,
                                                               float evadeTime);
    virtual void SwitchOnComfortWeapon(float rangeToClosestTarget);
    virtual void RunAwayFromTarget(Entity target);
    /// It may hand the character back to the quiet controller: an override asks `IsInited` before it goes on.
    virtual void SlowUpdate();

    // Choosing a target
    /// The range is squared.
    Entity FindNearesEnemyTarget(float& range);
    bool IsFriend(const HitEntity& entity) const;
    bool AttacksOnSight(const HitEntity& entity) const;
    Entity NearestOf(Targets candidates, float& range);
    float SquaredRangeTo(const HitEntity& entity) const;

    // Tactics
    void ReactToTarget();
    void GoOnWithoutTarget();
    void Search();
    void UpdateEnemyState(float squaredRange);
    bool FollowPathTo(engine::Vec3 point);
    bool IsOnLastLeg() const;
    /// Whether the line of fire to the target is clear; where a person stands in it, if one does.
    bool TargetInSightLine(std::optional<engine::Vec3>& passerBy) const;
    engine::Vec3 RoundPasserBy(engine::Vec3 blockedAt) const;
    void CalmDown(Entity target);
    void UpdateAttack(AttackState& attackState);
    void SmoothAim(AttackState& attackState);
    void DropGunOnDeath();
    void ForgetTheFight();

    // Moving
    void TurnOnTheSpot(Steering& steering);
    void SteerAlong(engine::Vec3 direction, Steering& steering) const;
    engine::Vec3 Filtered(engine::Vec3 direction);

    Targets personalTargets;
    Targets targetInSightSensor;
    /// Drivers who can be hit, and empty vehicles.
    Targets secondaryTargetInSightSensor;

    engine::Ref<BaseStatusNPC> currentStatus;
    engine::Ref<engine::Object> rootTransform;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    bool moveToDestination = false;
    Entity enemyTarget;
    /// Squared.
    float rangeToNearestTarget = 0;
    /// The ground under the target.
    engine::Vec3 enemyTargetPosition;
    float attackDistance = 0;
    bool maniacInTemplate = false;

    Character::InputFilter velocityFilter{kFilterSamples, 1};
    float moveSpeed = 1;
    float smoothedSpeed = 0;
    float startRunTime = 0;

    bool previousAim = false;
    float lastAimTime = 0;
    bool smoothAim = false;
    AttackState currentAttackState;
    float strafeTimer = 0;

    float BackToTargetSearching = 0;
    bool changeOnDummy = false;
    /// 0 while it is not searching.
    float SearchingStartTime = 0;

    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;
    engine::Vec3 stashedMoveVector;
    float evadeTimer = 0;

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, SlowUpdatePeriod};
};

}  // namespace Game::Enemy
