#pragma once

#include "engine/engine.hpp"

namespace engine {
class Animator;
}

/// Shows one full-screen panel at a time, and reports the switches to the store channel by the panels' names.
class MenuPanelManager final : public engine::Component {
public:
    static void Describe(engine::Type<MenuPanelManager>& type);

    void OpenPanel(engine::Ref<engine::Animator> panel);
    /// Opens the panel or, if it is the current one, goes back to `FirstOpen`.
    void SwitchPanel(engine::Ref<engine::Animator> panel);
    /// Hides the panel, which still counts as the current one if it was.
    void ClosePanel(engine::Ref<engine::Animator> panel);
    engine::Ref<engine::Animator> GetCurrentPanel() const { return _currentPanelAnimator; }

    void ResetSaves();
    void ExitApplication();
    void ShowTutorial();

    engine::Ref<engine::Animator> FirstOpen;
    /// A hint that is shown once after installing, as soon as nothing covers it.
    engine::Ref<engine::Object> tutorial;

private:
    void OnStart() override;

    void Show(engine::Ref<engine::Animator> panel, bool open);
    void AnnounceCurrentPanel();
    engine::Routine HideTutorial();
    void FinishTutorial();

    engine::Ref<engine::Animator> _currentPanelAnimator;
    engine::RoutineHandle tutorialRoutine;
    /// The hint shows, and holds the menu.
    bool tutorialShown = false;
};
