/*
 * Switches a robot between its walking body and a pooled vehicle, with two coroutines that play
 * one animation in opposite directions. On the way to the vehicle, the vehicle is fetched after
 * the animation; on the way back, it returns to the pool before the animation starts. In between,
 * `car` holds it, and a vehicle fetched by EnterCar carries the robot as its child and shares its
 * health object. ResetToRobotForm may cut in halfway, so StandAsRobot does not depend on how far a
 * routine got.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/effects/turn_effects.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/npcs/base_controller_npc.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"

using namespace engine;

namespace Game::Character {
namespace {

using GlobalComponent::PoolManager;
using Vehicle::DrivableVehicle;

constexpr const char* kSpeedParameter = "SpeedMultipler";
constexpr const char* kRunningParameter = "Transformating";

void SetCameraSet(const std::string& set) {
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(set);
}

}  // namespace

Routine Transformer::TransformToCar() {
    SetTransformating(true);
    // The shield gets the length of both waits, by default 0.3 + 3.54 = 3.84 seconds. The way back
    // has a single wait and passes 3.54.
    if (player) PreparePlayer(true, timeToTPose + timeToTransformation);
    co_await Seconds(timeToTPose);

    mainAnimator->SetEnabled(false);
    transformationStartTime = Time::Now();
    transformationCollider->SetSize(kZero);
    transformationCollider->Host().SetActive(true);
    rb->Kinematic = false;
    rb->SetVelocity(kZero);
    ShowTransformation(-animationDirection);
    co_await Seconds(timeToTransformation);

    HideTransformation();
    currentForm = TransformerForm::Car;
    if (player) mainController->ExitAnimEnd();
    // Must run while the body is still dynamic, since it hands the body's velocity to the vehicle.
    // The body turns kinematic afterwards, to ride along as the vehicle's child.
    EnterCar();
    SetTransformating(false);
    rb->Kinematic = true;
    player ? mainController->ExitAnimStart() : EnableNpcController(false);
}

Routine Transformer::TransformToRobot(ObjectRef existingCar, Ref<HitEntity> target) {
    SetTransformating(true);
    // Without an existing car, the one kept by EnterCar is used. One of the two must be there,
    // because LeaveCar reads its pose.
    if (existingCar) car = existingCar;
    rb->Kinematic = true;
    EnableNpcController(false);
    ShowTransformation(animationDirection);
    // Done before the wait, so that the animation plays where the vehicle stood.
    LeaveCar();
    if (player) PreparePlayer(false, timeToTransformation);
    if (DebugLog) Log::Info("Начал проигрывать трансформацию");
    co_await Seconds(timeToTransformation);

    if (DebugLog) Log::Info("Закончил проигрывать трансформацию");
    StandAsRobot();
    // Comes after StandAsRobot, which enables the controller current at that moment. If no smart
    // controller is given, the robot still stands up, but without a target.
    if (const auto mind = baseNpc && target ? baseNpc->BecomeSmart() : nullptr) {
        mind->AddTarget(target, false);
        mind->InitBackToDummyLogic();
    }
    SetCollisionConfig();
    SetTransformating(false);
}

void Transformer::ResetToRobotForm() {
    // A routine left waiting would resume later and change a robot that already stands. Its
    // remaining steps are lost, so the flag, button and sensor are restored here.
    StopRoutines();
    if (car) LeaveCar();
    StandAsRobot();
    if (transformating) SetTransformating(false);
}

void Transformer::SetTransformating(bool running) {
    transformating = running;
    SetButtonState(!running);
    CharacterSensorSetActive(!running);
}

void Transformer::PreparePlayer(bool toVehicle, float seconds) const {
    mainController->useIKLook = false;
    if (player->powerShield) player->powerShield->Transformation(toVehicle, seconds);
    SetCameraSet("Transformer");
}

void Transformer::ShowTransformation(float speed) const {
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    transformAnimator->SetFloat(kSpeedParameter, speed);
    transformAnimator->SetBool(kRunningParameter, true);
}

void Transformer::HideTransformation() const {
    transformAnimator->SetBool(kRunningParameter, false);
    transformationModel->SetActive(false);
    transformationCollider->Host().SetActive(false);
    // The next life takes the collider's size for its full one.
    transformationCollider->SetSize(trColSize);
}

void Transformer::EnterCar() {
    // With an offset of one metre ahead, the vehicle appears one metre in front of the robot.
    // LeaveCar subtracts the same offset, which puts the robot one metre behind the vehicle.
    car = PoolManager::Instance()->GetFromPool(carPrefab, Host().Position() + Host().DirectionToWorld(carOffset),
                                               Host().Rotation());
    const auto vehicle = car->Find<DrivableVehicle>();
    const auto status = vehicle->GetVehicleStatus();
    // Both now point to one health object, so damage to the vehicle is damage to the robot.
    // Defence stays a separate object that takes over the robot's values.
    status->Health = owner->Health;
    status->Defence->Set(*owner->Defence);
    status->Faction = owner->Faction;
    // Covers a vehicle that goes back to the pool by another way than ReleaseCar; `car` would
    // otherwise point to a pooled object.
    PoolManager::Instance()->AddBeforeReturnEvent(car, {this, "forget", [this](ObjectRef) { car = nullptr; }});
    vehicle->MainRigidbody()->SetVelocity(rb->Velocity());
    Host().SetParent(car);
    if (!player) return;
    PlayerInteractionsManager::Instance()->InstantEnterVehicle(vehicle, true);
    CameraEffects::EffectManager::Instance()->Create<CameraEffects::SprintShake>()->Stop();
}

void Transformer::LeaveCar() {
    if (player) {
        mainController->ExitAnimStart();
        PlayerInteractionsManager::Instance()->InstantExitVehicle();
    } else {
        Host().SetParent(nullptr);
    }
    // The heading is set first because the offset in the next line is turned by the robot's own
    // rotation. Both lines need `car`, which ReleaseCar then clears.
    Host().SetForward(Flat(car->Forward()));
    Host().SetPosition(car->Position() - Host().DirectionToWorld(carOffset));
    ReleaseCar();
}

void Transformer::ReleaseCar() {
    if (!car) return;
    StopSharingHealth();
    // `car` is emptied before the pool is called, so the return event finds nothing left to
    // forget.
    PoolManager::Instance()->ReturnToPool(std::exchange(car, nullptr));
}

void Transformer::StopSharingHealth() const {
    if (car) car->Find<DrivableVehicle>()->GetVehicleStatus()->Health = std::make_shared<CharacterStat>();
}

void Transformer::StandAsRobot() {
    HideTransformation();
    robotModel->SetActive(true);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    rb->Kinematic = false;
    if (!player) return EnableNpcController(true);
    mainController->useIKLook = true;
    mainController->ExitAnimEnd();
    SetCameraSet("Default");
}

void Transformer::EnableNpcController(bool enabled) const {
    if (baseNpc && baseNpc->CurrentController()) baseNpc->CurrentController()->SetEnabled(enabled);
}

}  // namespace Game::Character
