/*
 * Turns the widgets of the vehicle panels on and off as the panels open and close. Opening a bike,
 * mech or craft panel enables its widgets at once and starts a delay, after which the get-out
 * button appears; closing disables the widgets and hides the button. The aircraft's panel also
 * registers itself as a service when created and records its slider's range.
 */
#include "game/camera_input/panels/vehicle_panels.hpp"

#include "engine/ui/controls.hpp"
#include "game/camera_input/widgets/buttons.hpp"
#include "game/camera_input/widgets/joystick.hpp"
#include "game/camera_input/widgets/look_pads.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;

namespace Game {

REGISTER_TYPE(CarControlPanel);

void CarControlPanel::SetSticksEnabled(bool enabled) const {
    // Widgets on inactive objects are included, so one that is shown later already has the right
    // state.
    for (const auto stick : FindAllInChildren<UI::Joystick>(Inactive::Include)) stick->SetEnabled(enabled);
    for (const auto pad : FindAllInChildren<UI::JoyPad>(Inactive::Include)) pad->SetEnabled(enabled);
}

DESCRIBE(VehicleControlPanel) { FIELDS(GetOutButton); }

void VehicleControlPanel::ShowGetOutButtonAfter(float seconds) {
    After(seconds, &VehicleControlPanel::DefferedGetOutButtonActivate);
}

DESCRIBE(BikeControlPanel) { FIELDS(Joysticks, ButtonManager, GetInAnimationLength); }

void BikeControlPanel::OnOpen() {
    SetWidgetsEnabled(true);
    // The widgets work from the start; just the button waits for the length of the animation.
    ShowGetOutButtonAfter(GetInAnimationLength);
}

void BikeControlPanel::OnClose() {
    SetWidgetsEnabled(false);
    GetOutButton->SetActive(false);
}

void BikeControlPanel::SetWidgetsEnabled(bool enabled) const {
    for (const auto stick : Joysticks) stick->SetEnabled(enabled);
    ButtonManager->SetEnabled(enabled);
}

DESCRIBE(TankControlPanel) { FIELDS(ReloadIndicator); }

DESCRIBE(MechControlPanel) {
    // The move and look widgets come from a second base class, so their part of the description is
    // added by this call.
    MoveAndLookWidgets::DescribeFor(type);
    FIELDS(ReloadIndicator, RotateRight, RotateLeft, GetInAnimationLength);
    METHODS(EnableToSideRotationButtons);
}

void MechControlPanel::OnOpen() {
    SetWidgetsEnabled(true);
    ShowGetOutButtonAfter(GetInAnimationLength);
}

void MechControlPanel::OnClose() {
    SetWidgetsEnabled(false);
    for (const Ref<Object> button : {GetOutButton, RotateLeft, RotateRight}) button->SetActive(false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    RotateLeft->SetActive(true);
    RotateRight->SetActive(true);
}

DESCRIBE(CraftControlPanel) {
    MoveAndLookWidgets::DescribeFor(type);
    FIELDS(ReloadIndicator);
}

void CraftControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    ShowGetOutButtonAfter(GetInAnimationLength);
}

void CraftControlPanel::SetComponentActiveStatus(bool active) {
    // Hidden on opening as well as on closing, so the button starts out of sight and, with the
    // craft's delay of 5, appears five seconds after OnOpen.
    GetOutButton->SetActive(false);
    SetWidgetsEnabled(active);
}

DESCRIBE(AircraftControlPanel) {
    FIELDS(AircraftSpeedSlider);
    GETTERS(DesignerMaxSpeed);
}

void AircraftControlPanel::OnCreate() {
    Service<AircraftControlPanel>::Register(this);
    // Read once, on creation, so raising the slider's maximum later does not change it. Without a
    // slider it stays 0.
    if (AircraftSpeedSlider) designerMaxSpeed = AircraftSpeedSlider->Max();
}

REGISTER_TYPE(HelicopterControlPanel);

REGISTER_TYPE(SharkControlPanel);

}  // namespace Game
