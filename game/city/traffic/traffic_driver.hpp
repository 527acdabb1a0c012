#pragma once

#include "engine/physics/listeners.hpp"
#include "game/city/roads/road_map.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace engine {
class BoxCollider;
class Speaker;
class Wheel;
}  // namespace engine
namespace Game::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// The unseen pilot of a civilian car. It keeps to its lane and stops for whatever enters the trigger ahead.
class TrafficDriver final : public engine::Component, public engine::TriggerListener {
public:
    using Point = engine::Ref<RoadMapPoint>;

    static void Describe(engine::Type<TrafficDriver>& type);

    void Init(engine::Ref<RoadMap> map, engine::Ref<engine::Body> rb, engine::Ref<engine::Object> initialPoint,
              Point from, Point to, int startingLine);
    void DeInit();
    /// The speed that it wants now, in metres a second.
    float CalcCurrentCruiseVel() const;

    engine::Ref<engine::Body> RootBody;
    engine::Ref<engine::Object> InitialPoint;
    engine::Ref<engine::Speaker> EngineAudioSource;
    bool IsControlled = true;

private:
    /// Where it steers to, and how well the body points there already, -1..1.
    struct Heading {
        engine::Vec3 direction;
        float alignment = 0;
    };

    static constexpr float kSlowCheckSeconds = 0.5f;

    void OnFrame() override;
    void OnTriggerContinue(engine::Collider& other) override;

    void TakeOverVehicle();
    void StartEngineSound() const;
    engine::Routine CalculateSpeedForwardVehicles(float calculateTime);
    void AimAtLaneEnd();
    bool GoesBefore(engine::Ref<TrafficDriver> other) const;
    void Klaxon();
    void WaitForFreeRoad();
    Heading FollowLane() const;
    void Accelerate(float alignment);
    void ProceedEnginePitchSound() const;
    void Steer(engine::Vec3 direction);
    void SlowUpdate();
    void NoteProgress(engine::Vec3 position);
    bool IsOutOfRange() const;

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    int steerMaxAngle = 60;

    engine::Ref<RoadMap> m_Map;
    Point fromPoint;
    Point toPoint;
    int line = 1;
    /// The two ends of the current lane.
    engine::Vec3 startLine;
    engine::Vec3 target;

    engine::Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::Wheel>> wheels;
    engine::Ref<Vehicle::SteeringWheels> steeringWheels;
    engine::Ref<engine::BoxCollider> trigger;
    /// Kilometres an hour.
    float cruiseVel = 20;
    /// Metres a second, negative in reverse.
    float speed = 0;
    float steer = 0;
    float accelerationImitation = 1;
    float onBrakeForceMultiplier = 3;

    bool roadBlocked = false;
    /// The pilot of the car that it last found in its way.
    engine::Ref<TrafficDriver> waitingFor;
    float stayTimeout = 0;
    float klaxonTimeout = 0;
    float initTime = 0;
    engine::Vec3 initPoint;
    /// Where it last got going from, and since when it has stood within reach of that place.
    engine::Vec3 standPoint;
    float standingSince = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kSlowCheckSeconds};

    /// What it finds ahead in its first second decides its starting speed.
    bool calculateStartSpeed = false;
    engine::Ref<Vehicle::DrivableVehicle> lastVehicle;
    engine::Ref<engine::Object> pseudoObsacleObject;
};

}  // namespace Game::Traffic
