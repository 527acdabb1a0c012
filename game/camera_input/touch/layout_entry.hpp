#pragma once

#include "engine/engine.hpp"

// Reading and writing the values of a layout's entries.
namespace Game::Character::Touch::Entry {

/// The value under `key`; throws when it is missing.
const engine::Json& Required(const engine::Json& entry, std::string_view key);
float Float(const engine::Json& entry, std::string_view key);
int Int(const engine::Json& entry, std::string_view key);
bool Bool(const engine::Json& entry, std::string_view key);
std::string Text(const engine::Json& entry, std::string_view key);

/// A member's name or its number.
template <class E>
E Enum(const engine::Json& entry, std::string_view key) {
    const engine::Json& value = Required(entry, key);
    if (value.IsString()) {
        if (const auto member = engine::ParseEnum<E>(value.AsString())) return *member;
        throw engine::Error("\"{}\" is no {}", value.AsString(), key);
    }
    return static_cast<E>(value.AsInteger());
}

}  // namespace Game::Character::Touch::Entry
