/*
 * Keeps the choice of vehicle on offer, the two vehicle buttons and the hero's teleports. While
 * the hero is on foot, `ChooseNearestVehicle` runs again and again from the slow update: it prunes
 * `nearestVehicles`, picks one and hands it to `Offer`, which stores it in `LastDrivableVehicle`
 * and shows the get-in button. Entry and exit then work on that same field, so whatever changes it
 * changes the vehicle they act on. `outFromCar` ties the exit to the buttons by delaying their
 * changes for a while after a ride.
 */
#include "game/character/riding/player_interactions_manager.hpp"

#include "engine/ui/ui.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/props/world_helpers.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;
using Game::Vehicle::VehicleType;

namespace Game::Character {
namespace {

/// Seconds.
constexpr float waitingTimeForVehicleButtons = 5;
/// Metres.
constexpr float distanceForDisableGetIn = 6;
/// A teleport is repeated until it has come within this many metres, and looks again at a fallen hero this often.
constexpr float kTeleportTolerance = 5;
constexpr float kFallenHeroCheckSeconds = 0.25f;

}  // namespace

DESCRIBE(SpritesForGetInButton) { FIELDS(Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat); }

DESCRIBE(PlayerInteractionsManager) {
    FIELDS(MovePlayerToVehicleSpeed, RotatePlayerToVehicleSpeed, GetInVehicleButton, GetOutVehicleButton,
           GetInMetroButton, GetInSprites);
    STATE(LastDrivableVehicle, MovePlayerToVehicle, inVehicle, sitInVehicle);
    METHODS(GetIntoVehicle, GetOutFromVehicle, IsPossibleGetOut, IsDrivingAVehicle, GetPlayerPosition,
            InstantEnterVehicle, InstantExitVehicle, TeleportPlayerToPosition);
}

Ref<Player> PlayerInteractionsManager::Player() const { return PlayerManager::Instance()->Player; }

Ref<Player> PlayerInteractionsManager::CurrentPlayer() {
    const auto interactions = Instance();
    return interactions ? interactions->Player() : nullptr;
}

// `LastDrivableVehicle` stays set after the hero has left, so the field alone does not prove a
// ride; the vehicle must also have a controller.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Host().Position();
    const ObjectRef fallen = Player()->GetRagdollHips();
    return fallen ? fallen->Position() : Player()->Host().Position();
}

// True means that the teleport has begun, not that the hero has arrived. An earlier teleport is
// stopped first, or the two routines would pull the hero to different places in turn.
bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    m_TeleportCoroutine.Stop();
    m_TeleportCoroutine = Start(Teleport(position, rotation));
    return true;
}

Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    while (Player()->CurrentRagdoll()) co_await Seconds(kFallenHeroCheckSeconds);
    // Looked up after the wait and not before it, because the hero's parent may have changed while
    // he lay on the ground.
    const auto vehicle = Player()->FindInParents<Vehicle::DrivableVehicle>();
    const ObjectRef moved = vehicle ? vehicle->Host() : Player()->Host();
    // The pose is set at least once and checked a frame later, so a move that something undid is
    // made again: 12 m off after the frame repeats it, 3 m off ends it.
    do {
        moved->SetPose(position, rotation);
        // Otherwise a hero off the ground would be stopped at the first wall between the two places.
        if (const auto guard = Player()->Find<DontGoThroughThings>()) guard->SetPrevPostion();
        co_await NextFrame();
    } while (Distance(moved->Position(), position) > kTeleportTolerance);
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    return !GlobalComponent::Qwest::GameEventManager::Instance()->MassacreTaskActive &&
           !PlayerManager::Instance()->WeaponIsRecharging();
}

// Keeps just the vehicles whose `AddObstacle` returned true, so that `RemoveObstacles` undoes no
// more than was done here.
void PlayerInteractionsManager::AddObstacle(VehicleRef vehicle) {
    if (vehicle->AddObstacle()) vehiclesWithObstacles.push_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    // The exchange empties the member before the loop starts, so a second call finds nothing to
    // undo. Vehicles that have gone since are skipped.
    for (const VehicleRef& vehicle : std::exchange(vehiclesWithObstacles, {})) {
        if (vehicle) vehicle->RemoveObstacle();
    }
}

