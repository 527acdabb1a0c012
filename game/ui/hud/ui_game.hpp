#pragma once

#include "game/foundation/services/service.hpp"

class MenuPanelManager;
namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine

namespace Game::UI {

/// The in-game display: pauses for panels, leads back to the menu, and shows how a level stands and ends.
class UIGame final : public engine::Component {
public:
    static void Describe(engine::Type<UIGame>& type);
    static engine::Ref<UIGame> Instance() { return Service<UIGame>::Registered(); }
    static bool IsCompleted() { return *_isCompleted; }

    void Pause();
    void Resume();
    /// Asks first.
    void ExitInMenu();
    void ExitToMenu();

    /// Only the first call in a scene counts.
    void Complete(bool won, int stars);
    void Win();
    void Loose() { Complete(false, 0); }

    void SetProgress(float progress);
    void SetHP(float health);
    void SetTime(float seconds);
    void SetScore(int score);

    engine::Ref<MenuPanelManager> PanelManager;
    engine::Ref<engine::Animator> PausePanel;
    engine::Ref<engine::Animator> LoosePanel;
    engine::Ref<engine::Animator> WinPanel;
    engine::Ref<engine::Animator> ShopPanel;
    engine::Ref<engine::Label> Timer;
    engine::Ref<engine::Label> Score;
    engine::Ref<engine::Slider> ProgeressBar;
    engine::Ref<engine::Slider> HpBar;
    engine::Ref<engine::Slider> BossHpBar;

    /// The moments to save.
    engine::Signal<> OnPausePanelOpen;
    engine::Signal<> OnExitInMenu;

private:
    void OnCreate() override;

    void OpenEndPanel(engine::Ref<engine::Animator> panel);

    static inline engine::PerRun<bool> _isCompleted;
};

}  // namespace Game::UI
