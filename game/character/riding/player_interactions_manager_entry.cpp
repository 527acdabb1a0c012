/*
 * Brings the hero from the get-in button into the seat of `LastDrivableVehicle`. `GetIntoVehicle`
 * checks and readies the vehicle, then either starts a walk to an entry point or, for the kinds
 * that hide the hero, calls `InteractionWithVehicle` at once. That method and
 * `InstantEnterVehicle`, which needs no walk, both close with `FinishEntry`. Where they set
 * `MovePlayerToVehicle`, `SlideToEntryPoint` runs each frame until the hero is in place, and
 * `MayGetIn` refuses a new entry meanwhile.
 */
#include "engine/navigation/path_agent.hpp"
#include "engine/physics/physics.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/powers/super_kick.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"
#include "game/ui/map/mini_map.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace Game::Character {
namespace {

/// Seconds.
constexpr float GetInMotorcycleAnimationLength = 2;
constexpr float kSeatTweenSeconds = 3;
/// Square metres from the entry point at which the slide is done.
constexpr float kArrivalSquared = 0.1f;
/// A motorbike whose up has no more height than this lies on its side, and is lifted by this many metres.
constexpr float kLyingUpHeight = 0.2f;
constexpr float kLiftHeight = 1;

/// The places in `EnterFromPositions`.
constexpr int kDriversDoor = 0;
constexpr int kOtherSide = 1;
constexpr int kPullingPoint = 3;

// Clears the third angle and keeps the heading and the pitch: (10, 90, 35) becomes (10, 90, 0).
void Unroll(Object& vehicle) { vehicle.SetEuler({vehicle.Euler().x, vehicle.Euler().y, 0}); }

void StandUp(DrivableVehicle& motorbike) {
    Object& frame = motorbike.Host();
    // An up of height 0.2 means a lean of about 78 degrees. The lift comes before the turn, to
    // give a fallen motorbike room to come upright.
    if (frame.Up().y <= kLyingUpHeight) frame.Move(kUp * kLiftHeight);
    for (const auto& wheel : motorbike.FindAllInChildren<SimpleWheelController>()) wheel->ResetWheelCollider();
    frame.SetForward(frame.Forward());
    // `LeaveMotorbike` clears this lock when the rider jumps off at speed.
    motorbike.MainRigidbody()->Locks = {.Z = true};
    motorbike.MainRigidbody()->SetVelocity(kZero);
}

}  // namespace

// Needs a `LastDrivableVehicle`; `MayGetIn` tests for one before it asks.
bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const { return LastDrivableVehicle->IsAbleToEnter(); }

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

bool PlayerInteractionsManager::MayGetIn() const {
    const auto moves = Player()->animController;
    return LastDrivableVehicle && !moves->tweakStart && !inVehicle && !MovePlayerToVehicle &&
           IsAbleToInteractWithVehicle() && !*SuperKick::isInKickState && moves->AnimOnGround &&
           Player()->Host().ActiveInScene();
}

void PlayerInteractionsManager::GetIntoVehicle() {
    if (!MayGetIn()) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    switch (vehicle.GetVehicleType()) {
        case VehicleType::Car: return WalkToDoor();
        // Set upright before the walk starts, because `EntryPoint` chooses the side by where the
        // hero stands relative to the motorbike.
        case VehicleType::Motorbike: StandUp(vehicle); return WalkToDoor();
        case VehicleType::Bicycle:
            Unroll(vehicle.Host());
            vehicle.MainRigidbody()->Locks = {.Z = true};
            return WalkToDoor();
        case VehicleType::Copter:
            if (vehicle.WaterSensor->InWater()) return;
            Unroll(vehicle.Host());
            return WalkToDoor();
        // The pilot of a jet climbs into a cockpit that hides him, as into a tank.
        case VehicleType::Aircraft:
        case VehicleType::Plane:
        case VehicleType::Tank:
        case VehicleType::Mech:
            // Hidden on the same condition that `InteractionWithVehicle` tests first; otherwise a
            // refused entry would leave an invisible hero outside. `GetOutFromVehicle` shows the
            // model again.
            if (InteractionsAllowed()) Player()->rootModel->SetActive(false);
            return InteractionWithVehicle();
        default: return;
    }
}

void PlayerInteractionsManager::WalkToDoor() {
    // While this is set, `ChooseNearestVehicle` does not choose among several vehicles, so the
    // target stays the same during the walk.
    Player()->MoveToCar = true;
    Player()->CarToMove = EntryPoint(false);
    tweakTimeOut = kSeatTweenSeconds;
    AddObstacle(LastDrivableVehicle);
}

