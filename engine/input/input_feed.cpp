/*
 * Wraps input in events and queues them on the run's `InputState`, which applies them when a frame
 * begins.
 */
#include "engine/input/input_feed.hpp"

#include "engine/input/input_state.hpp"

namespace engine::InputFeed {

void Key(std::string_view name, bool down) { InputState::OfRun().Queue(InputState::KeyChange{KeyCodeOf(name), down}); }
void MouseTo(Vec2 position) { InputState::OfRun().Queue(InputState::MouseMove{position}); }
void MouseBy(Vec2 pixels) { InputState::OfRun().Queue(InputState::MouseNudge{pixels}); }
void Wheel(float notches) { InputState::OfRun().Queue(InputState::WheelTurn{notches}); }
// Copied, since the event can outlive the caller's text.
void Type(std::string_view text) { InputState::OfRun().Queue(InputState::TextTyped{std::string(text)}); }

void Touch(std::int64_t finger, TouchPhase phase, Vec2 position) {
    InputState::OfRun().Queue(InputState::FingerChange{finger, phase, position});
}

void ReleaseAll() { InputState::OfRun().Queue(InputState::LetGo{}); }

// This is no event: it takes hold at once, and switching it on drops what is already queued.
void SetSwallowed(bool swallowed) { InputState::OfRun().SetSwallowed(swallowed); }
bool Swallowed() { return InputState::OfRun().Swallowed(); }

}  // namespace engine::InputFeed
