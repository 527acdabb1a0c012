#pragma once

#include "engine/physics/listeners.hpp"
#include "game/city/npcs/base_controller_npc.hpp"
#include "game/city/roads/road_map.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

class HitEntity;

namespace Game::Enemy {

/// The trigger in front of a walker, who waits until it has been empty for a second.
class DummyNPCSensor final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<DummyNPCSensor>& type);

    bool CanMove() const { return counter <= 0; }

private:
    void OnFrame() override;
    void OnTriggerContinue(engine::Collider& other) override;

    float counter = 0;
};

/// Walks its character to a point and lets it stand there, until it is hit.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    static void Describe(engine::Type<SimpleHumanoidController>& type);

    void Init(engine::Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;

    void SetMovePoint(engine::Vec3 point) { MovePoint = point; }
    /// Both only switch the animation, whose root motion does the walking.
    void MoveToPoint(engine::Vec3 point);
    void StayOnPosition();
    void LerpLookToPoint(engine::Vec3 point);
    /// A hit without an owner is blamed on the player.
    void BecomeSmartOnHit(engine::Ref<HitEntity> disturber);

    bool IsMoving() const { return isMoving; }

    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;
    float RotateSpeed = 1;
    engine::Ref<DummyNPCSensor> ObstacleSensor;
    engine::Vec3 MovePoint;

protected:
    bool HasArrived() const;

private:
    void OnFrame() override;

    bool isMoving = false;
};

/// Strolls along the pavements, and turns back when its way stays blocked.
class PedestrianHumanoidController final : public SimpleHumanoidController {
public:
    using Point = engine::Ref<Traffic::RoadMapPoint>;

    static void Describe(engine::Type<PedestrianHumanoidController>& type);

    /// Sets out from the nearest pavement point of its sector, if there is one.
    void Init(engine::Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void InitPedestrianPath(engine::Ref<Traffic::RoadMap> map, Point from, Point to, int line);

private:
    static constexpr float StayTimeout = 4;
    static constexpr float kRouteCheckSeconds = 0.5f;

    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void RecalcMovePoint();
    /// Takes the lane from its point that passes nearest, and heads first for its nearest point when it stands off it.
    void RejoinLane();
    void CheckRoute();

    SlowUpdateProc slowUpdateProc{[this] { CheckRoute(); }, kRouteCheckSeconds};
    engine::Ref<Traffic::RoadMap> m_Map;
    Point currentFromPoint;
    Point currentToPoint;
    int currentLine = 1;
    float stayingTime = 0;
    /// On its way back to the lane, whose end is the next move point.
    bool rejoining = false;
};

}  // namespace Game::Enemy