float PlayerInteractionsManager::DistanceTo(VehicleRef vehicle) const {
    return Distance(vehicle->Host().Position(), Player()->Host().Position());
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    if (inVehicle) return;
    if (Player()->Transformer) ++Player()->Transformer->usecounter;
    // References to vehicles that no longer exist go first; the code below uses the front one
    // without a test.
    std::erase(nearestVehicles, nullptr);
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);

    const VehicleRef first = nearestVehicles.front();
    // A single vehicle that cannot be entered also goes this way, since `ChooseAmongSeveral` tests
    // each one before offering it. A hero already walking to a door keeps his target, as `Offer`
    // would replace `LastDrivableVehicle` under him.
    if (nearestVehicles.size() > 1 || !first->IsAbleToEnter()) {
        if (!Player()->MoveToCar) ChooseAmongSeveral();
    } else if (DistanceTo(first) < distanceForDisableGetIn) {
        Offer(first);
    } else {
        ClearNearestVehicle();
        SwitchInOutVehicleButtons(false, false, false);
    }
}

/// The last one that is no farther than the first wins, which need not be the nearest.
void PlayerInteractionsManager::ChooseAmongSeveral() {
    // Measured before the far ones are erased, because the first may be among them. With 7, 5 and
    // 4 m the first is dropped, both others pass the limit of 7, and the one at 4 m is offered
    // last and stays. With 4, 3 and 3.5 m the one at 3.5 m stays.
    const float firstDistance = DistanceTo(nearestVehicles.front());
    std::erase_if(nearestVehicles,
                  [this](VehicleRef vehicle) { return DistanceTo(vehicle) >= distanceForDisableGetIn; });
    for (const VehicleRef& vehicle : nearestVehicles) {
        if (DistanceTo(vehicle) <= firstDistance && vehicle->IsAbleToEnter()) Offer(vehicle);
    }
}

void PlayerInteractionsManager::Offer(VehicleRef vehicle) {
    // Set before the buttons are switched, because the switch takes the picture from this
    // vehicle's type.
    LastDrivableVehicle = vehicle;
    SwitchInOutVehicleButtons(true, false, false);
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");
    // Kept in a member, so a delayed change shows the latest wish for the get-in button, while
    // `vehicleOut` stays as it was passed. If leaving asks for the button at 0 s and a call at 2 s
    // withdraws it, the change at 5 s already hides it.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType());
    if (wait || outFromCar) {
        Start(SwitchButtonsLater(vehicleOut));
    } else {
        ShowButtons(vehicleOut);
    }
}

Routine PlayerInteractionsManager::SwitchButtonsLater(bool vehicleOut) {
    co_await Seconds(waitingTimeForVehicleButtons);
    ShowButtons(vehicleOut);
    // From here on, calls without `wait` take effect at once again.
    outFromCar = false;
}

void PlayerInteractionsManager::ShowButtons(bool vehicleOut) const {
    GetInVehicleButton->Host().SetActive(currentStateForGetInButton);
    GetOutVehicleButton->Host().SetActive(vehicleOut);
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = sitInVehicle = false;
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType kind) const {
    const Ref<Sprite> sprite = GetInSprites.Of(kind);
    if (!sprite) return;
    // The picture belongs to the child "Icon" where the button has one, else to the button itself.
    const ObjectRef icon = GetInVehicleButton->Host().FindChild("Icon");
    (icon ? *icon : GetInVehicleButton->Host()).Find<Picture>()->SetArt(sprite);
}

Ref<Sprite> SpritesForGetInButton::Of(VehicleType kind) const {
    switch (kind) {
        case VehicleType::Car: return Car;
        case VehicleType::Motorbike: return Motorbike;
        case VehicleType::Bicycle: return Bicycle;
        case VehicleType::Tank: return Tank;
        case VehicleType::Copter: return Copter;
        case VehicleType::Mech: return Mech;
        case VehicleType::Boat: return Boat;
        // `SwitchSpriteOnGetInButton` then leaves the present picture in place.
        default: return nullptr;
    }
}

}  // namespace Game::Character
