/*
 * Moves the arrow each physics step to the player, the vehicle being driven or the fallen body,
 * and turns it to the target that the quest hub names. The marked quest's target comes before a
 * waiting start point, and without either the arrow switches itself off, so the hub has to switch
 * it on again. The toggle stores the player's choice about the world mark and has the hub apply
 * it.
 */
#include "game/missions/quests/direction_arrow.hpp"

#include "engine/ui/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::PlayerManager;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(DirectionArrow) {
    FIELDS(Shift, AnimSpeed);
    METHODS(RefreshShift);
}

void DirectionArrow::OnStart() { RefreshShift(PlayerManager::Hero().NPCShootVectorOffset()); }

void DirectionArrow::OnStep() {
    // Before the chosen quest has begun, it points the way to its start, as the task panel says.
    const auto hub = GameEventManager::Instance();
    const Ref<Object> target = hub->MarkedTarget() ? hub->MarkedTarget() : hub->WaitingStart();
    if (!target) return Host().SetActive(false);
    // The bob runs along the direction faced before this step's turn, from AmpValue ahead at cos 0
    // to AmpValue behind at cos pi.
    Follow(Host().Forward() * (std::cos(animValue) * AmpValue));
    Host().Face(target->Position());
    animValue += AnimSpeed;
    // The cosine is -1 at both pi and -pi, so the wrap causes no visible jump and keeps the angle
    // small.
    if (animValue > kPi) animValue = -kPi;
}

void DirectionArrow::Follow(Vec3 bob) {
    const auto player = PlayerInteractionsManager::Instance();
    if (player->IsDrivingAVehicle()) {
        const auto vehicle = player->LastDrivableVehicle;
        Host().SetPosition(vehicle->Host().PointToWorld(vehicle->VehicleSpecificPrefab->ArrowPosOffset) + bob);
    } else if (const Ref<Object> hips = player->Player()->GetRagdollHips()) {
        // Smoothed, since a ragdoll's hips jerk about: a step of 0.02 s closes a tenth of the gap.
        // It uses the plain Shift, without the offset added for the standing player.
        Host().SetPosition(Lerp(Host().Position(), hips->Position() + Shift + bob, Time::Delta() * kRagdollFollowRate));
    } else {
        Host().SetPosition(player->Player()->Host().Position() + currShift + bob);
    }
}

DESCRIBE(QwestArrowToggle) { METHODS(Toggle); }

void QwestArrowToggle::Toggle(bool shown) {
    // Stored first, because RefreshQwestArrow reads the setting back from the profile.
    QwestProfile::SetQwestArrow(shown);
    // The menu's settings have it too, without quests.
    if (const auto hub = Service<GameEventManager>::Registered()) hub->RefreshQwestArrow();
}

void QwestArrowToggle::OnEnable() {
    if (const auto checkbox = Find<Checkbox>()) checkbox->SetOn(QwestProfile::QwestArrow());
}

}  // namespace Game::GlobalComponent::Qwest
