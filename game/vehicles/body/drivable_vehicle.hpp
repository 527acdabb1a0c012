#pragma once

#include "engine/physics/listeners.hpp"
#include "game/foundation/pools/initable.hpp"
#include "game/foundation/services/slow_update_proc.hpp"
#include "game/vehicles/body/vehicle_type.hpp"

class HitEntity;
namespace engine {
class BoxCollider;
class Material;
class MeshDrawer;
class PathObstacle;
}  // namespace engine
namespace Game::Character {
class Player;
class WaterSensor;
}  // namespace Game::Character
namespace Game::Enemy {
class DriverStatus;
}

namespace Game::Vehicle {

class DummyDriver;
class VehicleController;
class VehicleSound;
class VehicleSource;
class VehicleSpecific;
class VehicleStatus;

inline constexpr float kKmhPerMetreASecond = 3.6f;

/// Makes `part` a child of `parent`, with the very same pose.
inline void Mount(engine::Object& part, engine::Ref<engine::Object> parent) {
    part.SetParent(parent, engine::Keep::Local);
    part.SetLocalPose(engine::kZero, engine::kNoRotation);
}

/// The places on a vehicle that others need to know.
struct VehiclePointsContainer {
    static void Describe(engine::Type<VehiclePointsContainer>& type);

    engine::Ref<engine::Object> CenterOfMass;
    engine::Ref<engine::Object> DriverPosition;
    engine::Ref<engine::Object> TrafficDriverPosition;
    /// 0 the driver's door, 1 the other side, 2 where a driver is pulled out, 3 where the one who pulls stands,
    /// 4 where a dead driver falls out.
    std::vector<engine::Ref<engine::Object>> EnterFromPositions;
    engine::Ref<engine::Object> JumpOutPosition;
};

/// The body on the root of every vehicle. It has no driving logic: a controller is attached while the player drives.
class DrivableVehicle : public engine::Component, public GlobalComponent::IInitable, public engine::CollisionListener {
public:
    /// Metres a second.
    static constexpr float MaxSpeedToEnter = 20;

    static void Describe(engine::Type<DrivableVehicle>& type);

    void Init() override;
    void DeInit() override;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    /// Whether the vehicle animates its driver itself.
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual engine::Ref<engine::Object> GetMiniMapIconTarget() const { return Host(); }

    engine::Ref<engine::Body> MainRigidbody() const;
    engine::Ref<VehicleStatus> GetVehicleStatus() const;
    engine::Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    bool DriverIsVulnerable() const;
    /// Whether the player sits in it, sat in it last, or has it at hand.
    bool IsPlayersLastVehicle() const;
    /// Kilometres an hour, negative in reverse.
    float Speed() const;

    // Getting in and out

    virtual bool IsAbleToEnter() const;
    /// Despite its name, true for a point on the body's right. Callers rely on that.
    virtual bool PointOnTheLeft(engine::Vec3 pointPosition) const;
    virtual engine::Vec3 GetExitPosition(bool toLeft) const;
    /// Whether the left side is blocked. `offset` leads from the body to where there is room: left, else right, else
    /// up.
    virtual bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::Ref<engine::Object> driver,
                                     engine::Vec3& offset, bool horizontalCheckOnly = false) const;
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    /// Attaches the driving controller, unless one is attached.
    virtual void Drive(engine::Ref<Character::Player> driver);
    /// Detaches it. It goes back to its pool once its door animation has ended.
    virtual void GetOut();
    virtual void SetDummyDriver(engine::Ref<Vehicle::DummyDriver> driver);
    void ResetDriver();
    virtual void OnDriverStatusDamageEvent(float /*damage*/, engine::Ref<HitEntity> /*owner*/) {}
    /// Makes paths lead round it. False when they do already.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();

    // Motion

    virtual void ApplyStabilization(float /*force*/) {}
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isin*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    virtual void StopVehicle();
    /// Stands it on a plain collider instead of its wheels, or the other way round.
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(engine::Ref<engine::Object> newCenterOfMass);
    void OnCollisionBegin(const engine::Collision& collision) override;

    // Paint

    /// Chosen on first use, and the same for the rest of the object's life.
    engine::Ref<engine::Material> GetBodyMaterial();
    void ChangeBodyColor(const std::vector<engine::Ref<engine::MeshDrawer>>& renderers);

    bool DebugLog = false;
    engine::Ref<engine::Object> VehicleSubstrateColider;
    engine::Ref<engine::Object> Wheels;
    engine::Ref<engine::Object> VehicleControllerPrefab;
    engine::Ref<VehicleSpecific> VehicleSpecificPrefab;
    engine::Ref<VehicleSound> SoundsPrefab;
    /// Shown while no seat and door model takes its place.
    engine::Ref<engine::Object> SimpleModel;
    std::vector<engine::Ref<engine::MeshDrawer>> BodyRenderers;
    std::vector<engine::Ref<engine::Material>> BodyMaterials;
    /// Whether it is painted with one of `BodyMaterials`.
    bool Tuning = false;
    float Acceleration = 1;
    /// Kilometres an hour.
    float MaxSpeed = 100;
    float DamagePerSpeed = 10;
    /// Metres a second below which a collision does no damage.
    float SpeedForImpact = 7;
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    engine::Ref<Character::WaterSensor> WaterSensor;
    /// The height on the body that must stay above water.
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;
    engine::Ref<engine::Object> CameraTarget;
    float ExitRightMinDistance = 0;
    float ExitLeftMinDistance = 0;
    float ExitUpMinDistance = 3;

    bool OnGround = false;
    bool AnimateGetInOut = false;
    bool DeepInWater = false;
    engine::Ref<Enemy::DriverStatus> CurrentDriver;
    engine::Ref<Vehicle::DummyDriver> DummyDriver;
    engine::Ref<VehicleController> controller;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    /// Follows a collision that was hard enough to do damage.
    virtual void OnCollisionSpecific(const engine::Collision& /*collision*/) {}

    /// The two halves of `Init`, for the kinds that keep their health or leave a half out.
    void InitStatus(bool refillHealth);
    void InitBody();
    void ShowSimpleModel(bool shown);
    /// Where the rays start that look for room beside it.
    engine::Vec3 ExitRayOrigin() const;

    engine::Ref<engine::BoxCollider> boxSource;

private:
    static constexpr float kVerySlowSeconds = 10;

    void VerySlowUpdate();
    engine::Routine CheckingIsOnWater();
    void DrowningDummyDriver();
    void ReleaseOldController();
    void CutGetOutShort();
    void DealCollisionDamage(const engine::Collision& collision, float damage);
    void Effects(const engine::Collision& collision);

    int bodyMaterialIndex = -1;
    engine::Ref<engine::PathObstacle> obstacle;
    SlowUpdateProc verySlowUpdateProc{[this] { VerySlowUpdate(); }, kVerySlowSeconds};
    float waterDepth = -1000;
    float hitTimer = 1;
    bool isTransformer = false;
    bool wheelsActiveInTemplate = true;
    bool substrateActiveInTemplate = false;
    engine::Ref<VehicleSource> vehicleSource;
    /// The controller that is still closing the door.
    engine::Ref<VehicleController> oldController;
    mutable engine::Ref<VehicleStatus> vehStatus;
    mutable engine::Ref<engine::Body> mainRigidbody;
};

}  // namespace Game::Vehicle
