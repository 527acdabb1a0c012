/*
 * Turns presses on screen elements into named virtual buttons, axis values or bound calls, and
 * turns named buttons back into clicks. Axis components hold their axis from enable to disable.
 */
#include "game/camera_input/widgets/buttons.hpp"

#include "engine/ui/controls.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/platform/bridge/constant.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(ButtonHandler) { FIELDS(Name); }

void ButtonHandler::OnPress(const PointerEvent& /*pointer*/) {
    VirtualControls::Press(Name);
    // 0 stands for a name that has no state to report; its virtual button is held all the same.
    const int state = Name == "Jump" ? ScreenState::kJump : Name == "Sprint" ? ScreenState::kSprint : 0;
    if (state == 0) return;
    if (const auto channel = Constant::Instance()) channel->changeState(state);
}

DESCRIBE(AxisTouchButton) { FIELDS(axisName, axisValue, responseSpeed, returnToCentreSpeed); }

void AxisTouchButton::OnEnable() {
    axis = VirtualAxis::Find(axisName);
    if (!axis) axis = VirtualAxis::Register(axisName);
}

// At speed 3 and a frame of 0.02 seconds, one press moves the axis by 0.06.
void AxisTouchButton::Step(float goal, float speed) { axis.Set(Approach(axis.Value(), goal, speed * Time::Delta())); }

DESCRIBE(ControlButtonManager) {
    FIELDS(AxisName);
    METHODS(SetAxis);
}

DESCRIBE(InputButton) { FIELDS(InputButtonName); }

void InputButton::OnFrame() {
    const Ref<PushButton> button = Find<PushButton>();
    if (button && Controls::GetButtonDown(InputButtonName)) button->Click();
}

DESCRIBE(ButtonOnDown) { FIELDS(OnDownEvents); }

DESCRIBE(ButtonOnUp) { FIELDS(OnUpEvents); }

}  // namespace Game::UI
