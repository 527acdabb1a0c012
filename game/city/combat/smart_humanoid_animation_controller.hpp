#pragma once

#include "engine/animation/listeners.hpp"
#include "game/character/locomotion/locomotion_settings.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace Game::Enemy {

class BaseNPC;

/// Moves a fighter's body by physics and root motion, and drives its animation graph.
class SmartHumanoidAnimationController final : public engine::Component,
                                               public engine::RootMotionListener,
                                               public engine::IkListener {
public:
    /// Gets the vertical speed of a landing.
    using OnFallImpact = engine::Listener<float>;

    /// What the body is asked to do in one frame.
    struct Input {
        /// The wanted move in world space, as long as the wanted pace.
        engine::Vec3 CamMove;
        /// While aiming, x is the pace to the right and y the pace forward.
        engine::Vec3 InputMove;
        engine::Vec3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        ::AttackState AttackState{MeleeAttackState::None, RangedAttackState::None};
    };

    static void Describe(engine::Type<SmartHumanoidAnimationController>& type);

    void Init(engine::Ref<BaseNPC> npc);
    void DeInit();
    void Move(const Input& newInput);
    /// Plays getting out of a vehicle, or being pulled out when forced.
    void StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    void Smash(engine::Ref<HitEntity> owner, const std::vector<engine::Ref<engine::Object>>& ignoredObjects) const;

    /// While it is being pulled out of a vehicle.
    bool CantMove() const;
    bool HasRobotInFront() const;

    bool DebugLog = false;
    /// At rest it turns after a look point that is further round than this.
    float AutoTurnThresholdAngle = 0;
    float AutoTurnSpeed = 0;
    /// Degrees a second for each radian that is left to turn.
    float StationaryTurnSpeed = 0;
    float MovingTurnSpeed = 0;
    float MoveSpeedMultiplier = 0;
    engine::LayerMask GroundLayerMask;
    /// Metres a second at which it is drawn down to the ground.
    float GroundStickyEffect = 0;
    engine::Ref<engine::Surface> ZeroFrictionMaterial;
    engine::Ref<engine::Surface> HighFrictionMaterial;
    float GravityMultiplier = 0;
    Character::LookAtWeights LookAtWeights;
    OnFallImpact OnFallImpactCallback;
    engine::Ref<engine::Object> SmashPrefab;
    /// Looked at instead of the input's point.
    engine::Ref<engine::Object> LookTarget;

private:
    void OnRootMotion(const engine::RootMotion& motion) override;
    void OnIkPass(engine::IkGoals& goals) override;

    bool HasNoInput() const;
    void ConvertMoveInput();
    void TurnTowardsLookPoint();
    void ApplyExtraTurnRotation() const;
    void GroundCheck();
    void StickToGround(engine::Vec3 groundPoint) const;
    void SetFriction() const;
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void UpdateAnimator() const;
    void AnimateAttack() const;

    engine::Ref<engine::Animator> controlledAnimator;
    engine::Ref<engine::Body> rbody;
    engine::Ref<engine::Collider> mainCollider;
    engine::Ref<engine::Object> rootTransform;
    Input input;
    engine::Vec3 velocity;
    engine::Vec3 lookPos;
    float turnAmount = 0;
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = false;
};

}  // namespace Game::Enemy
