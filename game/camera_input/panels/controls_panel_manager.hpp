#pragma once

#include "game/camera_input/panels/control_panel.hpp"

class MenuPanelManager;

namespace Game {

/// Switches between the control panels below it, through the `MenuPanelManager` on its object.
class ControlsPanelManager final : public engine::Component {
public:
    static void Describe(engine::Type<ControlsPanelManager>& type);
    static engine::Ref<ControlsPanelManager> Instance();

    void SwitchPanel(ControlsType type);
    void SwitchSubPanel(ControlsType type, int index);
    /// Lists the panels anew. Two of one type throw.
    void SetUpPanels();
    /// The object of this type's panel.
    engine::Ref<engine::Object> GetControlPanel(ControlsType type);
    /// The panel that a menu opens first, through any nested menus.
    static engine::Ref<ControlPanel> GetControlPanel(const MenuPanelManager& menu);

private:
    void OnCreate() override;

    engine::Ref<ControlPanel> PanelOf(ControlsType type) const;

    engine::Ref<ControlPanel> activePanel;
    std::map<ControlsType, engine::Ref<ControlPanel>> panels;
};

}  // namespace Game
