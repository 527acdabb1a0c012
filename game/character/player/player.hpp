#pragma once

#include "game/camera_input/input/input_filter.hpp"
#include "game/character/body/human.hpp"

namespace engine {
class PathAgent;
class Sprite;
}  // namespace engine

namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Weapons {
class Weapon;
}

namespace Game::Character {

class CharacterSensor;
class PowerShield;

namespace Stats {
class StatsManager;
}

enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

/// The humanoid that the user steers.
class Player final : public Human {
public:
    using VehicleRef = engine::Ref<Vehicle::DrivableVehicle>;

    /// How the player jumps out of a moving vehicle.
    struct JumpOut {
        bool canWakeUp = true;
        float animationTimeLength = 0;
        bool isReplaceOnRagdoll = false;
        bool jumpInAir = false;
        bool revertYRotateOnFinish = false;
    };

    static void Describe(engine::Type<Player>& type);

    Player();

    void Initialization(bool setUpHealth = true, bool registerIManager = true) override;
    /// Reads the upgradable statistics again.
    void UpdateStats(bool resetCurrent);

    // Moving

    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool ToHighToFly() const;
    /// The camera's forward, mirrored to the front when the camera looks at the hero's face.
    engine::Vec3 LookVector() const;
    /// The ranged attack that the Fire input makes: at the auto-aimed person, else towards what the crosshair found,
    /// else along the look.
    void Shoot();
    /// Back from flying to walking.
    void ResetMoveState();
    /// Keeps only its heading.
    void ResetRotation();
    /// At the end of the frame.
    void ApplyOffset(engine::Vec3 offset);
    engine::Vec3 SmoothVelocityVector(engine::Vec3 velocity);

    /// The stamina of `stats`.
    CharacterStat& Stamina() const;
    bool EnoughStaminaForJump() const { return Stamina().Current >= StaminaPerJump; }
    void ChangeStaminaForJump() { SpendStamina(StaminaPerJump); }
    /// Tells whether it drowns, and if so takes one step's damage.
    bool DrowningCheck();

    // Health

    /// A hit that would kill waits for the answer to the offer of a revive.
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    /// Raises no `DiedEvent`: listen to the `PlayerDieManager`.
    void OnDie() override;
    void OnDieAction(bool notDie);
    /// Restores the body, its health and its stamina, also of the living.
    void Resurrect() override;
    /// Also heals what stands in for it in a seat or on the ground.
    void AddHealth(float amount);
    void AddHPBeforAds();

    void OnCollisionBegin(const engine::Collision& collision) override;
    /// Gives the locomotion controller the kind of landing that it is set to.
    void UpdateOnFallImpact();
    void OnFallImpact(engine::Vec3 velocity);
    void OnFallImpactSuperhero(engine::Vec3 velocity);

    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, ObjectRef& ragdoll, bool isDrowning) override;
    /// Ends a fall at once.
    void ResetRagdoll();
    void BakeRootModelOnPose(ObjectRef pose) { CopyTransformRecurse(*pose, *rootModel); }

    // Weapons

    engine::Ref<Weapons::WeaponController> WeaponController();
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(engine::Ref<Weapons::Weapon> weapon);
    void ShowWeapon();
    /// Takes nothing away.
    void LostCurrentWeapon() const;

    // Vehicles

    void GetInOutVehicle(bool isIn, bool force, VehicleRef vehicle, bool crash = false);
    void EnterToVehicleInstantly(VehicleRef vehicle);
    void ForcedOutOfTheVehicle(engine::Vec3 offset, VehicleRef vehicle);
    void JumpOutFromVehicle(JumpOut how, VehicleRef vehicle);
    /// Seats, or takes away, the entity that takes the driver's hits.
    void ProceedDriverStatus(VehicleRef vehicle, bool isGettingIn, float delayedActivateTime = 0);
    void AbortMoveToCar();

