/*
 * Turns the engine's trigger contacts into quest events. `QwestStart` asks the hub to start its
 * quest, while the `TaskZone` kinds send their position and `Task` through the hub's event. They
 * differ in when they go back to the pool: a start once its quest has begun, a `QwestPoint` on the
 * first arrival, and the other two not by themselves.
 */
#include "game/missions/quests/qwest_zones.hpp"

#include "engine/physics/collider.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/character_sensor.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/guide/guide_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/tasks/base_task.hpp"

using namespace engine;
using namespace Game::Character;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(QwestStart) { STATE(qwest); }

DESCRIBE(TaskZone) {
    FIELDS(Look);
    STATE(Task);
}

REGISTER_TYPE(QwestPoint);
REGISTER_TYPE(QwestVehiclePoint);
REGISTER_TYPE(QwestBossPoint);

void QwestStart::OnTriggerBegin(Collider& other) {
    const auto hub = GameEventManager::Instance();
    if (!other.Find<CharacterSensor>() || hub->TimeQwestActive() || !qwest) return;
    // A refused start leaves the zone in place, so that walking in again makes another attempt.
    if (hub->StartQwest(qwest)) PoolManager::Instance()->ReturnToPool(this);
}

void TaskZone::SetRadius(float radius) {
    Find<SphereCollider>()->SetRadius(radius);
    // The look is scaled across the ground and keeps its height: a radius of 4 sets x and z to 4.
    if (Look) Look->SetLocalScale({radius, Look->LocalScale().y, radius});
}

void QwestPoint::OnTriggerBegin(Collider& other) {
    if (!other.Find<CharacterSensor>()) return;
    GameEventManager::Instance()->Event().PointReachedEvent(Host().Position(), Task.Get());
    if (const auto guide = GuideManager::Instance()) guide->Check_MissionPoint();
    // Returned last, since the event still needs the zone's position and task.
    PoolManager::Instance()->ReturnToPool(this);
}

void QwestVehiclePoint::OnTriggerBegin(Collider& other) {
    const auto player = PlayerInteractionsManager::Instance();
    if (!other.Find<CharacterSource>() || !player->IsDrivingAVehicle()) return;
    GameEventManager::Instance()->Event().PointReachedByVehicleEvent(Host().Position(), Task.Get(),
                                                                     player->LastDrivableVehicle);
}

void QwestBossPoint::OnTriggerEnd(Collider& other) {
    if (other.Find<CharacterSource>())
        GameEventManager::Instance()->Event().PlayerLeaveZoneEvent(Host().Position(), Task.Get());
}

}  // namespace Game::GlobalComponent::Qwest
