/*
 * Takes the hero out of `LastDrivableVehicle`, whether he asks to leave, is thrown off, dies or is
 * revived. `GetOutFromVehicle` picks the way out by water, kind and speed, then gives camera and
 * controls back to the hero on foot. `InstantExitVehicle` does so without those choices and also
 * works in the middle of an entry. Both close with `FinishExit`, which clears `inVehicle` but
 * keeps `LastDrivableVehicle`, so code that runs after an exit can still ask about the vehicle
 * just left.
 */
#include "engine/physics/body.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/ui/map/mini_map.hpp"
#include "game/vehicles/aircraft/drivable_aircraft.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace Game::Character {
namespace {

/// Metres a second from which leaving is a jump, and from which a rider's jump ends as a ragdoll.
constexpr float DropFromSpeedCar = 15;
constexpr float DropFromSpeedMoto = 7;
constexpr float DropFromSpeedFastMoto = 20;
/// Seconds.
constexpr float JumpOutFromCarAnimationLenght = 1.05f;
constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;

}  // namespace

// Refuses while the hero still slides to the entry point, so callers that cannot wait must run
// `AbortEntry` first.
bool PlayerInteractionsManager::IsPossibleGetOut() const {
    return LastDrivableVehicle && inVehicle && !Player()->animController->tweakStart && !MovePlayerToVehicle;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    ResetCharacterHipsParent();
    // Undoes the hiding that `GetIntoVehicle` does for tanks, mechs and planes; for the other
    // kinds it changes nothing.
    Player()->rootModel->SetActive(true);
    // Deep water overrides the kind of vehicle: the hero is detached and leaves as in a crash,
    // with no jump and no exit by speed.
    if (LastDrivableVehicle->DeepInWater) {
        Player()->Host().SetParent(nullptr);
        StepOut(true);
        Player()->ResetRotation();
    } else {
        LeaveByKind(isRaggdol);
    }

    const auto director = CameraManager::Instance();
    director->ResetCameraMode();
    director->GetCurrentCameraMode()->SetCameraConfigMode("Default");
    // A rider who is thrown off does not become the camera's target here.
    if (!isRaggdol) director->SetCameraTarget(Player()->Host());
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    FinishExit();
    // Offers the same vehicle again, five seconds later, if it can still be entered.
    if (LastDrivableVehicle->IsAbleToEnter()) SwitchInOutVehicleButtons(true, false, true);
}

void PlayerInteractionsManager::StepOut(bool crash) const {
    Player()->GetInOutVehicle(false, false, LastDrivableVehicle, crash);
}

void PlayerInteractionsManager::LeaveByKind(bool isRaggdol) {
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: return LeaveCar();
        case VehicleType::Motorbike: return LeaveMotorbike(isRaggdol);
        case VehicleType::Copter: return LeaveCopter();
        case VehicleType::Aircraft:
        case VehicleType::Plane: return LeavePlane();
        // The hero's skeleton is taken back from the bicycle before he steps off, while
        // `LastDrivableVehicle` is still the bicycle.
        case VehicleType::Bicycle: SwitchSkeletons(false, true); return StepOut(false);
        // A robot in his shark or ball form leaves it by transforming; anyone else just steps out, as from a tank.
        case VehicleType::Tank:
        case VehicleType::Mech:
        case VehicleType::Shark:
        case VehicleType::Ball: return StepOut(false);
        case VehicleType::None:
        case VehicleType::Any:
        // These kinds have no step of their own, but the camera, the controls and `FinishExit`
        // still follow in the caller.
        case VehicleType::Boat: return;
    }
}

void PlayerInteractionsManager::LeaveCar() {
    const VehicleRef car = LastDrivableVehicle;
    // From 15 m/s, which is 54 km/h, the hero jumps and ends as a ragdoll, and the car is not
    // stopped here. A fast car without an exit animation is left in the ordinary way below.
    if (car->MainRigidbody()->Speed() >= DropFromSpeedCar && car->HasExitAnimation()) {
        return Player()->JumpOutFromVehicle(
            {.animationTimeLength = JumpOutFromCarAnimationLenght, .isReplaceOnRagdoll = true}, car);
    }
    if (car->controller) car->controller->StopVehicle(true);
    // Counts as a crash when there is no controller or when the controller does not allow an exit.
    StepOut(!car->controller || !car->controller->EnabledToExit());
    Player()->ResetRotation();
}

void PlayerInteractionsManager::LeaveMotorbike(bool isRaggdol) {
    const VehicleRef motorbike = LastDrivableVehicle;
    // Read before `StopVehicle` can change it, since the choices below depend on the speed at the
    // moment of leaving.
    const float speed = motorbike->MainRigidbody()->Speed();
    Player()->ResetRotation();
    // At 5 m/s the motorbike stops and the rider steps off; at 10 he jumps and is not turned into
    // a ragdoll; at 20 he jumps and ends as one. A rider thrown off in a crash takes the first way
    // at whatever speed, with the crash passed on to `StepOut`.
    if (speed < DropFromSpeedMoto || isRaggdol) {
        motorbike->StopVehicle();
        return StepOut(isRaggdol);
    }
    Player()->Host().SetParent(nullptr);
    Player()->JumpOutFromVehicle(
        {.animationTimeLength = JumpOutFromMotoAnimationLenght, .isReplaceOnRagdoll = speed >= DropFromSpeedFastMoto},
        motorbike);
    // Frees the motorbike from the lock that `StandUp` set, so that it can tip over without its
    // rider.
    motorbike->MainRigidbody()->Locks = {};
}

