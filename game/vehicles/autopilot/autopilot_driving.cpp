#include "engine/navigation/path_agent.hpp"
#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

/// Degrees.
constexpr float SteerMaxAngle = 60;
/// Newtons and newton metres; each is multiplied by the length of a step.
constexpr float RotateForce = 10000;
constexpr float PullForce = 300000;
constexpr float EngineTorque = 10000;
constexpr float OnBrakeForceMultiplier = 3;
constexpr float kTankRotateMultiplier = 2000;
/// Metres: to a waypoint that counts as reached, to an aim point that does, to a target that needs a path.
constexpr float CheckDistance = 10;
constexpr float CheckChaseDistance = 2;
constexpr float NavigatorToUseDistance = 30;
/// It aims this many metres ahead of the target.
constexpr float TargetForwardShift = 5;
/// Kilometres an hour.
constexpr float StackVelocity = 3;
constexpr float MaxTargetVelocityToDrop = 5;
/// A walking pace, at which a car whose driver's door is held shut edges along what holds it.
constexpr float kEdgingSpeed = 5;
/// Metres a second.
constexpr float kMaxOwnSpeedToDrop = 5;
/// Seconds.
constexpr float StackTimeToAction = 3;
/// Degrees a manoeuvre must swing the nose to count as getting the car round.
constexpr float kManoeuvreTurnDegrees = 5;
constexpr float OneWayTime = 1;
constexpr float ExitBlockedCheckFreq = 2;
constexpr float kPathSeconds = 1;
constexpr const char* WaterAreaName = "Water";

Ref<Body> ChasedBody() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    return interactions->IsDrivingAVehicle() ? interactions->LastDrivableVehicle->MainRigidbody()
                                             : interactions->Player()->MainRigidbody();
}

/// `local` is the unit direction to go in, in the car's frame. What lies behind takes full lock.
float SteerTowards(Vec3 local) { return local.z < 0 ? Sign(local.x) : local.x; }

}  // namespace

void Autopilot::Chase() {
    const Body& target = *ChasedBody();
    const float distance = Length(Flat(target.Host().Position() - rootBody->Host().Position()));
    if (distance >= MaxDistanceToDrop || target.Speed() * kKmhPerMetreASecond >= MaxTargetVelocityToDrop) {
        Apply(Pursue(target, distance));
    } else {
        const bool triesDoor = speed < kMaxOwnSpeedToDrop && exitBlockTime <= 0;
        if (triesDoor) exitBlockTime = ExitBlockedCheckFreq;
        if (triesDoor && CanDropPassengers()) return DropPassangers();
        // A car or a wall against the driver's door would keep him in for good: the car edges forward along it with
        // its wheels straight, since a turn would swing one end into it, and shuffles out as from any other wedge when
        // even that is blocked; he tries the door again.
        const Handling waiting =
            doorHeldShut ? GetUnstuck(CorrectBySensors(kEdgingSpeed, 0))
                         : CorrectBySensors(0, rootBody->Host().DirectionToLocal(target.Host().Forward()).x);
        Apply(waiting);
    }
    if (exitBlockTime > 0) exitBlockTime -= Time::Step();
}

Autopilot::Handling Autopilot::Pursue(const Body& target, float distance) {
    constexpr float kTurningRoundShare = 0.1f;
    const Object& car = rootBody->Host();
    const Vec3 aim = target.Host().Position() + target.Host().Forward() * TargetForwardShift;
    Vec3 direction = aim - car.Position();
    if (distance > NavigatorToUseDistance) {
        SetDestination(aim, kPathSeconds);
        direction = NavMeshAgent->DesiredVelocity();
    }
    const Vec3 local = Normalized(car.DirectionToLocal(direction));
    float wantedSpeed = local.z < 0 ? cruiseVel * kTurningRoundShare : cruiseVel;
    if (Distance(Flat(car.Position()), aim) < CheckChaseDistance) wantedSpeed = 0;
    return GetUnstuck(CorrectBySensors(wantedSpeed, SteerTowards(local)));
}

