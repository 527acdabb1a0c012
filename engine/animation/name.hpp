#pragma once

#include "engine/core/text.hpp"

namespace engine {

/// The name of a parameter or state with its hash. It does not own the text.
///
///     constexpr engine::AnimationName kForward = "Forward";
struct AnimationName {
    constexpr AnimationName(std::string_view name) : text(name), hash(HashText(name)) {}
    constexpr AnimationName(const char* name) : AnimationName(std::string_view(name)) {}
    AnimationName(const std::string& name) : AnimationName(std::string_view(name)) {}

    std::string_view text;
    std::uint64_t hash;
};

}  // namespace engine
