/*
 * Turns sticks, keys, mouse and touch gestures into slot values, with one `UpdateInput` per
 * preset. A slot that `SetUnlessZero` skips keeps what it had, which is normally invalid, as the
 * hub clears the slots first. Where two sources share a slot, the later write wins, so the order
 * of the reads sets their priority. The smoothed mouse, the double click and the pan delay carry
 * state from frame to frame.
 */
#include "game/camera_input/input/developer_inputs.hpp"

#include "engine/input/devices.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/input/input_wrapper.hpp"
#include "game/camera_input/utilities/cursor_locking.hpp"

using namespace engine;

namespace Game::Character {
namespace {

constexpr float kTriggerThreshold = 0.5f;
constexpr float kZoomPerKey = 0.1f;
constexpr float kPanDelaySeconds = 0.01f;

Vec2 LookStick() { return {InputWrapper::GetAxis("Horizontal_R"), InputWrapper::GetAxis("Vertical_R")}; }
bool Triggered(std::string_view name) {
    return InputWrapper::GetAxis(name) > kTriggerThreshold || InputWrapper::GetButton(name);
}

}  // namespace

// The result is about the value alone: a disabled slot still yields true, so callers skip their
// substitute although nothing was written.
bool DeveloperInput::SetUnlessZero(InputArray& inputs, InputType type, float value) {
    if (value != 0) SetInput(inputs, type, value);
    return value != 0;
}

bool DeveloperInput::SetUnlessZero(InputArray& inputs, InputType type, Vec2 value) {
    if (value != Vec2()) SetInput(inputs, type, value);
    return value != Vec2();
}

// Only the twist is reported, because `OrbitInput` falls back to the stick for `Rotate`; a pinch
// alone returns false.
bool DeveloperInput::ReadPinchAndTwist(InputArray& inputs) {
    SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetZoom("Zoom"));
    return SetUnlessZero(inputs, InputType::Rotate, Vec2(InputWrapper::GetRotation("Rotate"), 0));
}

void DeveloperInput::ReadMoveStick(InputArray& inputs) {
    SetMove(inputs, {InputWrapper::GetAxis("Horizontal"), InputWrapper::GetAxis("Vertical")});
}

Vec2 DeveloperInput::FilterMouse() {
    mouseFilter.AddSample(Mouse::Position());
    return InputManager::Instance()->FilterInput ? mouseFilter.GetValue() : Mouse::Position();
}

DESCRIBE(FPSInput) { FIELDS(AlwaysAim); }

void FPSInput::UpdateInput(InputArray& inputs) {
    // The stick has priority, and the mouse turns the view only while the cursor is locked.
    // Otherwise `Rotate` gets the stick, even at zero.
    const bool byMouse = LookStick() == Vec2() && *Utils::CursorLocking::IsLocked;
    SetInput(inputs, InputType::Rotate, byMouse ? InputWrapper::MouseAxes() : LookStick());
    ReadMoveStick(inputs);
    SetInput(inputs, InputType::Aim, AlwaysAim || Triggered("Aim"));
    SetInput(inputs, InputType::Fire, Triggered("Fire"));
    SetInput(inputs, InputType::Crouch, Keys::Held("C") || InputWrapper::GetButton("Crouch"));
    for (const InputType type : {InputType::Walk, InputType::Jump, InputType::Sprint}) {
        SetInput(inputs, type, InputWrapper::GetButton(EnumName(type)));
    }
}

REGISTER_TYPE(OrbitInput);

void OrbitInput::UpdateInput(InputArray& inputs) {
    // Read before the touch branch returns, so that the filter gets its sample on every update.
    const Vec2 mouse = FilterMouse();
    if (*InputWrapper::Mobile) {
        if (SetUnlessZero(inputs, InputType::Pan, InputWrapper::GetPan("Pan"))) return;
        if (!ReadPinchAndTwist(inputs)) SetUnlessZero(inputs, InputType::Rotate, LookStick());
        return;
    }
    if (InputWrapper::GetButton("Pan")) SetInput(inputs, InputType::Pan, mouse);
    SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"));
    SetUnlessZero(inputs, InputType::Rotate, LookStick());
    // Comes after the stick, so a held button replaces its turn, even with no motion.
    if (Keys::Held("Mouse2")) SetInput(inputs, InputType::Rotate, InputWrapper::MouseAxes());
    // The double click has to stay the left operand: `||` would skip it while R is held, and its
    // timer would stop.
    SetInput(inputs, InputType::Reset, MiddleDoubleClicked() || Keys::Held("R"));
    ReadMoveStick(inputs);
}

