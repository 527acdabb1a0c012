#pragma once

#include "game/foundation/services/slow_update_proc.hpp"
#include "game/vehicles/autopilot/collision_trigger.hpp"

class HitEntity;
namespace engine {
class BoxCollider;
class PathAgent;
class Speaker;
class Wheel;
}  // namespace engine

namespace Game::Vehicle {

class DrivableVehicle;
class SteeringWheels;

/// The computer driver of police vehicles: it chases the player and lets the driver out once the player stands still.
class Autopilot : public engine::Component {
public:
    enum class Tactic { Chase, WaypointTour };

    static void Describe(engine::Type<Autopilot>& type);

    void InitChase(engine::Ref<engine::Body> body);
    void InitWaypointTour(std::vector<engine::Ref<engine::Object>> points, engine::Ref<engine::Body> body);
    void DeInit();
    void OnSensorStay(engine::Collider& other, CollisionTrigger::Sensor sensor);
    /// Asks for a path, unless the last request is less than `timeOut` seconds old.
    void SetDestination(engine::Vec3 point, float timeOut);

    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    /// Stops listening for the death of the driver who got out, if one did.
    virtual void ChangeDropedCopKillEvent();

    /// Whether it still takes part in a chase: it drives, or the officer who got out of it still fights.
    bool StillChasing() const;

    engine::Ref<DrivableVehicle> Vehicle() const { return drivableVehicle; }
    engine::Ref<engine::Body> Root() const { return rootBody; }

    /// The parent of the sensor boxes.
    engine::Ref<engine::Object> Triggers;
    /// Only plans, and so stays at the origin.
    engine::Ref<engine::PathAgent> NavMeshAgent;
    engine::LayerMask DropPassengersBlockingLayer;
    float MaxDistanceToDrop = 20;
    engine::CallList m_OnInit;
    engine::CallList m_DeInit;

    bool DriverExit = false;
    bool DriverWasKilled = false;

protected:
    void OnCreate() override;
    void OnStep() override;
    /// Ends the drive on the spot.
    void Halt();
    /// Listens for the death of whoever came out of the vehicle.
    void WatchDropped(engine::Ref<HitEntity> dropped);

private:
    /// What the driver does with pedals and wheel, each -1..1.
    struct Handling {
        float throttle = 0;
        float steer = 0;
    };

    static constexpr int kSensorCount = 5;
    static constexpr float kSensorSeconds = 0.5f;

    void Init(Tactic newTactic, engine::Ref<engine::Body> body);
    void StopWorking();
    void LayOutSensors();
    void StretchSensors();
    bool Senses(CollisionTrigger::Sensor sensor) const;
    bool IsBlocking(const engine::Collider& other) const;
    void DetectStuck();
    bool BurnsOverturned();
    void Chase();
    Handling Pursue(const engine::Body& target, float distance);
    bool CanDropPassengers();
    void Tour();
    Handling CorrectBySensors(float wantedSpeed, float steer) const;
    Handling GetUnstuck(Handling handling);
    void Apply(Handling handling);
    void ApplyThrottle(float throttle);
    void ApplySteering(float steer);

    Tactic tactic = Tactic::Chase;
    std::vector<engine::Ref<engine::Object>> waypoints;
    int waypointIndex = 0;
    float lastTimeSetDestination = -engine::kInfinity;
    engine::Ref<DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::Wheel>> wheels;
    engine::Ref<SteeringWheels> steeringWheels;
    engine::Ref<engine::Body> rootBody;
    engine::Ref<engine::Speaker> engineAudioSource;
    engine::Ref<HitEntity> instanceDriver;
    /// Metres a second, negative in reverse.
    float speed = 0;
    /// Kilometres an hour.
    float cruiseVel = 20;
    SlowUpdateProc slowUpdateProc{[this] { StretchSensors(); }, kSensorSeconds};
    std::array<engine::Ref<engine::BoxCollider>, kSensorCount> sensors;
    /// Which sensors met an obstacle since the last step.
    std::array<bool, kSensorCount> sensed{};
    float stackTimer = 0;
    bool isStacked = false;
    int stackSteerSign = 0;
    /// The side the last manoeuvre turned to, whether it swung the nose at all, and whether the car has got going
    /// since and away from where it began; the heading and place the last manoeuvre started from.
    int lastStackSteerSign = 0;
    bool lastManoeuvreTurned = false;
    bool freedSinceManoeuvre = true;
    engine::Vec3 stackStartHeading;
    engine::Vec3 stackStartPosition;
    bool isWorking = false;
    float exitBlockTime = 0;
    /// How long the car has lain on its side or roof.
    float overturnedTime = 0;
    /// Whether the last try of the driver's door found it blocked.
    bool doorHeldShut = false;
};

/// The autopilot of a wild transformer: instead of dropping a driver, the car unfolds into a robot.
class TransformerAutopilot final : public Autopilot {
public:
    void DropPassangers() override;
};

}  // namespace Game::Vehicle
