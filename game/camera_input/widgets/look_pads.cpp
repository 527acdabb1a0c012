/*
 * Turns a finger held on a pad into two axis values. A press stores the pointer's id, each frame
 * then looks up that pointer, measures it by the pad's style and writes the axes, and letting go
 * forgets the id and zeroes them. The joy pad adds a stick whose deflection steps in when the
 * measured movement is zero.
 */
#include "game/camera_input/widgets/look_pads.hpp"

#include "engine/os/screen.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(Pad) {
    type.RunOrder(kRunOrder);
    FIELDS(AxesToUse, HorizontalAxisName, VerticalAxisName);
}

// Dividing both axes by one side keeps the direction: on a 1920 by 1080 screen, 96 pixels give
// 0.05 either way.
Vec2 Pad::LookAmount(Vec2 pixels) { return pixels / static_cast<float>(std::max(Screen::Width(), Screen::Height())); }

void Pad::OnEnable() {
    axes.Create(AxesToUse, HorizontalAxisName, VerticalAxisName);
    // A finger that stayed on the pad while it was off must not turn the view by all that it has moved since.
    previousTouchPos = FingerPosition().value_or(previousTouchPos);
}

void Pad::Grab(const PointerEvent& pointer, ControlStyle style) {
    id = pointer.id;
    if (style != ControlStyle::Absolute) onDownPosition = previousTouchPos = pointer.position;
}

void Pad::OnRelease(const PointerEvent& pointer) {
    // Other fingers may lift without ending the hold. `LetGo` is virtual, so a joy pad's stick
    // goes home as well.
    if (id == pointer.id) LetGo();
}

void Pad::LetGo() {
    id.reset();
    axes.Set({});
}

std::optional<Vec2> Pad::FingerPosition() const { return id ? Ui::PointerPosition(*id) : std::nullopt; }

Vec2 Pad::Measure(Vec2 position, ControlStyle style) {
    // Must come before the last position is overwritten. A finger going from x 100 to 103 gives an
    // offset of 3, which `Swipe` turns into 1; a second call in the same frame would find no
    // movement.
    if (style == ControlStyle::Swipe || style == ControlStyle::Look) onDownPosition = previousTouchPos;
    previousTouchPos = position;
    const Vec2 offset = position - onDownPosition;
    return style == ControlStyle::Look ? LookAmount(offset) : Normalized(offset);
}

DESCRIBE(TouchPad) { FIELDS(Sensitivity, ControlType); }

void TouchPad::OnFrame() {
    // Nothing is written without a finger, so the zero from `LetGo` stays.
    if (const auto finger = FingerPosition()) axes.Set(Measure(*finger, ControlType) * Sensitivity);
}

DESCRIBE(JoyPad) {
    StickPictures::DescribeFor(type);
    FIELDS(MovementRange, PadControlStyle, UsePad, UseJoy, JoySensitivity, JoySensitivityLimit, Multipler);
}

void JoyPad::OnStart() {
    // A repeated call, or one after a press, keeps the origin already set.
    if (onDownPosition == Vec2()) onDownPosition = previousTouchPos = Thumb->Host().Position();
}

void JoyPad::OnPress(const PointerEvent& pointer) {
    JumpTo(pointer.position);
    Grab(pointer, PadControlStyle);
}

void JoyPad::LetGo() {
    GoHome();
    Pad::LetGo();
}

void JoyPad::OnDisable() {
    // Letting go writes to the axes, so it precedes their removal.
    LetGo();
    Pad::OnDisable();
}

void JoyPad::OnFrame() {
    const std::optional<Vec2> finger = FingerPosition();
    if (!finger || !(UsePad || UseJoy)) return;

    const Vec2 offset = MoveThumb(*finger, axes);
    DragBaseAlong(offset);

    Vec2 pointerDelta = UsePad ? Measure(*finger, PadControlStyle) : Vec2();
    // A resting finger has no swipe, so the stick's deflection keeps the view turning.
    if (UseJoy && pointerDelta == Vec2()) {
        pointerDelta = Vec2(BeyondDeadZone(offset.x), BeyondDeadZone(offset.y)) * JoySensitivity;
    }
    axes.Set(pointerDelta * Multipler);
}

// Puts the base no further than the range behind the thumb, then keeps it on screen. x is negative
// because the origin is at the right: a 1920 by 1080 screen at scale 2 is 960 by 540 units, so
// range 100 allows x from -860 to -100 and y from 100 to 440.
void JoyPad::DragBaseAlong(Vec2 thumbOffset) const {
    const auto range = static_cast<float>(MovementRange);
    const Vec2 screen = Screen::Size() / Base->Host().Scale().x;
    const Vec2 base = Vec2(Thumb->Host().LocalPosition()) - LimitLength(thumbOffset, range);
    Base->Host().SetLocalPosition({Clamp(base.x, range - screen.x, -range), Clamp(base.y, range, screen.y - range), 0});
}

float JoyPad::BeyondDeadZone(float offset) const {
    if (JoySensitivityLimit < 0 || JoySensitivityLimit >= 1 || MovementRange <= 0) return 0;
    return Sign(offset) * Fraction(JoySensitivityLimit, 1, std::abs(offset) / static_cast<float>(MovementRange));
}

}  // namespace Game::UI
