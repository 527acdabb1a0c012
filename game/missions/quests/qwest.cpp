/*
 * Runs one quest through its tasks, from the opening dialog to the reward. The hub calls DataFault
 * on loading and Init on starting; after that the tasks drive it by calling MoveToTask, and an
 * empty successor leads to Succeed, which reports back to the hub. currentTask is the only
 * progress kept here and is null before Init and after success.
 */
#include "game/missions/quests/qwest.hpp"

#include "game/missions/dialogs/dialog_manager.hpp"
#include "game/missions/panels/qwest_complete_panel.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/quests/qwest_timer_manager.hpp"
#include "game/missions/tasks/base_task.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(Qwest) {
    FIELDS(Name, QwestTitle, Rewards, ShowQwestCompletePanel, TimerValue, RepeatableQuest, MMMarkId, TasksList,
           ParentQwest, QwestTree, StartPosition, AdditionalStartPointRadius, StartDialog, EndDialog);
    STATE(currentTask);
    METHODS(GetQwestStatus, GetQwestTarget);
}

void Qwest::StartSelectedDialog(const std::string& dialog) {
    // Characters are counted, not bytes: a Chinese character takes three bytes in UTF-8, so a byte
    // count would let shorter texts through. A text at or below the minimum counts as no dialog.
    if (CodePoints(dialog).size() > MinCharDialogLength) DialogSystem::DialogManager::Instance()->StartDialog(dialog);
}

std::optional<std::string> Qwest::DialogFault(const std::string& dialog) {
    // The same limit as in StartSelectedDialog, so a text that would not be played is not reported
    // as a fault.
    if (CodePoints(dialog).size() <= MinCharDialogLength) return std::nullopt;
    try {
        if (DialogSystem::Dialog::Parse(dialog).Replics.empty()) return "a dialog without a line";
    } catch (const std::exception& error) {
        return fmt::format("a dialog that cannot be read ({})", error.what());
    }
    return std::nullopt;
}

std::optional<std::string> Qwest::DataFault() const {
    if (TasksList.empty()) return "no task";
    for (const std::string* dialog : {&StartDialog, &EndDialog}) {
        if (auto fault = DialogFault(*dialog)) return fault;
    }
    for (int index = 0; index < Count(TasksList); ++index) {
        // Messages count tasks from 1, so a hole at index 0 is reported as task 1.
        if (!TasksList[index]) return fmt::format("task {} is missing", index + 1);
        if (auto fault = TasksList[index]->DataFault()) return fmt::format("task {}: {}", index + 1, *fault);
    }
    return std::nullopt;
}

void Qwest::Init() {
    // GameEventManager::Begin catches this and takes the quest off the active list.
    if (TasksList.empty()) throw Error("the quest \"{}\" has no task", Name);
    StartSelectedDialog(StartDialog);
    // The order matters, since the first task may end as soon as it starts and move the quest on.
    // By then the later tasks must be initialised and the countdown running, so that Succeed can
    // end it.
    for (const auto& task : TasksList) task->Init(this);
    if (IsTimeQwest()) QwestTimerManager::Instance()->StartCountdown(TimerValue, this);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestStart, QwestTitle);
    currentTask = TasksList.front().get();
    currentTask->TaskStart();
}

void Qwest::MoveToTask(const std::weak_ptr<BaseTask>& task) {
    currentTask->Finished();
    // A task without a successor passes an expired pointer, which means that the quest is
    // complete.
    if (task.expired()) return Succeed();
    currentTask = task.lock().get();
    // Extra time counts only in a timed quest and only when positive; zero adds nothing and logs
    // nothing.
    if (const float gained = currentTask->AdditionalTimer; IsTimeQwest() && gained > 0) {
        QwestTimerManager::Instance()->AddAdditionalTime(gained);
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime, std::to_string(ToInt(gained)));
    }
    currentTask->TaskStart();
    // The new task may have another target, or none, so the world mark has to be set again.
    GameEventManager::Instance()->RefreshQwestArrow();
}

void Qwest::Succeed() {
    // Paying can raise events, a purchase or a level-up, which the last task must not take for its own once more.
    currentTask = nullptr;
    StartSelectedDialog(EndDialog);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest()) QwestTimerManager::Instance()->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) QwestCompletePanel::Instance()->ShowCompletedQwestInfo(QwestTitle, Rewards);
    // Comes last, because the hub then removes the quest from its lists, offers what follows and
    // passes the mark on.
    GameEventManager::Instance()->QwestResolved(this);
}

Ref<Object> Qwest::GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

std::string Qwest::GetQwestStatus() const { return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : ""); }

}  // namespace Game::GlobalComponent::Qwest
