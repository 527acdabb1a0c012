/*
 * Fills the rows of the quest list from the hub's ActiveQwests and passes a click on a row back to
 * the hub. Refresh gives each row in use its quest, and RecordClick and CancelQwest later act on
 * that Qwest. OnFrame calls Refresh again when the mission centre's choice differs from
 * shownChoice.
 */
#include "game/missions/panels/qwest_panel_manager.hpp"

#include "engine/ui/ui.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/panels/task_panel_manager.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(QwestUIRecord) {
    STATE(Qwest);
    METHODS(RecordClick, CancelQwest);
}

// A row keeps the quest it got at the last Refresh, so the click first checks that this quest is
// still active.
void QwestUIRecord::RecordClick() {
    const auto hub = GameEventManager::Instance();
    if (!hub->QwestSelectionAvailable() || !Contains(hub->ActiveQwests, Qwest)) return;
    hub->MarkedQwest = Qwest;
    hub->RefreshQwestArrow();
    TaskPanelManager::Instance()->RefreshTaskText();
}

// Asks CanGiveUp again at the click; the same test decided in Refresh whether the Cancel button
// shows.
void QwestUIRecord::CancelQwest() {
    if (!Qwest || !MissionCenter::CanGiveUp(*Qwest)) return;
    QwestTimerManager::Instance()->QwestCanceled(Qwest);
    GameEventManager::Instance()->QwestFailed(Qwest);
    TaskPanelManager::Instance()->RefreshTaskText();
}

DESCRIBE(QwestPanelManager) {
    FIELDS(markSprite, defaultSprite, Records, NoneText, NotBegunText);
    METHODS(Refresh);
}

void QwestPanelManager::Refresh() {
    const auto hub = Service<GameEventManager>::Registered();
    if (!hub) return;
    // Rows are cleared first, so those past the last quest stay hidden and hold no old quest.
    for (const auto& record : Records) {
        record->Qwest = nullptr;
        record->Host().SetActive(false);
    }
    // A quest taken in the mission centre is not under way until the hero reaches its start, and the empty row says
    // so rather than deny it.
    const auto centre = Service<MissionCenter>::Registered();
    shownChoice = centre ? centre->currentMission : nullptr;
    Records.at(0)->Host().SetActive(hub->ActiveQwests.empty());
    if (NotBegunText) NotBegunText->SetActive(shownChoice != nullptr);
    if (NoneText) NoneText->SetActive(shownChoice == nullptr);
    // Row 0 is the empty row, so quests start at row 1: three active quests need at least four
    // Records, or at() throws.
    for (int row = 1; const auto& quest : hub->ActiveQwests) {
        QwestUIRecord& record = *Records.at(row++);
        record.Qwest = quest;
        record.Host().SetActive(true);
        record.FindInChildren<Label>()->SetText(quest->GetQwestStatus());
        record.Find<Picture>()->SetArt(quest == hub->MarkedQwest ? markSprite : defaultSprite);
        if (const auto cancel = record.Host().FindChild("Cancel")) cancel->SetActive(MissionCenter::CanGiveUp(*quest));
    }
}

// Without a hub, Refresh returns before it stores the choice, so the next frame tries again.
void QwestPanelManager::OnFrame() {
    const auto centre = Service<MissionCenter>::Registered();
    if ((centre ? centre->currentMission : nullptr) != shownChoice) Refresh();
}

}  // namespace Game::GlobalComponent::Qwest