Ref<Object> PlayerInteractionsManager::EntryPoint(bool pullingDriverOut) const {
    const auto& points = LastDrivableVehicle->VehiclePoints.EnterFromPositions;
    // Being pulled out matters for vehicles other than motorbikes: those need four points if a
    // living driver may sit inside. A motorbike needs two, one for each side.
    if (LastDrivableVehicle->GetVehicleType() != VehicleType::Motorbike)
        return points.at(pullingDriverOut ? kPullingPoint : kDriversDoor);
    return points.at(LastDrivableVehicle->PointOnTheLeft(Player()->Host().Position()) ? kDriversDoor : kOtherSide);
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    // Asked again here because a massacre or a reload may have begun since the button was pressed.
    if (!InteractionsAllowed()) return;
    RemoveObstacles();
    const VehicleRef vehicle = LastDrivableVehicle;
    const auto dummy = vehicle->FindInChildren<DummyDriver>();
    // Kept in a member because `SlideToEntryPoint` reads it in later frames to choose between the
    // door and the pulling point.
    forceEnter = dummy && !dummy->DriverDead && dummy->HaveDriver();
    MovePlayerToVehicle = true;
    // Comes before the seat and the controller are used below, as the controller is there once the
    // vehicle is driven.
    vehicle->Drive(Player());
    TakeSkeleton();
    driverHips = GetDriverHips(vehicle);
    Player()->Host().SetParent(vehicle->Host());
    Player()->GetInOutVehicle(true, forceEnter, vehicle);
    vehicle->controller->Animate(vehicle);
    Player()->ProceedDriverStatus(
        vehicle, true,
        dummy && vehicle->GetVehicleType() == VehicleType::Motorbike ? GetInMotorcycleAnimationLength : 0);
    if (dummy) dummy->InitOutOfVehicle(forceEnter, Player(), IsReplaceOnRagdollAfterAnimation());
    FinishEntry(vehicle->Host());
}

// Asks neither `MayGetIn` nor `InteractionsAllowed`, so the caller decides whether entry is
// fitting. A transformer is neither hung under the vehicle here nor slid to a door.
void PlayerInteractionsManager::InstantEnterVehicle(VehicleRef vehicle, bool isTransformer) {
    LastDrivableVehicle = vehicle;
    TakeSkeleton();
    if (!isTransformer) {
        // The seat comes with the controller.
        vehicle->Drive(Player());
        driverHips = GetDriverHips(vehicle);
        Player()->Host().SetParent(vehicle->Host());
        // A share of 1 covers the whole way to the seat in one call.
        MoveCharacterToSitPosition(characterHips, driverHips, 1);
        MovePlayerToVehicle = true;
    }
    Player()->GetInOutVehicle(true, forceEnter, vehicle);
    if (isTransformer) vehicle->Drive(Player());
    Player()->ProceedDriverStatus(vehicle, true);
    FinishEntry(vehicle->GetMiniMapIconTarget());
}

void PlayerInteractionsManager::FinishEntry(ObjectRef mapTarget) {
    ClearNearestVehicle();
    // `wait` is set, so the get-out button appears five seconds after the entry.
    SwitchInOutVehicleButtons(false, true, true);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::SitInCar,
                                                     EnumName(LastDrivableVehicle->VehicleSpecificPrefab->Name));
    if (const auto map = UI::MiniMap::Instance()) map->SetTarget(mapTarget);
    // Stops `ChooseNearestVehicle` from replacing `LastDrivableVehicle` during the ride.
    inVehicle = true;
    GlobalComponent::Qwest::GameEventManager::Instance()->RefreshQwestArrow();
}

void PlayerInteractionsManager::SlideToEntryPoint() {
    // The vehicle may vanish during the slide, which then simply ends.
    if (!LastDrivableVehicle) {
        MovePlayerToVehicle = false;
        return;
    }
    const ObjectRef target = EntryPoint(forceEnter);
    Object& hero = Player()->Host();
    // Each frame closes a share of the remaining gap. At speed 10 and 0.02 s a frame that is a
    // fifth: 1 m shrinks to 0.8, then 0.64, and the sixth frame leaves 0.26 m, whose square is
    // below 0.1. The turn takes its share without the frame time, so at the default of 1 it is
    // complete in the first frame.
    hero.SetPose(Lerp(hero.Position(), target->Position(), Time::Delta() * MovePlayerToVehicleSpeed),
                 Slerp(hero.Rotation(), target->Rotation(), RotatePlayerToVehicleSpeed));
    if (LengthSquared(target->Position() - hero.Position()) >= kArrivalSquared) return;
    MovePlayerToVehicle = false;
    // Closes the last gap of up to about 0.32 m, so that the hero ends exactly on the point.
    hero.SetPose(target->Position(), target->Rotation());
    Player()->AbortMoveToCar();
}

}  // namespace Game::Character
