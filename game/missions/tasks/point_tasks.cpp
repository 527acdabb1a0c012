/*
 * Keeps a pooled trigger zone at a task's point and turns zone, kill and death events into
 * progress or failure. PlaceZone links zone and task in both directions, and the callback it
 * registers cuts those links when the zone goes back to its pool. Release normally returns the
 * zone, but a reached point is let go beforehand.
 */
#include "game/missions/tasks/point_tasks.hpp"

#include "game/city/bosses/boss_respawner.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_zones.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(PointTask) { FIELDS(PointPosition); }

TaskZone& PointTask::PlaceZone(Ref<Object> prefab) {
    const auto zone = point = PoolManager::Instance()->GetFromPool<TaskZone>(prefab, PointPosition);
    // A reach point goes back only after the quest has moved on, when this task may have a new one already.
    const auto forget = [this, zone](Ref<Object> returning) {
        // Cleared without a comparison, because a pooled zone must not keep pointing at a task it
        // no longer serves.
        zone->Task = nullptr;
        if (point == zone) point = nullptr;
        if (Target == returning) Target = nullptr;
    };
    PoolManager::Instance()->AddBeforeReturnEvent(zone, {this, "zone", forget});
    zone->Task = this;
    zone->Host().SetParent(GameEventManager::Instance()->Host());
    Target = zone->Host();
    return *zone;
}

void PointTask::Release() { PoolManager::Instance()->ReturnToPool(point); }

DESCRIBE(ReachPointTask) { FIELDS(AdditionalPointRadius); }

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    // The 1 is the scale without any extra radius: 0 leaves the scale at 1, and 2.5 gives 3.5 on
    // each axis.
    PlaceZone(GameEventManager::Instance()->QwestPointPrefab).Host().SetLocalScale(Vec3(AdditionalPointRadius + 1));
}

void ReachPointTask::PointReachedEvent(Vec3, BaseTask* task) {
    if (task != this) return;
    // Dropped before MoveOn, so that the Release which follows does not return the zone whose
    // event is still being handled.
    point = nullptr;
    MoveOn();
}

DESCRIBE(BossTask) { FIELDS(PointRadius); }

void BossTask::TaskStart() {
    BaseTask::TaskStart();
    PlaceZone(GameEventManager::Instance()->QwestBossPointPrefab).SetRadius(PointRadius);
    // PlaceZone has just made the zone the target, which this task does not want.
    Target = nullptr;
    // The respawner waits disabled, so it is looked for among inactive components too.
    if (const auto respawner = Scenes::Find<Enemy::BossRespawner>(Inactive::Include)) respawner->SetEnabled(true);
}

void BossTask::Release() {
    PointTask::Release();
    if (const auto respawner = Scenes::Find<Enemy::BossRespawner>(Inactive::Include)) respawner->SetEnabled(false);
}

void BossTask::NpcKilledEvent(Vec3, Faction npcFaction, Ref<HitEntity>, Ref<HitEntity>) {
    // The killer is not looked at, so the boss's death counts whoever caused it.
    if (npcFaction == Faction::Boss) MoveOn();
}

void BossTask::PlayerLeaveZoneEvent(Vec3, BaseTask*) { GameEventManager::Instance()->QwestFailed(CurrentQwest); }
void BossTask::PlayerDeadEvent(DethType) { GameEventManager::Instance()->QwestFailed(CurrentQwest); }

}  // namespace Game::GlobalComponent::Qwest
