#include "game/foundation/pools/pool_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_zones.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

void GameEventManager::PlaceQuestOnMap(QwestRef quest) {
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
    pools->AddBeforeReturnEvent(start, {this, "start point", [start](Ref<Object>) { start->qwest = nullptr; }});
    start->qwest = quest;
    start->Host().SetParent(Host());
    start->Host().SetLocalScale(Vec3(quest->AdditionalStartPointRadius + 1));
    ToggleQwestMark(quest, true);
}

void GameEventManager::ClearQwestStartPoint() { PoolManager::Instance()->ReturnToPool(qwestStart); }

Ref<Object> GameEventManager::StartMarkOf(QwestRef quest) const {
    return quest->MMMarkId == -1 || !MapMarksListTransform ? nullptr : MapMarksListTransform->Child(quest->MMMarkId);
}

void GameEventManager::HideStartMarks() {
    // TODO(ui): hide the icon of every MarkForMiniMap under MapMarksListTransform
}

void GameEventManager::ToggleQwestMark(QwestRef quest, bool shown) {
    const Ref<Object> mark = StartMarkOf(quest);
    if (!mark) return;
    if (shown) mark->SetPosition(quest->StartPosition);
    // TODO(ui): show the icon of its MarkForMiniMap after activating it, hide the icon before deactivating it
    mark->SetActive(shown);
}

void GameEventManager::RefreshQwestArrow() {
    if (Arrow && MarkedTarget()) Arrow->SetActive(true);
    // TODO(ui): UIMarkManager's static mark follows MarkedTarget while QwestProfile::QwestArrow is on; otherwise it is
    // deactivated unless MissionCenter has a currentMission
}

void GameEventManager::UpdateTargetMarks() {
    if (!MMMark) return;
    MMMark->SetActive(true);
    if (const Ref<Object> target = MarkedTarget()) MMMark->SetPosition(target->Position());
    // TODO(ui): with a target show MMMark's icon and call GPSManager's SetQwestPointPosition, else hide it and
    // DeleteQwestPoint
}

}  // namespace Game::GlobalComponent::Qwest