// The timer grows on each call and restarts only on a click, which compares the time since the one
// before. Clicks 0.2 seconds apart count as double, since 0.2 < 0.25. The infinite start keeps the
// first click from counting.
bool OrbitInput::MiddleDoubleClicked() {
    doubleClickTimeout += Time::Delta();
    return Keys::Pressed("Mouse3") && std::exchange(doubleClickTimeout, 0.0f) < InputManager::DoubleClickTimeout;
}

DESCRIBE(TopDownInput) { FIELDS(MouseRotateDirection); }

void TopDownInput::ReadMouseTurnAndZoom(InputArray& inputs) const {
    if (InputWrapper::GetButton("RotatePan")) {
        // The size picks the axis and the sign the way: with `Horizontal_L`, which is -1, a motion
        // of 3 along x gives -3.
        const int direction = static_cast<int>(MouseRotateDirection);
        const float motion = std::abs(direction) == 1 ? InputWrapper::MouseAxes().x : InputWrapper::MouseAxes().y;
        SetInput(inputs, InputType::Rotate, Vec2(direction < 0 ? -motion : motion, 0));
    }
    if (SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"))) return;
    const float keys = InputWrapper::GetAxis("ZoomIn") - InputWrapper::GetAxis("ZoomOut");
    SetUnlessZero(inputs, InputType::Zoom, keys * kZoomPerKey);
}

void TopDownInput::ReadKeyTurn(InputArray& inputs) {
    if (SetUnlessZero(inputs, InputType::Rotate, LookStick())) return;
    // Left counts 1 and right -1, so both together cancel out and leave the slot as it was.
    const int turn = InputWrapper::GetButton("RotateLeft") - InputWrapper::GetButton("RotateRight");
    SetUnlessZero(inputs, InputType::Rotate, Vec2(turn, 0));
}

void TopDownInput::ReadResetAndJump(InputArray& inputs) {
    SetInput(inputs, InputType::Reset, Keys::Held("R"));
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton("Jump"));
}

void TopDownInput::SetWaypointUnderMouse(InputArray& inputs) {
    if (const auto point = FindWaypointPosition(Mouse::Position())) SetInput(inputs, InputType::WaypointPos, *point);
}

DESCRIBE(RPGInput) { FIELDS(MoveOption); }

void RPGInput::UpdateInput(InputArray& inputs) {
    ReadMouseTurnAndZoom(inputs);
    if (*InputWrapper::Mobile) {
        ReadPinchAndTwist(inputs);
    } else {
        ReadKeyTurn(inputs);
    }
    ReadResetAndJump(inputs);

    if (MoveOption == MoveMethod::Stick) {
        ReadMoveStick(inputs);
    } else if (InputWrapper::GetButton("Waypoint")) {
        SetWaypointUnderMouse(inputs);
    }
}

REGISTER_TYPE(RTSInput);

void RTSInput::UpdateInput(InputArray& inputs) {
    const Vec2 mouse = FilterMouse();
    ReadMouseTurnAndZoom(inputs);
    if (!*InputWrapper::Mobile) {
        ReadMousePan(inputs, mouse);
        ReadKeyTurn(inputs);
    } else if (!SetUnlessZero(inputs, InputType::Pan, InputWrapper::GetPan("Pan"))) {
        ReadPinchAndTwist(inputs);
    }
    ReadResetAndJump(inputs);
    ReadMoveStick(inputs);
    if (InputWrapper::GetButtonUp("Waypoint")) SetWaypointUnderMouse(inputs);
}

void RTSInput::ReadMousePan(InputArray& inputs, Vec2 mouse) {
    // Letting go clears the time, so each press waits anew. With frames of 0.004 seconds the sums
    // are 0.004, 0.008 and 0.012, and panning starts on the third.
    panTimeout = InputWrapper::GetButton("Pan") ? panTimeout + Time::Delta() : 0;
    if (panTimeout > kPanDelaySeconds) SetInput(inputs, InputType::Pan, mouse);
}

}  // namespace Game::Character
