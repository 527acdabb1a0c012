#pragma once

#include "tools/playtest/lua/values.hpp"

namespace Playtest::Lua {

/// An object, component, asset or record in a script's hands, or the statics of a class: its described members by name.
struct Proxy {
    static constexpr const char* kMetatable = "described";
    static void Define(lua_State* lua);

    /// Nil for an empty reference. One target always gives the same Lua value, so it can be a table's key.
    static void PushReferent(lua_State* lua, engine::AnyRef reference);

    /// The object that this is, or that this component is on; otherwise empty.
    engine::Ref<engine::Object> SceneObject() const;

    /// Throws once the instance is gone. For statics it has no data.
    std::function<engine::Instance()> locate;
    /// What it is, or is a part of.
    engine::AnyRef owner;
    /// Whether it is `owner` itself.
    bool referent = false;
    /// Whether it is, or was, an object or a component.
    bool inScene = false;
    engine::SharedInstance shared;
};

}  // namespace Playtest::Lua