void PlayerInteractionsManager::LeaveCopter() {
    if (LastDrivableVehicle.As<DrivableHelicopter>()->IsGrounded()) return StepOut(false);
    // In the air the jump takes 2.7 seconds and does not ask for a ragdoll at its end.
    Player()->JumpOutFromVehicle(
        {.animationTimeLength = JumpOutFromHelicopterAnimationLenght, .jumpInAir = true, .revertYRotateOnFinish = true},
        LastDrivableVehicle);
}

// On the ground the pilot climbs down; in the air he drops out of the cockpit at once, and falls.
void PlayerInteractionsManager::LeavePlane() {
    const auto plane = LastDrivableVehicle.As<DrivableAircraft>();
    // A vehicle that is not a `DrivableAircraft` is left as if it stood on the ground.
    if (!plane || plane->IsGrounded()) return StepOut(false);
    Player()->Host().SetParent(nullptr);
    StepOut(true);
    Player()->ResetRotation();
}

void PlayerInteractionsManager::InstantExitVehicle() {
    const ObjectRef parent = Player()->Host().Parent();
    if (!parent) return;
    // The vehicle is taken from the hero's parent, which must therefore carry a `DrivableVehicle`.
    // The field is set anew because `StepOut` and `FinishExit` read it.
    LastDrivableVehicle = parent->Find<DrivableVehicle>();
    if (LastDrivableVehicle->controller) LastDrivableVehicle->controller->StopVehicle(true);
    // Ends a slide still under way, which would otherwise go on pulling the hero to the entry
    // point after he has left.
    AbortEntry();
    ResetCharacterHipsParent();
    Player()->Host().SetParent(nullptr);
    // Done here without asking for the kind, whereas `LeaveByKind` does it for bicycles alone.
    SwitchSkeletons(false, true);
    StepOut(false);
    Player()->ResetRotation();

    const auto director = CameraManager::Instance();
    // Returns to the mode that the camera director starts with, not to the one used before the
    // ride.
    director->SetMode(director->ActivateModeOnStart);
    director->SetCameraTarget(Player()->Host());
    Controls::SetControlsByType(ControlsType::Character);
    FinishExit();
}

void PlayerInteractionsManager::FinishExit() {
    if (const auto map = UI::MiniMap::Instance()) map->ResetTarget();
    LastDrivableVehicle->GetOut();
    Player()->ProceedDriverStatus(LastDrivableVehicle, false);
    // Makes button changes wait until the next delayed one has run, so the get-in button does not
    // flash up at the hero's first step.
    outFromCar = true;
    // Lets `ChooseNearestVehicle` work again.
    inVehicle = sitInVehicle = false;
    GlobalComponent::Qwest::GameEventManager::Instance()->RefreshQwestArrow();
}

// Must run before `GetOutFromVehicle` when the hero dies or is revived: with `MovePlayerToVehicle`
// still set, `IsPossibleGetOut` would refuse and he would stay inside.
void PlayerInteractionsManager::AbortEntry() {
    MovePlayerToVehicle = false;
    StopTweakingSkeleton();
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    Log::Info("车辆死亡");
    PlayerDieManager::Instance()->dieInCar = true;
    PlayerDieManager::Instance()->OnPlayerDie();
    CameraManager::Instance()->SetMode(Modes::Type::Dead);
    AbortEntry();
    // A transformer leaves at once, with neither a jump nor a ragdoll from this method.
    if (Player()->IsTransformer) return InstantExitVehicle();

    GetOutFromVehicle(false);
    // Still the vehicle of the ride, since `FinishExit` does not clear it. The car has its own
    // fall; riders of open vehicles and copters are detached and become ragdolls at once; for the
    // other kinds the plain exit is enough.
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: return FallOutOfCar();
        case VehicleType::Motorbike:
        case VehicleType::Copter:
        case VehicleType::Bicycle: Player()->Host().SetParent(nullptr); return Player()->ReplaceOnRagdoll(false, false);
        default: return;
    }
}

void PlayerInteractionsManager::ReviveInCar() {
    // An exit clears `inVehicle`, so a second call after it does nothing.
    if (!inVehicle) return;
    AbortEntry();
    if (Player()->IsTransformer) return Player()->Transformer->ResetToRobotForm();
    GetOutFromVehicle(false);
    FallOutOfCar();
}

void PlayerInteractionsManager::FallOutOfCar() {
    // With an exit animation the fall lasts 1.05 seconds; without one the time is 0, so there is
    // no animation to wait for before the ragdoll.
    const float seconds = LastDrivableVehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0;
    Player()->JumpOutFromVehicle({.canWakeUp = false, .animationTimeLength = seconds, .isReplaceOnRagdoll = true},
                                 LastDrivableVehicle);
}

}  // namespace Game::Character