bool Autopilot::CanDropPassengers() {
    constexpr float kSampledMetres = 50;
    Vec3 offset;
    doorHeldShut = false;
    if (drivableVehicle.As<DrivableTank>() || drivableVehicle->DeepInWater) return false;
    doorHeldShut = drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, rootBody->Host(), offset, true);
    if (doorHeldShut) return false;
    const auto ahead = NavMeshAgent->PointAhead(kSampledMetres);
    return ahead && !(ahead->area & Navigation::AreaNamed(WaterAreaName));
}

void Autopilot::Tour() {
    if (waypoints.empty()) return;
    const Object& car = rootBody->Host();
    if (Distance(car.Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % Count(waypoints);
        SetDestination(waypoints[waypointIndex]->Position(), kPathSeconds);
    }
    const Vec3 local = Normalized(car.DirectionToLocal(NavMeshAgent->DesiredVelocity()));
    Apply(GetUnstuck(CorrectBySensors(cruiseVel, SteerTowards(local))));
}

// Slow time adds up over the whole drive; only the manoeuvre runs it down.
void Autopilot::DetectStuck() {
    if (isStacked) return;
    if (rootBody->Speed() * kKmhPerMetreASecond >= StackVelocity) {
        // A crawl from one wedge into the next beside it frees nothing: the car must have left the place.
        const float carLength = drivableVehicle->VehicleSpecificPrefab->MaxLength;
        if (Distance(rootBody->Host().Position(), stackStartPosition) > carLength) freedSinceManoeuvre = true;
        return;
    }
    stackTimer += Time::Step();
    isStacked = stackTimer > StackTimeToAction;
}

// It backs out with the wheels turned the other way, then pulls forward for the last second. Both halves swing the
// nose the same way. When a manoeuvre left the car as stuck as before, the next one keeps to its side if it swung the
// nose (wedged nose first, the car comes round a little each time) and turns the other way if it did not (something
// at that side holds the car for good).
Autopilot::Handling Autopilot::GetUnstuck(Handling handling) {
    if (!isStacked) return handling;
    const Vec3 heading = Flat(rootBody->Host().Forward());
    if (stackSteerSign == 0) {
        const bool repeat = !freedSinceManoeuvre && lastStackSteerSign != 0;
        const int keptSide = lastManoeuvreTurned ? lastStackSteerSign : -lastStackSteerSign;
        stackSteerSign = repeat ? keptSide : -static_cast<int>(Sign(handling.steer));
        lastStackSteerSign = stackSteerSign;
        stackStartHeading = heading;
        stackStartPosition = rootBody->Host().Position();
        freedSinceManoeuvre = false;
    }
    const auto steer = static_cast<float>(stackSteerSign);
    if (stackTimer > 0) {
        stackTimer -= Time::Step();
    } else {
        isStacked = false;
        stackSteerSign = 0;
        lastManoeuvreTurned = Angle(stackStartHeading, heading) >= kManoeuvreTurnDegrees;
    }
    return stackTimer <= OneWayTime ? Handling{1, -steer} : Handling{-1, steer};
}

void Autopilot::Apply(Handling handling) {
    ApplyThrottle(handling.throttle);
    ApplySteering(handling.steer);
}

void Autopilot::ApplyThrottle(float throttle) {
    const float multiplier = Sign(throttle) == Sign(speed) ? 1 : OnBrakeForceMultiplier;
    rootBody->AddLocalForce(kForward * (throttle * PullForce * Time::Step() * multiplier));
    if (!wheels.empty()) SetMotorTorque(wheels, Time::Step() * throttle * EngineTorque / Count(wheels));
}

void Autopilot::ApplySteering(float steer) {
    /// The wheels turn less and less, and not at all at this share of the top speed.
    constexpr float kStraightShare = 1.2f;
    const float multiplier = drivableVehicle.As<DrivableTank>() ? kTankRotateMultiplier : 1;
    rootBody->AddLocalTorque(kUp * (Sign(speed) * steer * RotateForce * Time::Step() * multiplier));
    const float lock = 1 - std::abs(speed) * kKmhPerMetreASecond / (kStraightShare * drivableVehicle->MaxSpeed);
    if (steeringWheels) steeringWheels->Steer(steer * SteerMaxAngle * lock);
}

}  // namespace Game::Vehicle
