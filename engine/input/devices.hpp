#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.hpp"

// What the person is doing, as of the start of this frame. `InputFeed` is the other end.

/// Keys go by SDL's names in any case ("W", "Space", "Left Shift", "Escape", "F1"), which name places on a US keyboard.
/// "Mouse1", "Mouse2" and "Mouse3" are the left, right and middle button. An unknown name throws.
namespace engine::Keys {

bool Exists(std::string_view name);
bool Held(std::string_view name);
/// Each press and release is seen by exactly one frame and, unless time stands still, by one physics step.
bool Pressed(std::string_view name);
bool Released(std::string_view name);
bool AnyPressed();

}  // namespace engine::Keys

namespace engine::Mouse {

/// Pixels from the bottom left. It stays put while the mouse is captured.
Vec2 Position();
/// Pixels moved in this frame, y up, captured or not.
Vec2 Motion();
/// Notches turned in this frame; positive is away from the person.
float Wheel();

/// A captured mouse is hidden, stays in the window and is no pointer. Its buttons still count as keys.
bool Captured();
void SetCaptured(bool captured);
bool Visible();
void SetVisible(bool visible);

}  // namespace engine::Mouse

namespace engine {

/// A finger on the screen, or the mouse with its left button. It is pressed or released at most once in a frame.
struct Pointer {
    static constexpr int kMouse = -1;

    /// A finger has the lowest number from 0 that was free when it landed.
    int id = kMouse;
    Vec2 position;
    /// Since the last frame.
    Vec2 motion;
    bool held = false;
    /// In this frame. A lifted finger is listed one last time, as released.
    bool pressed = false;
    bool released = false;
    /// Released by the loss of focus, by capture or by swallowing: that is no click.
    bool cancelled = false;
};

namespace Pointers {

/// The mouse, unless it is captured or input is swallowed, and then the fingers.
std::span<const Pointer> All();
/// In the order they landed.
std::span<const Pointer> Fingers();
/// None when `All` does not list it.
const Pointer* Find(int id);

}  // namespace Pointers
}  // namespace engine
