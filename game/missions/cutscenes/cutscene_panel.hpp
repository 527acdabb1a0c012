#pragma once

#include "engine/engine.hpp"
#include "game/foundation/services/service.hpp"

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
    static engine::Ref<CutscenePanel> Instance() { return Service<CutscenePanel>::Found(engine::Inactive::Include); }

    void Open();
    /// Back to the game's display.
    void Close();

    engine::Ref<engine::Animator> CutsceneAnimator;
    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<MenuPanelManager> MenuManager;

private:
    void OnCreate() override { Service<CutscenePanel>::Register(this); }
};

}  // namespace Game::GlobalComponent
