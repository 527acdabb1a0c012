/*
 * Carries the start, finish and failure that tasks share. Release runs first on both ways out,
 * before the panel closes and Target is cleared, and only a finish plays the closing dialogue.
 */
#include "game/missions/tasks/base_task.hpp"

#include "game/missions/panels/task_panel_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(BaseTask) {
    FIELDS(TaskText, NextTask, PrevTask, AdditionalTimer, DialogData, EndDialogData, shotTaskText);
    STATE(Target);
    METHODS(TaskStatus);
}

std::optional<std::string> BaseTask::DataFault() const {
    // A fault in the opening dialogue is reported first and hides one in the closing dialogue.
    if (auto fault = Qwest::DialogFault(DialogData)) return fault;
    return Qwest::DialogFault(EndDialogData);
}

void BaseTask::TaskStart() {
    Qwest::StartSelectedDialog(DialogData);
    TaskPanelManager::Instance()->ShowTaskText(shotTaskText);
}

void BaseTask::Finished() {
    Release();
    Qwest::StartSelectedDialog(EndDialogData);
    TaskPanelManager::Instance()->CloseTaskPanel();
    Target = nullptr;
}

void BaseTask::Failed() {
    Release();
    TaskPanelManager::Instance()->CloseTaskPanel();
    Target = nullptr;
}

}  // namespace Game::GlobalComponent::Qwest
