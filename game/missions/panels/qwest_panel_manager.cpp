#include "engine/ui/ui.hpp"
#include "game/missions/panels/mission_center.hpp"
#include "game/missions/panels/task_panel_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

/// A row of the pause menu's quest list.
class QwestUIRecord final : public Component {
public:
    static void Describe(Type<QwestUIRecord>& type);

    /// Makes its quest the marked one.
    void RecordClick() {
        const auto hub = GameEventManager::Instance();
        if (!hub->QwestSelectionAvailable() || !Contains(hub->ActiveQwests, Qwest)) return;
        hub->MarkedQwest = Qwest;
        hub->RefreshQwestArrow();
        TaskPanelManager::Instance()->RefreshTaskText();
    }

    void CancelQwest() {
        if (!Qwest || !MissionCenter::CanGiveUp(*Qwest)) return;
        QwestTimerManager::Instance()->QwestCanceled(Qwest);
        GameEventManager::Instance()->QwestFailed(Qwest);
        TaskPanelManager::Instance()->RefreshTaskText();
    }

    GameEventManager::QwestRef Qwest;
};

DESCRIBE(QwestUIRecord) {
    STATE(Qwest);
    METHODS(RecordClick, CancelQwest);
}

/// The pause menu's list of active quests, filled each time it opens.
class QwestPanelManager final : public Component {
public:
    static void Describe(Type<QwestPanelManager>& type);

    void Refresh() {
        const auto hub = Service<GameEventManager>::Registered();
        if (!hub) return;
        for (const auto& record : Records) {
            record->Qwest = nullptr;
            record->Host().SetActive(false);
        }
        // A quest taken in the mission centre is not under way until the hero reaches its start, and the empty row
        // says so rather than deny it.
        const auto centre = Service<MissionCenter>::Registered();
        shownChoice = centre ? centre->currentMission : nullptr;
        Records.at(0)->Host().SetActive(hub->ActiveQwests.empty());
        if (NotBegunText) NotBegunText->SetActive(shownChoice != nullptr);
        if (NoneText) NoneText->SetActive(shownChoice == nullptr);
        for (int row = 1; const auto& quest : hub->ActiveQwests) {
            QwestUIRecord& record = *Records.at(row++);
            record.Qwest = quest;
            record.Host().SetActive(true);
            record.FindInChildren<Label>()->SetText(quest->GetQwestStatus());
            record.Find<Picture>()->SetArt(quest == hub->MarkedQwest ? markSprite : defaultSprite);
            if (const auto cancel = record.Host().FindChild("Cancel"))
                cancel->SetActive(MissionCenter::CanGiveUp(*quest));
        }
    }

    Ref<Sprite> markSprite;
    Ref<Sprite> defaultSprite;
    /// The first is shown when no quest is active.
    std::vector<Ref<QwestUIRecord>> Records;
    /// The first row's texts: with nothing chosen in the mission centre, and with a quest chosen but not begun.
    Ref<Object> NoneText;
    Ref<Object> NotBegunText;

private:
    void OnEnable() override { Refresh(); }
    // A quest may be taken or given up while the list shows.
    void OnFrame() override {
        const auto centre = Service<MissionCenter>::Registered();
        if ((centre ? centre->currentMission : nullptr) != shownChoice) Refresh();
    }

    Ref<Qwest> shownChoice;
};

DESCRIBE(QwestPanelManager) {
    FIELDS(markSprite, defaultSprite, Records, NoneText, NotBegunText);
    METHODS(Refresh);
}

}  // namespace Game::GlobalComponent::Qwest
