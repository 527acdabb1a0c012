/*
 * Gives panels a cached animator, and lets one panel switch between several child objects, of
 * which the current one is remembered by index.
 */
#include "game/camera_input/panels/control_panel.hpp"

#include "engine/animation/animator.hpp"

using namespace engine;

namespace Game {

DESCRIBE(ControlPanel) { FIELDS(ControlsType); }

Ref<Animator> ControlPanel::GetPanelAnimator() {
    // The search is repeated at each call until an animator is found.
    if (!panelAnimator) panelAnimator = Find<Animator>();
    return panelAnimator;
}

REGISTER_TYPE(SubPanel);

DESCRIBE(SubPanelsController) {
    FIELDS(ControlPanels);
    STATE(currentPanelIndex);
}

void SubPanelsController::OnOpen(int index) {
    // The index starts at 0, so entry 0 counts as shown already and asking for it first does
    // nothing.
    if (index == currentPanelIndex || index >= Count(ControlPanels)) return;
    Object& shown = *ControlPanels.at(currentPanelIndex);
    Object& next = *ControlPanels.at(index);

    shown.SetActive(false);
    CheckControlPanel(shown, false);
    next.SetActive(true);
    CheckControlPanel(next, true);
    currentPanelIndex = index;
}

void SubPanelsController::CheckControlPanel(Object& panel, bool open) {
    // An entry without a ControlPanel is still shown and hidden, but gets no call.
    if (const auto controls = panel.Find<ControlPanel>()) open ? controls->OnOpen() : controls->OnClose();
}

}  // namespace Game
