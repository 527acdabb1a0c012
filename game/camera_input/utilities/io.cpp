/*
 * Reads a whole file into a string, in binary mode so that line endings arrive unchanged.
 */
#include "game/camera_input/utilities/io.hpp"

#include <fstream>
#include <sstream>

namespace Game::Character::Utils::IO {

std::optional<std::string> ReadTextFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing, and the result is then an empty string, not none.
    text << file.rdbuf();
    return text.str();
}

}  // namespace Game::Character::Utils::IO
