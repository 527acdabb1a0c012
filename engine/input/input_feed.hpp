#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

enum class TouchPhase { Down, Move, Up };

/// The one way in for input: the window, playtests and tests all use it. Events take effect in order at the start of
/// the next frame. One that would undo a press or release within a frame waits, with all behind it, for the frame
/// after. Positions are pixels from the bottom left.
namespace InputFeed {

/// By the names of `Keys`, mouse buttons included.
void Key(std::string_view name, bool down);
/// Puts the free mouse somewhere, which also counts as motion.
void MouseTo(Vec2 position);
/// Motion alone, as a captured mouse gives it.
void MouseBy(Vec2 pixels);
void Wheel(float notches);
/// Text that the keyboard wrote, in UTF-8, beside the presses of its keys.
void Type(std::string_view text);
/// `finger` is any number that tells this finger from the others now down.
void Touch(std::int64_t finger, TouchPhase phase, Vec2 position);
/// Lets go of every key and cancels every pointer.
void ReleaseAll();

/// Swallowing releases everything and then drops all events. A key held throughout is pressed again at its end.
void SetSwallowed(bool swallowed);
bool Swallowed();

}  // namespace InputFeed
}  // namespace engine
