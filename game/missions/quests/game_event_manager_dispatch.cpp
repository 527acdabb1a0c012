/*
 * Sends each game event to the current tasks of the active quests, to the active achievements, or
 * to both, tasks first. The hub owns one dispatcher and hands it out as its Event, so callers need
 * not know who listens. Tasks and achievements may change the hub's lists while they handle an
 * event, so membership is tested again just before each delivery.
 */
#include "game/missions/achievements/achievement.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/tasks/base_task.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

/// Decides who hears each event. It walks copies of the hub's lists, because the hearers change them.
class GameEventManager::GameEvent final : public IEvent {
public:
    using VehicleRef = Ref<Vehicle::DrivableVehicle>;

    explicit GameEvent(GameEventManager& hub) : hub_(hub) {}

    void PlayerDeadEvent(DethType deathKind) override {
        // Tasks are told of the death without its kind, and only the achievements learn what
        // caused it.
        ByPass(&IEvent::PlayerDeadEvent, DethType::None);
        ByByPass(&IEvent::PlayerDeadEvent, deathKind);
    }
    void NpcKilledEvent(Vec3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) override {
        ToBoth(&IEvent::NpcKilledEvent, position, npcFaction, victim, killer);
    }
    void PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, BaseTask* task) override {
        ToBoth(&IEvent::PickedQwestItemEvent, position, pickupType, task);
    }
    void PointReachedEvent(Vec3 position, BaseTask* task) override {
        ToBoth(&IEvent::PointReachedEvent, position, task);
    }
    void PointReachedByVehicleEvent(Vec3 position, BaseTask* task, VehicleRef vehicle) override {
        ToBoth(&IEvent::PointReachedByVehicleEvent, position, task, vehicle);
    }
    void GetIntoVehicleEvent(VehicleRef vehicle) override { ToBoth(&IEvent::GetIntoVehicleEvent, vehicle); }
    void GetOutVehicleEvent(VehicleRef vehicle) override { ToBoth(&IEvent::GetOutVehicleEvent, vehicle); }
    void PickUpCollectionEvent(const std::string& name) override { ByByPass(&IEvent::PickUpCollectionEvent, name); }
    void GetLevelEvent(int level) override { ByByPass(&IEvent::GetLevelEvent, level); }
    void GetShopEvent() override { ByByPass(&IEvent::GetShopEvent); }
    void VehicleDrawingEvent(VehicleRef vehicle) override { ByByPass(&IEvent::VehicleDrawingEvent, vehicle); }
    // Purchases and equipment concern the tasks alone, while collections, levels, the shop and
    // vehicle painting or drawing events above go to the achievements alone.
    void BuyItemEvent(Ref<Items::GameItem> item) override { ByPass(&IEvent::BuyItemEvent, item); }
    void EquipItemEvent(int itemId) override { ByPass(&IEvent::EquipItemEvent, itemId); }
    void PlayerLeaveZoneEvent(Vec3 position, BaseTask* task) override {
        ByPass(&IEvent::PlayerLeaveZoneEvent, position, task);
    }

private:
    /// To the current tasks.
    void ByPass(auto event, const auto&... arguments) {
        for (const QwestRef& quest : std::vector(hub_.ActiveQwests)) {
            // Evaluated anew for each quest. If A's task ends quest B, B is skipped although the
            // copy still holds it, and if A's event starts a timed quest, the rest fall silent. A
            // quest begun during the event is not in the copy and does not hear it.
            const bool hears =
                Contains(hub_.ActiveQwests, quest) && (!hub_.CurrentTimeQwest || hub_.CurrentTimeQwest == quest);
            // A quest that has paid out has no current task, so events raised by its own reward
            // pass it by.
            if (IEvent* task = quest->GetCurrentTask().Get(); task && hears) (task->*event)(arguments...);
        }
    }

    /// To the achievements. Progress is stored in the frame that makes it.
    void ByByPass(auto event, const auto&... arguments) {
        for (const Ref<Achievement>& achievement : std::vector(hub_.activeAchievements)) {
            if (!Contains(hub_.activeAchievements, achievement)) continue;
            // A copy taken before the call, so that the comparison below writes to storage only
            // when the event changed something.
            const Achievement::SaveLoadAchievmentStruct before = achievement->achiveParams;
            ((*achievement).*event)(arguments...);
            // The reference is tested again, because handling the event may have removed the
            // achievement.
            if (achievement && achievement->achiveParams != before) achievement->SaveIfKnown();
        }
    }

    void ToBoth(auto event, const auto&... arguments) {
        ByPass(event, arguments...);
        ByByPass(event, arguments...);
    }

    GameEventManager& hub_;
};

// Defined in this file because GameEvent is complete only here. The dispatcher keeps a reference
// to the hub, which is sound because the hub owns it.
GameEventManager::GameEventManager() : dispatcher(std::make_unique<GameEvent>(*this)) {}
GameEventManager::~GameEventManager() = default;

}  // namespace Game::GlobalComponent::Qwest
