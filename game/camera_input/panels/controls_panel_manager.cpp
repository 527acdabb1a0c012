/*
 * Keeps one of the control panels below this object active at a time. The panels are listed by
 * type from the children, and a switch looks the type up in that list, closes the old panel, has
 * the menu open the new one's animator and then opens the new panel itself. The first active panel
 * is the one the menu opens first, found on creation, so a switch needs OnCreate to have run.
 */
#include "game/camera_input/panels/controls_panel_manager.hpp"

#include "engine/animation/animator.hpp"
#include "game/foundation/services/service.hpp"
#include "game/ui/panels/menu_panel_manager.hpp"

using namespace engine;

namespace Game {

DESCRIBE(ControlsPanelManager) {
    STATE(activePanel);
    METHODS(SwitchPanel, SwitchSubPanel);
}

Ref<ControlsPanelManager> ControlsPanelManager::Instance() {
    using Slot = Service<ControlsPanelManager>;
    // OnCreate registers the manager too; this search, which includes inactive objects, serves a
    // caller that comes before it.
    if (!Slot::Registered()) {
        Slot::Register(Scenes::FindObject("UI/Canvas/Game/Controls", Inactive::Include)->Find<ControlsPanelManager>());
    }
    return Slot::Registered();
}

void ControlsPanelManager::OnCreate() {
    Service<ControlsPanelManager>::Register(this);
    SetUpPanels();
    activePanel = GetControlPanel(*Find<MenuPanelManager>());
    activePanel->OnOpen();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (const auto panel : FindAllInChildren<ControlPanel>(Inactive::Include)) {
        // A sub-panel is passed over before its type is looked at, so it may share its type with a
        // listed panel.
        if (!panel.As<SubPanel>() && !panels.emplace(panel->GetPanelType(), panel).second) {
            throw Error("there are two control panels of the type {}", EnumName(panel->GetPanelType()));
        }
    }
}

Ref<ControlPanel> ControlsPanelManager::PanelOf(ControlsType type) const {
    const auto found = panels.find(type);
    if (found == panels.end()) throw Error("there is no control panel of the type {}", EnumName(type));
    return found->second;
}

Ref<Object> ControlsPanelManager::GetControlPanel(ControlsType type) {
    // Listed anew here, so the answer does not depend on OnCreate having run.
    SetUpPanels();
    return PanelOf(type)->Host();
}

Ref<ControlPanel> ControlsPanelManager::GetControlPanel(const MenuPanelManager& menu) {
    const Object& first = menu.FirstOpen->Host();
    if (const auto panel = first.Find<ControlPanel>()) return panel;
    if (const auto nested = first.Find<MenuPanelManager>()) return GetControlPanel(*nested);

    Log::Info("{}: Check this GameObject for having 'ControlPanel' or 'MenuPanelManager' component.", first.Path());
    throw Error("Can't find ControlPanel component or MenuPanelManager");
}

void ControlsPanelManager::SwitchPanel(ControlsType type) {
    const Ref<ControlPanel> panel = PanelOf(type);
    // Asking for the panel that is already active neither closes nor reopens it.
    if (!panel || panel == activePanel) return;

    activePanel->OnClose();
    Find<MenuPanelManager>()->OpenPanel(panel->GetPanelAnimator());
    panel->OnOpen();
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType type, int index) {
    SwitchPanel(type);
    // Reached even when the panel was already active, so the index alone can change. A panel
    // without sub-panels ignores it.
    if (const auto subPanels = activePanel.As<SubPanelsController>()) subPanels->OnOpen(index);
}

}  // namespace Game
