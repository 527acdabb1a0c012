/*
 * Starts, steps and ends the drive of a computer-driven vehicle. InitChase and InitWaypointTour
 * both go through Init; from then on OnStep checks the reasons to stop, measures the speed and
 * hands over to Chase or Tour. Sensor contacts gathered between steps are used in the step and
 * wiped at its end. Halt ends the driving but keeps the body and vehicle, so that a driver who got
 * out can still be followed until DeInit lets go of them.
 */
#include "game/vehicles/autopilot/autopilot.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/tank/auto_pilot_gun_controller.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

/// Kilometres an hour.
constexpr float SpeedLimit = 100;
constexpr float BrakeTorque = 10;
constexpr float StabilizationForce = 1000000;

}  // namespace

DESCRIBE(Autopilot) {
    FIELDS(Triggers, NavMeshAgent, DropPassengersBlockingLayer, MaxDistanceToDrop, m_OnInit, m_DeInit);
    STATE(DriverExit, DriverWasKilled, isWorking, isStacked, waypointIndex);
    GETTERS(Vehicle);
    METHODS(InitChase, DeInit);
}

void Autopilot::OnCreate() {
    if (!NavMeshAgent && *Managers::GameManager::ShowDebugs) Log::Error("NavMeshAgent not found");
    engineAudioSource = Find<Speaker>();
    // Each box goes into the slot numbered by its sensor type. StretchSensors goes through all the
    // slots without a check, so Triggers must hold a box of each type.
    for (const auto& trigger : Triggers->FindAllInChildren<CollisionTrigger>())
        sensors.at(static_cast<int>(trigger->SensorType)) = trigger->Find<BoxCollider>();
}

void Autopilot::Init(Tactic newTactic, Ref<Body> body) {
    tactic = newTactic;
    rootBody = body;
    drivableVehicle = body->Find<DrivableVehicle>();
    steeringWheels = body->Find<SteeringWheels>();
    wheels = body->FindAllInChildren<Wheel>();
    const auto engineSound = CarSpecific::FirstEngineSound(drivableVehicle->VehicleSpecificPrefab);
    if (engineAudioSource && engineSound) {
        engineAudioSource->SetClip(engineSound);
        engineAudioSource->Play();
    }
    // Halt leaves the wheels braked, and a brake still on would work against the motor.
    SetBrakeTorque(wheels, 0);
    // Reads the size of the vehicle and the sensor boxes, so drivableVehicle must be set by now.
    LayOutSensors();
    NavMeshAgent->Host().SetLocalPosition(kZero);
    NavMeshAgent->Host().SetActive(true);
    isWorking = true;
}

void Autopilot::InitChase(Ref<Body> body) {
    Init(Tactic::Chase, body);
    cruiseVel = drivableVehicle->MaxSpeed;
    // The car joins the chase already rolling. With a top speed of 160 it starts at 100 km/h,
    // about 28 m/s, while cruiseVel stays at 160.
    body->SetVelocity(body->Host().Forward() * (std::min(cruiseVel, SpeedLimit) / kKmhPerMetreASecond));
    if (const auto gun = Find<AutoPilotGunController>()) gun->Setup();
    m_OnInit();
}

void Autopilot::InitWaypointTour(std::vector<Ref<Object>> points, Ref<Body> body) {
    constexpr int kLeastPercent = 20;
    constexpr int kGreatestPercent = 69;
    Init(Tactic::WaypointTour, body);
    waypoints = std::move(points);
    waypointIndex = 0;
    if (waypoints.size() > 1) {
        const auto distance = [&](Ref<Object> point) { return Distance(point->Position(), body->Host().Position()); };
        // The tour begins at the nearest point in a straight line, not at the first, and goes on
        // in list order from there.
        waypointIndex = static_cast<int>(std::ranges::min_element(waypoints, {}, distance) - waypoints.begin());
        NavMeshAgent->SetDestination(waypoints[waypointIndex]->Position());
    }
    const int percent = Random().Between(kLeastPercent, kGreatestPercent + 1);
    // A top speed of 180 at 40 percent gives 72 km/h; 200 at 60 percent would give 120 and is cut
    // to 100.
    cruiseVel = std::min(drivableVehicle->MaxSpeed * percent / 100, SpeedLimit);
}

void Autopilot::DeInit() {
    isWorking = isStacked = DriverExit = DriverWasKilled = false;
    speed = stackTimer = exitBlockTime = overturnedTime = 0;
    stackSteerSign = lastStackSteerSign = 0;
    lastManoeuvreTurned = doorHeldShut = false;
    freedSinceManoeuvre = true;
    NavMeshAgent->Host().SetActive(false);
    if (engineAudioSource) engineAudioSource->SetClip(nullptr);
    SetBrakeTorque(wheels, 0);
    SetMotorTorque(wheels, 0);
    if (steeringWheels) steeringWheels->Steer(0);

    // Must come before instanceDriver is cleared, or the listener, which holds this autopilot,
    // would stay on the driver. The qualified name runs this version even in a subclass that
    // overrides it.
    Autopilot::ChangeDropedCopKillEvent();
    waypoints.clear();
    wheels.clear();
    instanceDriver = nullptr;
    steeringWheels = nullptr;
    rootBody = nullptr;
    drivableVehicle = nullptr;
    // Listeners are called last, when Vehicle() and Root() are already empty.
    m_DeInit();
}

