/*
 * Shows quests in the world: start points, mini-map marks, the arrow, the static world mark and
 * the GPS route. Placing a quest takes a start point from the pool and turns on its start mark,
 * which the hub turns off when the quest begins. From then on the marked quest's target is shown,
 * refreshed each frame for the mini-map and GPS, and on request for the arrow and the world mark.
 */
#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_profile.hpp"
#include "game/missions/quests/qwest_zones.hpp"
#include "game/ui/gps/gps_manager.hpp"
#include "game/ui/map/map_marks.hpp"
#include "game/ui/marks/ui_mark_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

void GameEventManager::PlaceQuestOnMap(QwestRef quest) {
    // StartQwest accepts only quests in this list, so the entry is made before the start point
    // appears.
    AddOnce(availableQwests, quest);
    GenerateQwestStartPoint(quest);
}

void GameEventManager::ClearQuestOnMap(QwestRef quest) {
    RemoveFirst(availableQwests, quest);
    ClearQwestStartPoint();
}

void GameEventManager::GenerateQwestStartPoint(QwestRef quest) {
    const auto pools = PoolManager::Instance();
    const auto start = qwestStart = pools->GetFromPool<QwestStart>(QwestStartPrefab, quest->StartPosition);
    // A pooled start point outlives its quest, so the link is cleared on return. The hook holds
    // this very start point, not the qwestStart field, which may name a later one by then.
    pools->AddBeforeReturnEvent(start, {this, "start point", [start](Ref<Object>) { start->qwest = nullptr; }});
    start->qwest = quest;
    start->Host().SetParent(Host());
    // A radius of 0 gives the normal scale of 1, and a radius of 3 gives 4.
    start->Host().SetLocalScale(Vec3(quest->AdditionalStartPointRadius + 1));
    ToggleQwestMark(quest, true);
    if (Arrow) Arrow->SetActive(true);
}

void GameEventManager::ClearQwestStartPoint() { PoolManager::Instance()->ReturnToPool(qwestStart); }

Ref<Object> GameEventManager::WaitingStart() const {
    // The field is not reset when the start point goes back to the pool, so the quest link and the
    // active state decide whether it is still waiting.
    return qwestStart && qwestStart->qwest && qwestStart->Host().ActiveInScene() ? Ref<Object>(&qwestStart->Host())
                                                                                 : nullptr;
}

Ref<Object> GameEventManager::StartMarkOf(QwestRef quest) const {
    // An id of -1 stands for no mark; others are child indexes in the list of marks.
    return quest->MMMarkId == -1 || !MapMarksListTransform ? nullptr : MapMarksListTransform->Child(quest->MMMarkId);
}

void GameEventManager::HideStartMarks() {
    if (!MapMarksListTransform) return;
    // Inactive marks are included, so that one switched on later does not bring up an old icon.
    for (const auto& mark : MapMarksListTransform->FindAllInChildren<UI::MarkForMiniMap>(Inactive::Include))
        mark->HideIcon();
}

void GameEventManager::ToggleQwestMark(QwestRef quest, bool shown) {
    const Ref<Object> mark = StartMarkOf(quest);
    if (!mark) return;
    const auto icon = mark->Find<UI::MarkForMiniMap>();
    if (shown) {
        // Moved before it is switched on, so the mark does not show at its former place.
        mark->SetPosition(quest->StartPosition);
        mark->SetActive(true);
        if (icon) icon->ShowIcon();
    } else {
        if (icon) icon->HideIcon();
        mark->SetActive(false);
    }
}

void GameEventManager::RefreshQwestArrow() {
    // Only ever switches the arrow on; DirectionArrow switches itself off when no target is left.
    if (Arrow && MarkedTarget()) Arrow->SetActive(true);
    const auto marks = UI::UIMarkManager::Instance();
    if (!marks) return;
    // The player's setting governs the static world mark alone, not the arrow or the mini-map.
    if (const Ref<Object> target = MarkedTarget(); target && QwestProfile::QwestArrow()) {
        marks->SetTargetStaticMark(target);
        marks->ActivateStaticMark(true);
    } else if (const auto centre = Service<MissionCenter>::Registered();
               !centre || !centre->currentMission || !Contains(availableQwests, centre->currentMission)) {
        // A chosen quest still waiting at its start keeps the mark there. Once it has begun, a task without a target
        // (or the quest's end) leaves nothing to point at: the last target has gone back to its pool.
        marks->ActivateStaticMark(false);
    }
}

void GameEventManager::UpdateTargetMarks() {
    if (!MMMark) return;
    MMMark->SetActive(true);
    const auto icon = MMMark->Find<UI::MarkForMiniMap>();
    const auto gps = UI::GPSManager::Registered();
    if (const Ref<Object> target = MarkedTarget()) {
        // Read each frame, so the mark and the route follow a target that moves.
        MMMark->SetPosition(target->Position());
        if (icon) icon->ShowIcon();
        if (gps) gps->SetQwestPointPosition(target->Position());
    } else {
        if (icon) icon->HideIcon();
        // A quest chosen in the mission centre but not yet begun: the driver is shown the way to its start point.
        if (const Ref<Object> start = WaitingStart(); gps && start)
            gps->SetQwestPointPosition(start->Position());
        else if (gps)
            gps->DeleteQwestPoint();
    }
}

}  // namespace Game::GlobalComponent::Qwest