    bool DebugLog = false;
    std::shared_ptr<Stats::StatsManager> stats;
    /// Plays while the stamina is low.
    engine::Ref<engine::Speaker> StaminaAduioSource;
    bool WalkByDefault = false;
    /// What blocks a vehicle's door.
    engine::LayerMask BlockedLayerMask;
    /// These three are costs a second.
    float StaminaPerSprint = 0.4f;
    float StaminaPerFlySprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5;
    /// Counts down to when the stamina begins to refill.
    float StaminaRefillDelay = 1.5f;
    bool UseSuperLandingExplosion = false;
    ObjectRef LandingExplosionPrefab;
    engine::Vec3 LandingExplosionOffset{0, 0.03f, 0};
    /// The speed, weighed by axis, from which a superhero landing counts.
    float TriggerSpeed = 5;
    engine::Vec3 TriggerSpeedMults{0, 1, 0};
    ObjectRef DriverStatusPrefab;
    /// Those of the default hero serve every hero.
    std::vector<engine::Ref<engine::Sound>> FlySounds;
    ObjectRef DummyInShop;
    engine::Ref<engine::Sprite> transformerSprite;
    engine::Ref<PowerShield> powerShield;

    /// It walks by itself to `CarToMove`, a vehicle's door.
    bool MoveToCar = false;
    ObjectRef CarToMove;
    float MoveToCarTimer = 0;
    engine::Ref<engine::PathAgent> agent;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Body> rigidbody;
    engine::Ref<Character::CharacterSensor> CharacterSensor;
    engine::Ref<Enemy::DriverStatus> InitiatedDriverStatus;

    engine::Signal<> PlayerEnableEvent;
    engine::Signal<> PlayerDisableEvent;
    /// True on getting in.
    engine::Signal<bool> PlayerGetInOutVehicleEvent;

private:
    /// What the user asks for in this step.
    struct Inputs {
        engine::Vec2 moveInput;
        bool crouch = false;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    static constexpr int kSteeringSamples = 10;

    static void SetSprintShake(bool shaking);

    void OnEnable() override;
    void OnDisable() override { PlayerDisableEvent(); }
    void OnStep() override;

    void Footsteps() override;
    void Swim() override;
    void DropPickup() override {}
    void OnDieSpecific() override;
    void OnCollisionSpecific(const engine::Collision& collision) override;
    void VelocityCheck() override;

    void FindParts();
    void EnforceHeightLimit();
    void ReadInputs();
    void SteerByCamera();
    void LimitMove();
    void UseWeapon();
    bool WantsToAim() const;
    void UpdateMoveState();
    MoveState NextMoveState();
    void ToggleFlight();
    void ConfigureCameraNearWalls();
    void ConfigureCameraForState() const;
    void DriveAnimation();
    void PlayFlightSound();

    void UpdateStamina();
    void SpendStamina(float amount);
    void PayForSprint(float costPerSecond);
    void WarnOfLowStamina();

    void Revive(DamageType heldHit);
    void RestoreAnimation();
    void RestoreView();
    void MakeLandingBlast();

    void DisableAgent() const;
    void WalkToVehicle();
    void FinishWalkToVehicle();
    void GetIn(bool force, VehicleRef vehicle);
    void GetOut(bool force, VehicleRef vehicle, bool crash);
    void SeatDriverStatus(VehicleRef vehicle);
    void RegainBody();
    engine::Routine JumpOutRoutine(JumpOut how, VehicleRef vehicle);
    engine::Routine MoveAtEndOfFrame(engine::Vec3 offset);
    void DelayedDriverStatusActivator();

    Inputs inputs;
    engine::Vec3 move;
    ObjectRef cam;
    InputFilter velocityFilter{kSteeringSamples, 1};
    engine::RoutineHandle jumpOut;
    MoveState state = MoveState::Default;
    /// The state at rest: `Default` or `Fly`.
    MoveState defMoveState = MoveState::Default;
    bool needToSwitchDefMoveState = false;
    float moveStateSwitchTime = 0;
    bool nearWalls = false;
    bool FlyingSound = false;
    float lastLandingExplosionTime = 0;
};

}  // namespace Game::Character
