#include "engine/ui/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"

using namespace engine;
using Game::Character::PlayerInteractionsManager;

namespace Game::GlobalComponent::Qwest {

/// An arrow that bobs above the player and points at the marked quest's target, or at the start point of the quest
/// chosen to come. Without either it switches itself off.
class DirectionArrow final : public Component {
public:
    static void Describe(Type<DirectionArrow>& type);

    void RefreshShift(Vec3 offset) { currShift = Shift + offset; }

    Vec3 Shift;
    /// Radians per physics step.
    float AnimSpeed = 0.4f;

private:
    static constexpr float AmpValue = 0.3f;
    static constexpr float kRagdollFollowRate = 5;

    void OnStart() override { RefreshShift(PlayerInteractionsManager::Instance()->Player()->NPCShootVectorOffset()); }

    void OnStep() override {
        // Before the chosen quest has begun, it points the way to its start, as the task panel says.
        const auto hub = GameEventManager::Instance();
        const Ref<Object> target = hub->MarkedTarget() ? hub->MarkedTarget() : hub->WaitingStart();
        if (!target) return Host().SetActive(false);
        Follow(Host().Forward() * (std::cos(animValue) * AmpValue));
        Host().Face(target->Position());
        animValue += AnimSpeed;
        if (animValue > kPi) animValue = -kPi;
    }

    void Follow(Vec3 bob) {
        const auto player = PlayerInteractionsManager::Instance();
        if (player->IsDrivingAVehicle()) {
            const auto vehicle = player->LastDrivableVehicle;
            Host().SetPosition(vehicle->Host().PointToWorld(vehicle->VehicleSpecificPrefab->ArrowPosOffset) + bob);
        } else if (const Ref<Object> hips = player->Player()->GetRagdollHips()) {
            Host().SetPosition(
                Lerp(Host().Position(), hips->Position() + Shift + bob, Time::Delta() * kRagdollFollowRate));
        } else {
            Host().SetPosition(player->Player()->Host().Position() + currShift + bob);
        }
    }

    float animValue = 0;
    Vec3 currShift;
};

DESCRIBE(DirectionArrow) {
    FIELDS(Shift, AnimSpeed);
    METHODS(RefreshShift);
}

/// The setting that switches the world mark on the tasks' targets.
class QwestArrowToggle final : public Component {
public:
    static void Describe(Type<QwestArrowToggle>& type);

    void Toggle(bool shown) {
        QwestProfile::SetQwestArrow(shown);
        // The menu's settings have it too, without quests.
        if (const auto hub = Service<GameEventManager>::Registered()) hub->RefreshQwestArrow();
    }

private:
    void OnEnable() override {
        if (const auto checkbox = Find<Checkbox>()) checkbox->SetOn(QwestProfile::QwestArrow());
    }
};

DESCRIBE(QwestArrowToggle) { METHODS(Toggle); }

}  // namespace Game::GlobalComponent::Qwest
