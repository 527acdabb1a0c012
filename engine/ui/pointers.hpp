#pragma once

#include "engine/engine.hpp"

namespace engine {

class Label;

/// A pointer as an element hears of it. Positions are screen pixels.
struct PointerEvent {
    /// The device's number for the mouse or finger; presses made by `Ui::Press` have numbers of their own.
    int id = 0;
    Vec2 position;
    /// The movement since the pointer's last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// For components that hear of pointers on their object, or on one below it that has no listener of its own.
/// The pressed object keeps the pointer until it lifts, and gets its release even when it has been hidden.
class PressListener {
public:
    virtual ~PressListener() = default;

    virtual void OnPress(const PointerEvent& /*pointer*/) {}
    virtual void OnRelease(const PointerEvent& /*pointer*/) {}
    /// After the release, when the pointer lifted over the object that it pressed.
    virtual void OnTap(const PointerEvent& /*pointer*/) {}
    virtual void OnHover(const PointerEvent& /*pointer*/) {}
    virtual void OnLeave(const PointerEvent& /*pointer*/) {}
};

/// For components that follow a pressed pointer. One above the pressed object, such as a list round its buttons, takes
/// the pointer over once it has moved a little: the press is then released without a tap.
class DragListener {
public:
    virtual ~DragListener() = default;

    virtual void OnDragStart(const PointerEvent& /*pointer*/) {}
    virtual void OnDragMove(const PointerEvent& /*pointer*/) {}
    virtual void OnDragStop(const PointerEvent& /*pointer*/) {}
};

/// For components whose element keeps no pointer for itself but passes each on to the elements beneath it. Those count
/// as within reach under it, for `Ui::Reachable` and for keys.
class PointerRelay {
public:
    virtual ~PointerRelay() = default;
};

/// Questions about the interface as a whole, and presses that come from no pointing device.
namespace Ui {

/// The elements that would catch a pointer at a point of the screen, topmost first.
std::vector<Ref<Object>> ElementsAt(Vec2 screenPoint);
/// Whether an element would catch a pointer here.
bool Covers(Vec2 screenPoint);
/// The object whose press listeners would hear of a press here.
Ref<Object> ListenerAt(Vec2 screenPoint);
/// Active on a canvas, and neither faded out nor wholly clipped.
bool Shown(const Object& element);
/// A point at which a pointer would reach the element; none when it is hidden or covered.
std::optional<Vec2> ReachablePoint(const Object& element);
inline bool Reachable(const Object& element) { return ReachablePoint(element).has_value(); }
/// The texts of the labels that are shown, in drawing order.
std::vector<std::string> ShownTexts();
/// The labels that are shown, in drawing order, with or without a text.
std::vector<Ref<Label>> ShownLabels();

/// Where a pointer is while it is pressed on an element.
std::optional<Vec2> PointerPosition(int id);

/// Puts a finger of its own on the element, unless that is out of reach. Tells whether the element is now held.
bool Press(Object& element);
/// Moves that finger to this many pixels from where it pressed.
void Drag(const Object& element, Vec2 pixelsFromPress);
/// Lifts that finger, which taps the element if it is still under it.
void Release(const Object& element);
/// Whether that finger is still down. It lifts by itself when the element is hidden.
bool Held(const Object& element);

}  // namespace Ui
}  // namespace engine
