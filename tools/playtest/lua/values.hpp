#pragma once

#include <lua.hpp>

#include "engine/engine.hpp"

// Described values on their way to and from Lua. This Lua is built as C++, so its errors unwind like exceptions.
namespace Playtest::Lua {

/// Where a value lives. It is looked up anew at each use, because lists move their elements and objects die.
struct Place {
    /// A value that is already in hand.
    static Place Of(const engine::Value& value) {
        return {[value] { return value; }};
    }

    /// Tells the owner, if there is one, that the value was written.
    void Written() const {
        if (engine::Referable* target = owner.Target()) target->OnFieldsChanged();
    }

    std::function<engine::Value()> locate;
    engine::AnyRef owner;
};

/// Numbers, texts, enumerations, vectors and colours are copied; records, lists and maps stay live.
void Push(lua_State* lua, const Place& place);
/// For what a function returned, which is a copy already: a list becomes a plain table.
void PushResult(lua_State* lua, const engine::Value& result);
/// Writes the Lua value at `index` into `target`, or throws.
void Assign(lua_State* lua, int index, const engine::Value& target);
/// The Lua value at `index` as a new value of this shape.
engine::Value Convert(lua_State* lua, int index, const engine::ValueType& shape);

/// Calls a described function with the arguments from `firstArgument` up, and returns how many results it pushed.
int Call(lua_State* lua, const engine::MethodInfo& method, void* instance, int firstArgument);

/// Turns the C++ exceptions of a function that Lua calls into errors of the script.
template <lua_CFunction Function>
int Protected(lua_State* lua) {
    try {
        return Function(lua);
    } catch (const std::exception& error) {
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);
}

/// Pushes a userdata that holds `value` and has the metatable `T::kMetatable`.
template <class T>
void PushUserdata(lua_State* lua, T value) {
    new (lua_newuserdatauv(lua, sizeof(T), 0)) T(std::move(value));
    luaL_setmetatable(lua, T::kMetatable);
}

/// None when the value at `index` is something else.
template <class T>
T* AsUserdata(lua_State* lua, int index) {
    return static_cast<T*>(luaL_testudata(lua, index, T::kMetatable));
}

template <class T>
void DefineUserdata(lua_State* lua, const luaL_Reg* metamethods) {
    luaL_newmetatable(lua, T::kMetatable);
    luaL_setfuncs(lua, metamethods, 0);
    lua_pushcfunction(lua, [](lua_State* state) {
        std::destroy_at(AsUserdata<T>(state, 1));
        return 0;
    });
    lua_setfield(lua, -2, "__gc");
    lua_pop(lua, 1);
}

}  // namespace Playtest::Lua
