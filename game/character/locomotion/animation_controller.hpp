#pragma once

#include "engine/animation/listeners.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/physics/queries.hpp"
#include "game/character/climbing/obstacle_helper.hpp"
#include "game/character/locomotion/locomotion_settings.hpp"

namespace engine {
class CapsuleCollider;
class Picture;
}  // namespace engine

namespace Game::Vehicle {
class DrivableVehicle;
enum class VehicleType;
}  // namespace Game::Vehicle

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character {

class ClimbingSensors;
class Human;
class Player;
class Rope;
class SurfaceSensor;

/// Turns the input of each physics step into the hero's motion and animation: on foot, on walls, on the rope and in
/// flight. Each of these has a source file of its own.
class AnimationController final : public engine::Component,
                                  public engine::RootMotionListener,
                                  public engine::IkListener,
                                  public engine::CollisionListener {
public:
    using Input = MoveInput;
    using Buttons = std::vector<engine::Ref<engine::Object>>;

    static void Describe(engine::Type<AnimationController>& type);

    // Life cycle and the step

    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void SetAnimator(engine::Ref<engine::Animator> animator) { MainAnimator = animator; }
    void UpdatePlayerStats();
    /// Back to standing still on the ground.
    void Reset();
    void Move(const Input& stepInput);

    AnimState CurAnimState() const { return animState; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    /// The scales of the root motion and of the playback.
    engine::Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(engine::Vec2 multipliers);
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float speed) { airSpeed = speed; }
    /// 0..1.
    float JumpCharge() const { return jumpCharge; }

    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    /// Only while getting into or out of a vehicle, so speed alone hardly ever knocks the hero down.
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool CanRotate() const;
    void PreventStandingInLowHeadroom();

    /// When a charged jump, or a rope flight from the ground, begins.
    engine::Signal<> JumpEvent;
    /// On landing, with the velocity of the fall in the hero's own space.
    engine::Listener<engine::Vec3> OnFallImpactCallback;

    engine::Ref<engine::Animator> MainAnimator;
    engine::Ref<engine::Object> CharacterModel;
    engine::Ref<Character::SurfaceSensor> SurfaceSensor;
    engine::Ref<Weapons::WeaponController> weaponController;
    engine::Ref<engine::Picture> jumpPowerFiller;
    AdvancedSettings advancedSettings;
    /// The ground and the static world, for those who cast against what blocks the hero.
    engine::LayerMask ObstaclesLayerMask;
    /// The upward speed of the last jump.
    float jumpPower = 12;
    float minJumpPower = 0.3f;
    float airSpeed = 6;
    float airControl = 2;
    float gravityMultiplier = 1;
    float moveToSprintMultiplier = 0.8f;
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    bool useSuperheroLandings = false;
    /// Takes the two multipliers below in turn, and gives up steering in the air.
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;
    float jumpToFallSpeed = 3;
    bool AnimOnGround = false;
    float defaultDrag = 1;

    // Animation and vehicles

    bool IsAming() const { return isAiming; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    void SetGetInTrigger(engine::Ref<Vehicle::DrivableVehicle> vehicle);
    void GetInOutVehicle(Vehicle::VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump = false,
                         bool jumpInAir = false);
    void StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    /// Between these two the player is disabled and root motion is ignored.
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay);
    void NotAnimatedGetInOutVehicle(bool on, engine::Ref<engine::Object> hiddenObject) { hiddenObject->SetActive(!on); }
    /// These two are events of clips.
    void StartTweak() { tweakStart = true; }
    void Smash();
    bool HasRobotInFront() const;

    bool tweakStart = false;
    engine::Ref<engine::Object> lookTarget;
    bool useIKLook = true;
    /// With this blast, every melee attack is a smash.
    engine::Ref<engine::Object> SmashPrefab;
    engine::Vec3 SmashOffset{0, 0, 1};

    // Climbing

    bool HasWall() const { return hasWall; }
    /// A change also switches the camera's configuration.
    void SetHasWall(bool wall);
    bool IsClimbAngle(engine::Vec3 normal) const;
    void JumpOffTheWall();
    void ClimbStart();
    void ClimbEnd();

    bool EnableClimbWalls = false;
    /// Presses a climber against the wall.
    float ClimbingForwardSpeed = 3;
    float JumpOffTheWallForce = 500;
    float climbDotParameter = 0.5f;

    // The rope

    void ShootRope();
    void RopeFlyReshoot();
    void RopeFlyCancel();
    void RopeFlyFinish();
    /// The speed of a yank from this far away.
    static float ForceScale(float distance) { return distance - 0.01f * distance * distance - 1; }

    bool useRope = false;
    bool UseRopeWhileFlying = false;
    engine::Ref<Rope> rope;
    Buttons ShootRopeButtons;
    engine::Ref<engine::Object> SprintButton;
    engine::LayerMask WallsLayerMask;
    engine::LayerMask DoNotShootThroughThisLayerMask;
    engine::LayerMask DragLayerMask;
    float maxRopeXZDistance = 100;
    float ropeStartForce = 1000;
    float ropeForce = 800;
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;
    /// A flight aims this much below the point that the rope holds.
    engine::Vec3 targetOffset{0, 1, 0};
    float cooldownTime = 1;
    float StaminaCost = 0;

    // Super flight and gliding

    void StartSuperFlying();
    void StopSuperFlying();
    void SetGliding(bool on);
    bool EnoughHeightForGlide() const;
    bool FlyNearWalls() const { return flyNearWalls; }
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    void ResetDrag();
    void ResetCollisionNormal();

    engine::Signal<> StartSuperFlyEvent;
    engine::Signal<> StopSuperFlyEvent;

    bool UseSuperFly = false;
    bool IsSuperFlying = false;
    bool IsGliding = false;
    float superheroAirSpeed = 5;
    float superheroFastAirSpeed = 10;
    float fallToGlideSpeed = 10;
    float MinHeightForGlide = 5;
    /// Hidden for `FlyInputsCD` seconds when a flight starts or stops.
    Buttons FlyInputs;
    float FlyInputsCD = 1;
    float MaxAngleNearTheGround = 5;
    float SuperFlyDefaultSpeed = 10;
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySprintSpeed = 30;
    float FlyRotationLerpMult = 10;
    bool KeepFlyingAfterRagdoll = true;
    /// Whether explosions, and collisions, cannot knock a flying hero down.
    bool RDExpInvulOnFly = false;
    bool RDCollInvulOnFly = false;
    float MaxHigh = 100;
    /// Damage a second while flying above `MaxHigh`.
    float OverHighDamagePerTic = 25;

private:
    void OnStep() override;
    void OnRootMotion(const engine::RootMotion& motion) override;
    void OnIkPass(engine::IkGoals& goals) override;
    void OnCollisionBegin(const engine::Collision& collision) override;
    void OnCollisionContinue(const engine::Collision& collision) override { FaceWall(collision); }
    void OnCollisionEnd(const engine::Collision& collision) override;

    void ComponentInitialize();
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsLookPoint();
    void ScaleCapsule();
    void ApplyExtraTurn();
    void KeepOnlyYaw();
    void ResetModelRotation();
    bool IsSwimming() const;
    bool WantsToMove() const;
    bool InFlightState() const { return animState == AnimState::Fly || animState == AnimState::FlyAim; }
    /// The look point in the hero's own space.
    engine::Vec3 LocalLook() const;
    /// The part of a turn towards the look point that is made in this step.
    float AimTurn(float radians) const;

    void GroundCheck();
    void StickToGround();
    bool ShouldStickToGround() const;
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void SetJumpCharge(float charge);
    bool CanJump() const;
    void Jump();

    void UpdateAnimator();
    void WriteMotionParameters();
    void WriteAttackParameters();
    void EndExitAfterClip();

    void WallClimbCheck();
    void CheckClimbingSensors();
    void PullUpOntoLedge();
    void FaceWall(const engine::Collision& collision);
    void ClimbMovement(const engine::RootMotion& motion);
    void ObstacleMovement();

    void HandleRopeStage();
    void UpdateRopeButtons();
    bool RopeCooledDown() const;
    bool RopeTakesHold(const engine::Hit& hit);
    void BeginRopeStage(RopeShootState stage);
    void StartRopeFlight();
    void FlyOnRope();
    void DragRopeTarget();
    void EndRope();
    void SwitchToFlyCamera(bool fast);
    void LeaveFlyCamera();
    engine::Vec3 ToRopeTarget() const;

    void ManageSuperFlying();
    void EndFlightImmunities();
    /// Raises or lowers one of the player's immunity counters through `set`, once, as `raised` says it stands.
    void HoldImmunity(bool& raised, bool hold, void (Human::*set)(bool));
    void SwitchButtonsState();
    void AutoResetButtonsState();
    void SuperFlyMovement();
    engine::Vec3 FlightAngles() const;
    bool HitsObstacleInFlight(const engine::Collision& collision) const;

    engine::Ref<Player> player;
    engine::Ref<engine::Body> rbody;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::Object> cameraTransform;
    Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;
    /// The working copy of the body's velocity during `Move`.
    engine::Vec3 velocity;
    engine::Vec3 lookPos;
    engine::Vec3 prevFallVelocity;
    float forwardAmount = 0;
    /// Radians.
    float turnAmount = 0;
    float strafeAmount = 0;
    float originalHeight = 0;
    float lastAirTime = 0;
    float jumpCharge = 0;
    bool jumpPowerState = false;
    /// Steps since `prevFallVelocity` was sampled.
    int FUCounts = 0;

    bool isAiming = false;
    bool isGetinOutState = false;
    bool meleePerformed = false;
    float turnAnimMult = 1;
    float meleeWeaponAttackSpeedMultipler = 1;

    engine::Ref<ClimbingSensors> climbingSensors;
    engine::Vec3 WallNormal;
    bool hasWall = false;
    bool tweening = false;
    /// The contacts disagree about the wall, as in a corner.
    bool reverseTurn = false;
    Obstacle obstacle;
    bool startClimbEvent = false;

    RopeShootState ropeState = RopeShootState::Default;
    bool ropeIsActive = false;
    engine::Hit target;
    engine::Vec3 movingTargetOffset;
    float startTime = 0;
    float cooldownStartTime = 0;
    float activateTimer = 0;
    bool flyCameraEnabled = false;

    engine::Vec3 collisionNormal;
    bool flyNearWalls = false;
    bool resetNearWalls = false;
    float FlyInputsCDstart = 0;
    /// Which of the player's immunity counters this flight has raised.
    bool raisedCollisionImmunity = false;
    bool raisedExplosionImmunity = false;
};

}  // namespace Game::Character
