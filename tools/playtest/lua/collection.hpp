#pragma once

#include "tools/playtest/lua/values.hpp"

namespace Playtest::Lua {

/// A live list or map in a script's hands. It has `#`, `pairs` and indexing, from 1 for a list.
struct Collection {
    static constexpr const char* kMetatable = "collection";
    static void Define(lua_State* lua);

    Place place;
};

/// An element of a list or optional, counted from 0.
Place ElementOf(const Place& list, std::size_t index);

}  // namespace Playtest::Lua
