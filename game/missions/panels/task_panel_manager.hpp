#pragma once

#include "game/foundation/services/service.hpp"

namespace engine {
class Label;
}

namespace Game::GlobalComponent::Qwest {

/// The line on the in-game display that says what to do.
class TaskPanel final : public engine::Component {
public:
    static void Describe(engine::Type<TaskPanel>& type);

    void ChangeTaskText(const std::string& text);

    /// By default the first label below it.
    engine::Ref<engine::Label> taskText;

private:
    void OnCreate() override;
};

/// Shows and hides the `TaskPanel`.
class TaskPanelManager final : public engine::Component {
public:
    static void Describe(engine::Type<TaskPanelManager>& type);
    static engine::Ref<TaskPanelManager> Instance() { return Service<TaskPanelManager>::Required(); }

    void ShowTaskText(const std::string& text);
    void CloseTaskPanel() { taskPanel->Host().SetActive(false); }
    /// Shows the marked quest's current task, or nothing.
    void RefreshTaskText();

    bool ShowEmptyTaskText = true;
    engine::Ref<TaskPanel> taskPanel;

private:
    void OnCreate() override { Service<TaskPanelManager>::Register(this); }
};

}  // namespace Game::GlobalComponent::Qwest
