/*
 * Puts the marked quest's current task on the display: RefreshTaskText picks the text,
 * ShowTaskText activates the panel, and ChangeTaskText writes the label.
 */
#include "game/missions/panels/task_panel_manager.hpp"

#include "engine/ui/label.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/missions/tasks/base_task.hpp"

using namespace engine;

namespace Game::GlobalComponent::Qwest {

DESCRIBE(TaskPanel) { FIELDS(taskText); }

// A label that was set beforehand is kept; the search is for a panel without one.
void TaskPanel::OnCreate() {
    if (!taskText) taskText = FindInChildren<Label>();
    if (!taskText) Log::Error("TaskPanel has not text component in children");
}

void TaskPanel::ChangeTaskText(const std::string& text) {
    // A task can start while the display is hidden behind a dialog, before this has ever been active.
    if (!taskText) OnCreate();
    if (taskText) taskText->SetText(text);
}

DESCRIBE(TaskPanelManager) { FIELDS(ShowEmptyTaskText, taskPanel); }

// With ShowEmptyTaskText off, an empty text returns early and leaves the panel as it was, shown or
// hidden.
void TaskPanelManager::ShowTaskText(const std::string& text) {
    if (!ShowEmptyTaskText && text.empty()) return;
    taskPanel->Host().SetActive(true);
    taskPanel->ChangeTaskText(text);
}

void TaskPanelManager::RefreshTaskText() {
    const auto marked = GameEventManager::Instance()->MarkedQwest;
    marked && marked->GetCurrentTask() ? ShowTaskText(marked->GetCurrentTask()->shotTaskText) : CloseTaskPanel();
}

}  // namespace Game::GlobalComponent::Qwest
