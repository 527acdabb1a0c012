#pragma once

#include <optional>
#include <string>

namespace Game::Character::Utils::IO {

/// None when there is no such file.
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace Game::Character::Utils::IO
