/*
 * Drives a traffic vehicle from lane to lane until it may be removed. Init takes over the vehicle,
 * aims at the first lane's end and starts a routine that picks the starting speed. While the
 * vehicle is on the ground, frames steer for the target, fetch the next route near it and move the
 * body by forces. The trigger ahead reports obstacles through roadBlocked, stayTimeout and
 * waitingFor, which bring the cruise speed to 0. A slower update resizes the trigger, watches for
 * jams and reports a removable vehicle to TrafficManager.
 */
#include "game/city/traffic/traffic_driver.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/car/wheels.hpp"

using namespace engine;

namespace Game::Traffic {

namespace {

constexpr float kKmhPerMetreASecond = 3.6f;
constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";

// Cruising. Speeds are km/h.
constexpr int kLeastCruisePercent = 20;
constexpr int kCruisePercentBound = 40;
constexpr float SpeedLimit = 100;
constexpr float SpeedLimitDistance = 30;
constexpr float CalculateStartSpeedTime = 1;

// Keeping to the lane
constexpr float kLaneEndMetres = 3;
constexpr float ReturnToLineSpeed = 3;
constexpr float LineFollowAccuracy = 0.1f;
constexpr float StabilizationForce = 1000000;
/// The share of its top speed at which the wheels would no longer turn.
constexpr float kStraightWheelsSpeedShare = 1.2f;

// The pedals
constexpr float SpeedAccuracy = 0.1f;
constexpr float MinSpeedValue = 0.2f;
constexpr float OnBrakeForceMultiplier = 3;
constexpr float OnBrakeForceRate = 3;
constexpr float AccelerationImitationRate = 0.4f;
constexpr float MinPitch = 0.35f;
constexpr float MaxPitch = 1.1f;

// Looking ahead
constexpr float StayTimeout = 0.3f;
constexpr float CollideTriggerSpeedCoef = 1.2f;
constexpr float MinTriggerSize = 2;
/// Puts the trigger just above and ahead of the pilot.
constexpr float kTriggerOffsetShare = 0.51f;
constexpr float KlaxonTimeoutMin = 3;
constexpr float KlaxonTimeoutMax = 15;
constexpr float kSpawnGraceSeconds = 2;
/// A car that has got no farther than this for so long is stuck, whatever holds it: cars wedged into each other at a
/// crossroads, a wall, its own roof. Longer than any wait at a light. It goes as soon as it stands where new traffic
/// may appear, out of the camera's view or beyond the near zone round it, so that the traffic behind it and the police
/// can come.
constexpr float kJamMetres = 2;
constexpr float kJamSeconds = 30;

}  // namespace

DESCRIBE(TrafficDriver) {
    FIELDS(EngineAudioSource);
    STATE(RootBody, IsControlled, initTime, startLine, target, cruiseVel, speed, steer, roadBlocked, standingSince);
}

void TrafficDriver::Init(Ref<RoadMap> map, Ref<Body> rb, Ref<Object> initialPoint, Point from, Point to,
                         int startingLine) {
    m_Map = map;
    fromPoint = from;
    toPoint = to;
    line = startingLine;
    RootBody = rb;
    InitialPoint = initialPoint;
    IsControlled = true;
    // Kept apart from fromPoint, which moves on with the route, because IsOutOfRange asks about
    // the place of spawning.
    initPoint = from->Point;
    initTime = Time::SinceSceneLoad();
    stayTimeout = 0;
    roadBlocked = false;
    standPoint = rb->Host().Position();
    standingSince = initTime;

    Host().SetPose(initialPoint->Position(), initialPoint->Rotation());
    trigger = Find<BoxCollider>();
    trigger->SetCenter(Vec3(0, trigger->Size().y, trigger->Size().z) * kTriggerOffsetShare);
    AimAtLaneEnd();
    TakeOverVehicle();
    // Needs the lane from AimAtLaneEnd and the cruise speed from TakeOverVehicle, since the
    // routine computes its velocity from both as it starts.
    Start(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    StartEngineSound();
}

void TrafficDriver::TakeOverVehicle() {
    drivableVehicle = RootBody->Find<Vehicle::DrivableVehicle>();
    steeringWheels = RootBody->FindInChildren<Vehicle::SteeringWheels>();
    wheels = RootBody->FindAllInChildren<Wheel>(Inactive::Include);
    drivableVehicle->ConstraintsSetup(true);
    Vehicle::SetMotorTorque(wheels, 0);
    Vehicle::SetBrakeTorque(wheels, 0);

    const Vehicle::VehicleSpecific& figures = *drivableVehicle->VehicleSpecificPrefab;
    pullForce = figures.PullForce;
    engineTorque = figures.EngineTorque;
    rotateForce = figures.RotateForce;
    steerMaxAngle = figures.SteerMaxAngle;
    const int percent = Random().Between(kLeastCruisePercent, kCruisePercentBound);
    // At a top speed of 200 km/h, 30 percent gives 60. At 300 km/h, 35 percent would give 105 and
    // is cut to 100.
    cruiseVel = std::min(drivableVehicle->MaxSpeed * percent / 100, SpeedLimit);
}

void TrafficDriver::StartEngineSound() const {
    const auto car = drivableVehicle->VehicleSpecificPrefab.As<Vehicle::CarSpecific>();
    // A vehicle whose figures are not those of a car, or list no engine sounds, stays silent.
    if (!EngineAudioSource || !car || car->EngineSounds.empty()) return;
    EngineAudioSource->SetClip(car->EngineSounds.front());
    EngineAudioSource->Play();
}

void TrafficDriver::DeInit() {
    if (EngineAudioSource) EngineAudioSource->SetClip(nullptr);
    // The start-speed routine must end before RootBody is cleared, because it uses the body when
    // it resumes.
    StopRoutines();
    IsControlled = false;
    waitingFor = nullptr;
    RootBody = nullptr;
    InitialPoint = nullptr;
}

// Waits up to calculateTime seconds for the trigger to report something ahead. It then takes the
// velocity of a vehicle facing the same way, stands still behind a pseudo obstacle, or uses the
// cruise speed if neither turned up. While calculateStartSpeed is set, OnTriggerContinue fills in
// the two fields tested here.
Routine TrafficDriver::CalculateSpeedForwardVehicles(float calculateTime) {
    calculateStartSpeed = true;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    // km/h become metres a second: a cruiseVel of 72 gives 20 along the lane.
    Vec3 velocity = Normalized(target - startLine) * (cruiseVel / kKmhPerMetreASecond);
    for (; calculateTime > 0; calculateTime -= Time::Delta()) {
        if (lastVehicle && NearlyEqual(RootBody->Host().Forward(), lastVehicle->Host().Forward())) {
            velocity = lastVehicle->MainRigidbody()->Velocity();
            break;
        }
        if (pseudoObsacleObject) {
            velocity = kZero;
            break;
        }
        co_await EndOfFrame();
    }
    RootBody->SetVelocity(velocity);
    calculateStartSpeed = false;
}

void TrafficDriver::OnTriggerContinue(Collider& other) {
    if (!IsControlled) return;
    const auto vehicle = other.FindInParents<Vehicle::DrivableVehicle>();
    const auto pilot = vehicle ? vehicle->FindInChildren<TrafficDriver>() : nullptr;
    if (GoesBefore(pilot)) return;
    // Renewed while something is in the trigger, so the road stays blocked for about 0.3 s after
    // the last contact.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    // An obstacle without a pilot leaves this as it is, since just pilots can be links in a ring.
    if (pilot) waitingFor = pilot;
    if (!calculateStartSpeed) return;
    lastVehicle = vehicle;
    pseudoObsacleObject = other.Host().Layer() == Layers::Named(PseudoObstaclesLayerName) ? &other.Host() : nullptr;
}

// Cars that wait for each other in a ring would stand for ever, so the one that has been out longest drives on.
bool TrafficDriver::GoesBefore(Ref<TrafficDriver> other) const {
    constexpr int kLongestRing = 4;
    // Follows waitingFor through cars that set out later than this one and gives up at one that
    // set out earlier. Say A started at 10, B at 12 and C at 15, with A waiting for B, B for C and
    // C for A. A asks about B, passes C, reaches itself and drives on. B asks about C, comes to
    // the older A and stays put. The bound finds rings of up to four cars.
    for (int cars = 1; other && other->initTime > initTime && cars < kLongestRing; ++cars) {
        other = other->waitingFor;
        if (other.Get() == this) return true;
    }
    return false;
}

void TrafficDriver::OnFrame() {
    // Runs before the early return, so that jams and range are still checked while the vehicle is
    // off the ground.
    slowUpdateProc.ProceedOnFixedUpdate();
    if (!IsControlled || !RootBody || !drivableVehicle->OnGround) return;
    Klaxon();
    WaitForFreeRoad();
    if (Distance(RootBody->Host().Position(), target) < kLaneEndMetres) {
        // Moves fromPoint, toPoint and line on in place; the target is stale until AimAtLaneEnd
        // has run.
        TrafficManager::GetNextRoute(*m_Map, fromPoint, toPoint, line);
        AimAtLaneEnd();
    }

    const Heading heading = FollowLane();
    // Forward speed in metres a second, negative in reverse. Accelerate and Steer both read it, so
    // it is refreshed first.
    speed = RootBody->Host().DirectionToLocal(RootBody->Velocity()).z;
    Accelerate(heading.alignment);
    ProceedEnginePitchSound();
    Steer(heading.direction);
    drivableVehicle->ApplyStabilization(Time::Delta() * StabilizationForce);
}

void TrafficDriver::AimAtLaneEnd() {
    TrafficManager::Instance()->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startLine, target);
}

void TrafficDriver::Klaxon() {
    // A free road resets the wait to 3 s. The first klaxon therefore follows about 3 s of
    // blockage, and later ones come 3 to 15 s apart.
    klaxonTimeout = roadBlocked ? klaxonTimeout - Time::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout >= 0) return;
    PointSoundManager::Instance()->PlaySoundAtPoint(Host().Position(), TypeOfSound::Klaxon);
    klaxonTimeout = Random().Between(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::WaitForFreeRoad() {
    // Tested before it is lowered: the frame that uses up the rest still counts as blocked, and
    // the next one frees the road unless the trigger has renewed the timeout.
    if (stayTimeout <= 0) {
        roadBlocked = false;
        waitingFor = nullptr;
    }
    stayTimeout = std::max(0.0f, stayTimeout - Time::Delta());
}

TrafficDriver::Heading TrafficDriver::FollowLane() const {
    const Object& body = RootBody->Host();
    const Vec3 along = Normalized(target - startLine);
    const Vec3 direction = Normalized(target - body.Position());
    const float alignment = Dot(direction, body.Forward());
    // The cross product of two unit vectors has the sine of their angle as its length. With a
    // RoadLineSize of 3 the limit is 0.3, or about 17 degrees off the lane's direction.
    const bool onLane =
        Length(Cross(direction, along)) <= TrafficManager::Instance()->RoadLineSize * LineFollowAccuracy;
    if (onLane) return {direction, alignment};

    const Vec3 side = Cross(along, kUp);
    // Adds three times the sideways part of the direction, which brings the car back to its line
    // sooner than heading straight for the target. The halved alignment lowers the wanted speed
    // meanwhile.
    return {Normalized(direction + side * (Dot(direction, side) * ReturnToLineSpeed)), alignment / 2};
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    const bool nearPoint = Distance(RootBody->Host().Position(), toPoint->Point) < SpeedLimitDistance;
    // Within 30 m of the next point its limit applies too: a cruiseVel of 80 and a limit of 40
    // give 40 / 3.6, about 11 metres a second.
    return (nearPoint ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) / kKmhPerMetreASecond;
}

void TrafficDriver::Accelerate(float alignment) {
    const float seconds = Time::Delta();
    const float cruise = CalcCurrentCruiseVel();
    // Poor alignment lowers the wanted speed, but to no less than a fifth of the cruise speed, so
    // a car facing across its lane still creeps round. With cruise 10, alignment 0.5 and speed 8,
    // this is 5 - 8 = -3: the pedal is -1 and, as the car rolls forward, it brakes.
    const float lacking = cruise * std::max(std::abs(alignment), MinSpeedValue) - speed;
    const float pedal = std::abs(lacking) <= SpeedAccuracy ? 0 : Sign(lacking);
    const bool braking = Sign(pedal) * Sign(speed) < 0;

    // Climbs gradually towards 1 and falls to 0 at once on a blocked road, so a car pulls away
    // softly after a stop. The brake multiplier builds up towards 3 in the same way and starts
    // afresh with each braking.
    accelerationImitation = cruise == 0 ? 0 : Lerp(accelerationImitation, 1, seconds * AccelerationImitationRate);
    onBrakeForceMultiplier =
        braking ? Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, seconds * OnBrakeForceRate) : 0;
    RootBody->AddLocalForce(kForward *
                            (pedal * pullForce * seconds * (braking ? onBrakeForceMultiplier : accelerationImitation)));
    // The engine's torque is shared out among the wheels. The division sits inside the loop, so it
    // is not reached when there are none.
    for (const auto& wheel : wheels)
        wheel->MotorTorque = accelerationImitation * seconds * pedal * engineTorque / Count(wheels);
}

void TrafficDriver::ProceedEnginePitchSound() const {
    if (!EngineAudioSource) return;
    // An acceleration of 0.5 aims at a pitch of 0.85; from 0.75 upwards the aim stays at 1.1.
    const float pitch = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    EngineAudioSource->Pitch = Lerp(EngineAudioSource->Pitch, pitch, Time::Delta());
}

void TrafficDriver::Steer(Vec3 direction) {
    steer = Normalized(RootBody->Host().DirectionToLocal(direction)).x;
    // The sign of the speed reverses the torque when the car rolls backwards.
    RootBody->AddLocalTorque(kUp * (Sign(speed) * steer * rotateForce * Time::Delta()));
    if (!steeringWheels) return;
    // The faster the car, the less its wheels turn. With a top speed of 180 km/h this is 60 metres
    // a second, so at 30 the wheels get half of the steering angle.
    const float straightAt = kStraightWheelsSpeedShare * drivableVehicle->MaxSpeed / kKmhPerMetreASecond;
    const float degrees = (1 - std::abs(speed) / straightAt) * steer * steerMaxAngle;
    drivableVehicle->SteerStabilization(degrees);
    steeringWheels->Steer(degrees);
}

void TrafficDriver::SlowUpdate() {
    if (!RootBody) return;
    // At 10 metres a second the trigger reaches 12 m ahead; below about 1.7 it keeps its least
    // length of 2 m. Centring it at half the length holds its near end at the pilot.
    const float length = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
    trigger->SetSize({trigger->Size().x, trigger->Size().y, length});
    trigger->SetCenter({trigger->Center().x, trigger->Center().y, length / 2});
    // Has to come before IsOutOfRange, which reads standingSince.
    NoteProgress(RootBody->Host().Position());
    if (IsOutOfRange()) TrafficManager::Instance()->TrafficVehicleOutOfRange(drivableVehicle, this);
}

void TrafficDriver::NoteProgress(Vec3 position) {
    // Measured from the last noted place, not from the previous check, so slow creeping adds up to
    // progress while rocking to and fro within 2 m does not.
    if (Distance(position, standPoint) <= kJamMetres) return;
    standPoint = position;
    standingSince = Time::SinceSceneLoad();
}

bool TrafficDriver::IsOutOfRange() const {
    const auto sectors = GlobalComponent::SectorManager::Instance();
    const Vec3 position = RootBody->Host().Position();
    const bool unseen = !Character::CameraManager::Instance()->IsInCameraFrustrum(position);
    if (Time::SinceSceneLoad() - standingSince > kJamSeconds)
        return unseen || Distance(position, sectors->DynamicWorldCenter()) > sectors->DynamicSectorSize();
    if (sectors->IsInActiveSector(position)) return false;
    // For its first 2 s a car may stand outside the active sector as long as its spawn point lies
    // inside. After that it goes once it is unseen.
    if (Time::SinceSceneLoad() - initTime < kSpawnGraceSeconds && sectors->IsInActiveSector(initPoint)) return false;
    return unseen;
}

}  // namespace Game::Traffic
