/*
 * Answers questions about keys, mouse and pointers from the run's `InputState` and passes capture
 * and visibility on to it, holding nothing itself. The answers change when that state begins a
 * frame or a step, or when something claims input in between.
 */
#include "engine/input/devices.hpp"

#include <algorithm>

#include "engine/input/input_state.hpp"

namespace engine {

bool Keys::Exists(std::string_view name) { return FindKeyCode(name).has_value(); }
bool Keys::Held(std::string_view name) { return InputState::OfRun().Key(KeyCodeOf(name)).Held(); }
bool Keys::Pressed(std::string_view name) { return InputState::OfRun().Key(KeyCodeOf(name)).Pressed(); }
bool Keys::Released(std::string_view name) { return InputState::OfRun().Key(KeyCodeOf(name)).Released(); }
bool Keys::AnyPressed() { return InputState::OfRun().AnyKeyPressed(); }

Vec2 Mouse::Position() { return InputState::OfRun().MousePointer().position; }
Vec2 Mouse::Motion() { return InputState::OfRun().MouseMotion(); }
float Mouse::Wheel() { return InputState::OfRun().Wheel(); }
bool Mouse::Captured() { return InputState::OfRun().mouseCaptured; }
// A pointer press under way is cancelled when the next frame begins, not here.
void Mouse::SetCaptured(bool captured) { InputState::OfRun().mouseCaptured = captured; }
bool Mouse::Visible() { return InputState::OfRun().mouseVisible; }
void Mouse::SetVisible(bool visible) { InputState::OfRun().mouseVisible = visible; }

std::span<const Pointer> Pointers::All() { return InputState::OfRun().AllPointers(); }
std::span<const Pointer> Pointers::Fingers() { return InputState::OfRun().Fingers(); }

// The result points into a list that is rebuilt as a frame begins and shortened by claims, so keep
// the id, not the pointer.
const Pointer* Pointers::Find(int id) {
    const std::span<const Pointer> all = All();
    const auto found = std::ranges::find(all, id, &Pointer::id);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace engine
