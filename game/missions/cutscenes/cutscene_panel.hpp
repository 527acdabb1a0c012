#pragma once

#include "engine/engine.hpp"

class MenuPanelManager;
namespace engine {
class Animator;
}

namespace Game::GlobalComponent {

/// The full-screen panel over a running cutscene, in place of the game's display.
class CutscenePanel final : public engine::Component {
public:
    static void Describe(engine::Type<CutscenePanel>& type);
    /// Also while its panel is hidden, before that was ever shown; none in a scene without one.
    static engine::Ref<CutscenePanel> Instance() {
        if (!*instance) *instance = engine::Scenes::Find<CutscenePanel>(engine::Inactive::Include);
        return *instance;
    }

    void Open();
    /// Back to the game's display.
    void Close();

    engine::Ref<engine::Animator> CutsceneAnimator;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<MenuPanelManager> MenuManager;

private:
    void OnCreate() override { *instance = this; }

    static inline engine::PerRun<engine::Ref<CutscenePanel>> instance;
};

}  // namespace Game::GlobalComponent
