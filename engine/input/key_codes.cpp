#include "engine/input/key_codes.hpp"

#include <SDL.h>

#include <map>
#include <string>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::optional<KeyCode> LookUp(const char* name) {
    if (SDL_strcasecmp(name, "Mouse1") == 0) return KeyCode::MouseLeft;
    if (SDL_strcasecmp(name, "Mouse2") == 0) return KeyCode::MouseRight;
    if (SDL_strcasecmp(name, "Mouse3") == 0) return KeyCode::MouseMiddle;
    const SDL_Scancode place = SDL_GetScancodeFromName(name);
    return place == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(static_cast<KeyCode>(place));
}

}  // namespace

std::optional<KeyCode> FindKeyCode(std::string_view name) {
    // SDL searches all its names one by one, and the game asks for the same few every frame.
    static std::map<std::string, std::optional<KeyCode>, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const std::string text(name);
    return known[text] = LookUp(text.c_str());
}

KeyCode KeyCodeOf(std::string_view name) {
    if (const auto code = FindKeyCode(name)) return *code;
    throw Error("there is no key named \"{}\"", name);
}

}  // namespace engine
