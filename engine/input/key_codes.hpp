#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A place on the keyboard, or a mouse button.
enum class KeyCode { MouseLeft = -1, MouseRight = -2, MouseMiddle = -3 };

std::optional<KeyCode> FindKeyCode(std::string_view name);
/// Throws for an unknown name.
KeyCode KeyCodeOf(std::string_view name);

}  // namespace engine
