#pragma once

#include "engine/engine.hpp"
#include "game/camera_input/panels/controls.hpp"

namespace engine {
class Animator;
}

namespace Game {

/// The on-screen controls of one way of moving. One panel is open at a time.
class ControlPanel : public engine::Component {
public:
    static void Describe(engine::Type<ControlPanel>& type);

    virtual void OnOpen() {}
    virtual void OnClose() {}

    Game::ControlsType GetPanelType() const { return ControlsType; }
    engine::Ref<engine::Animator> GetPanelAnimator();

    Game::ControlsType ControlsType = ControlsType::None;

private:
    engine::Ref<engine::Animator> panelAnimator;
};

/// A panel inside a `SubPanelsController`, which the manager passes over.
class SubPanel : public ControlPanel {};

/// A panel that shows one of several sub-panels.
class SubPanelsController final : public ControlPanel {
public:
    static void Describe(engine::Type<SubPanelsController>& type);

    using ControlPanel::OnOpen;
    /// Switches to this sub-panel, if there is one.
    void OnOpen(int index);

    std::vector<engine::Ref<engine::Object>> ControlPanels;

private:
    static void CheckControlPanel(engine::Object& panel, bool open);

    int currentPanelIndex = 0;
};

}  // namespace Game
