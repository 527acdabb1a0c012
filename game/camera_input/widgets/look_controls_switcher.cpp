/*
 * Swaps two pads around a press: the touch pad goes off, the joy pad comes on and takes over the
 * pointer, and the listed buttons are held. Release, disable and app pause all lead to the same
 * undoing step.
 */
#include "game/camera_input/widgets/look_controls_switcher.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(LookControlsSwitcher) { FIELDS(TouchPad, JoyPad, ButtonHandler, InputButtons); }

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad) TouchPad = Host().Parent()->FindInChildren<UI::TouchPad>();
    if (!JoyPad) JoyPad = Find<UI::JoyPad>();
    if (!ButtonHandler) ButtonHandler = Find<UI::ButtonHandler>();
    Require(bool(TouchPad), "TouchPad");
    Require(bool(JoyPad), "JoyPad");
    Require(bool(ButtonHandler), "ButtonHandler");
}

void LookControlsSwitcher::Require(bool found, std::string_view part) {
    if (found) return;
    Log::Error("Can't find `{}`", part);
    SetEnabled(false);
}

void LookControlsSwitcher::OnPress(const PointerEvent& pointer) {
    // The two pads have the same axis names, so one gives them up before the other takes them.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    // Follows the enabling, which creates the pad's axes, and hands over the pointer to track.
    JoyPad->OnPress(pointer);
    for (const std::string& button : InputButtons) VirtualControls::Press(button);
}

// The finger's release may not arrive once the app is paused, which would leave the buttons held.
void LookControlsSwitcher::OnAppPause(bool paused) {
    if (paused && Live()) Restore();
}

void LookControlsSwitcher::Restore() {
    // Off before on here too, because of the shared axis names.
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    for (const std::string& button : InputButtons) VirtualControls::Release(button);
}

}  // namespace Game::UI