void Autopilot::OnStep() {
    // Once the vehicle has a controller the autopilot yields: unlike Halt, this leaves velocity
    // and wheels as they are.
    if (isWorking && drivableVehicle->controller) StopWorking();
    if (!isWorking) return;
    if (drivableVehicle->DeepInWater || BurnsOverturned()) return Halt();

    slowUpdateProc.ProceedOnFixedUpdate();
    speed = Dot(rootBody->Velocity(), rootBody->Host().Forward());
    // Comes before the driving, because CorrectBySensors and GetUnstuck act on isStacked in the
    // same step.
    DetectStuck();
    tactic == Tactic::Chase ? Chase() : Tour();
    // Chase may have let the driver out and so halted the vehicle, hence the second look at
    // isWorking.
    if (isWorking) drivableVehicle->ApplyStabilization(Time::Step() * StabilizationForce);
    sensed = {};
}

// On its side or roof it would push itself about for ever and keep its place in the chase from the next car: after a
// few seconds it catches fire, burns down and blows up as a car at its last gasp does.
bool Autopilot::BurnsOverturned() {
    constexpr float kOverturnedSeconds = 3;
    /// Of its up axis on the world's: more than 60 degrees over.
    constexpr float kUprightLeast = 0.5f;
    // At 70 degrees of tilt the product is about 0.34 and the car counts as overturned; at 50
    // degrees it is about 0.64 and it does not.
    const bool overturned = Dot(rootBody->Host().Up(), kUp) < kUprightLeast;
    // One step upright starts the count again from zero.
    overturnedTime = overturned ? overturnedTime + Time::Step() : 0;
    if (overturnedTime <= kOverturnedSeconds) return false;
    if (const auto status = drivableVehicle->GetVehicleStatus()) status->IgniteCar();
    return true;
}

// Once the driving has stopped, only a living, active officer under the Smart controller keeps
// this true. A vehicle that stopped without letting anyone out no longer counts.
bool Autopilot::StillChasing() const {
    if (isWorking) return true;
    const auto officer = instanceDriver.As<Enemy::BaseStatusNPC>();
    if (!DriverExit || DriverWasKilled || !officer || officer->IsDead() || !officer->Host().ActiveInScene())
        return false;
    return officer->BaseNPC && officer->BaseNPC->CurrentControllerType() == Enemy::BaseNPC::NPCControllerType::Smart;
}

void Autopilot::SetDestination(Vec3 point, float timeOut) {
    // A refused request does not move the time on, so frequent callers still get a path once per
    // interval: with a time-out of 1, after a request at 10.0 one at 10.5 is dropped and one at
    // 11.0 passes. The first passes because the time starts at minus infinity.
    if (Time::Now() - lastTimeSetDestination < timeOut) return;
    NavMeshAgent->SetDestination(point);
    lastTimeSetDestination = Time::Now();
}

void Autopilot::StopWorking() {
    isWorking = false;
    if (engineAudioSource) engineAudioSource->Stop();
}

void Autopilot::Halt() {
    StopWorking();
    rootBody->SetVelocity(kZero);
    SetMotorTorque(wheels, 0);
    SetBrakeTorque(wheels, BrakeTorque);
    NavMeshAgent->SetStopped(true);
}

void Autopilot::DropPassangers() {
    DriverExit = true;
    Halt();
    const auto driver = rootBody->FindInChildren<DummyDriver>();
    // With no driver found instanceDriver stays empty, so StillChasing turns false although
    // DriverExit is set.
    if (!driver) return;
    // A driver already dead at the wheel is noted here, as his death came before WatchDropped
    // starts to listen.
    DriverWasKilled = driver->DriverDead;
    driver->InitOutOfVehicle(false, Character::PlayerInteractionsManager::CurrentPlayer(), false);
    drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
    WatchDropped(driver->InitedStatusNPC());
}

void Autopilot::WatchDropped(Ref<HitEntity> dropped) {
    instanceDriver = dropped;
    // The owner and the name together identify the listener; ChangeDropedCopKillEvent must use the
    // same pair to remove it.
    if (dropped) dropped->DiedEvent.Add(this, "dropped", [this] { DropedCopKillEvent(); });
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver) instanceDriver->DiedEvent.Remove(this, "dropped");
}

}  // namespace Game::Vehicle
