#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of a parameter or state with its hash. It does not own the text.
///
///     constexpr engine::AnimationName kForward = "Forward";
struct AnimationName {
    constexpr AnimationName(std::string_view name) : text(name) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211U;
    }
    constexpr AnimationName(const char* name) : AnimationName(std::string_view(name)) {}
    AnimationName(const std::string& name) : AnimationName(std::string_view(name)) {}

    std::string_view text;
    std::uint64_t hash = 14695981039346656037U;
};

}  // namespace engine
