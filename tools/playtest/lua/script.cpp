/*
 * Sets up a Lua state for one playtest and runs the prelude and then the script in it. Methods
 * described on Calls types become globals that go through CallGlobal, which launches the game
 * first unless they belong to SetupCalls. A runtime error passes through DescribeFailure while the
 * stack still stands, and RunFile throws the finished text as an Error.
 */
#include "tools/playtest/lua/script.hpp"

#include <filesystem>

#include "tools/playtest/calls.hpp"
#include "tools/playtest/lua/collection.hpp"
#include "tools/playtest/lua/proxy.hpp"

using namespace engine;

namespace Playtest::Lua {
namespace {

/// Its upvalues are the method, and whether it needs the game to be running.
int CallGlobal(lua_State* lua) {
    // This runs before each such call, so Launch has to accept being called again.
    if (lua_toboolean(lua, lua_upvalueindex(2))) Driver::Current().Launch();
    return Call(lua, *static_cast<const MethodInfo*>(lua_touserdata(lua, lua_upvalueindex(1))), nullptr, 1);
}

int Statics(lua_State* lua) {
    Driver::Current().Launch();
    const TypeInfo* type = &TypeNamed(luaL_checkstring(lua, 1));
    PushUserdata(lua, Proxy{.locate = [type] { return Instance{type, nullptr}; }});
    return 1;
}

void DefineCalls(lua_State* lua) {
    lua_register(lua, "statics", &Protected<Statics>);
    for (const TypeInfo* type : TypeInfo::All()) {
        if (!type->IsA(TypeOf<Calls>())) continue;
        for (const MethodInfo& method : type->Methods()) {
            // The closure keeps the address of the method, so the type's list of methods must not
            // move while the state lives.
            lua_pushlightuserdata(lua, const_cast<MethodInfo*>(&method));
            lua_pushboolean(lua, !type->IsA(TypeOf<SetupCalls>()));
            lua_pushcclosure(lua, &Protected<CallGlobal>, 2);
            // Globals share one set of names, so of two methods with the same name the one
            // registered last remains.
            lua_setglobal(lua, method.name.c_str());
        }
    }
}

void AddModuleFolder(lua_State* lua, const std::string& folder) {
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    // The new folder goes in front, so the folder added last is searched first.
    lua_pushfstring(lua, "%s/?.lua;%s", folder.c_str(), lua_tostring(lua, -1));
    lua_setfield(lua, -3, "path");
    lua_pop(lua, 2);
}

/// "file:line: " for the innermost call that the main script made.
std::string ScriptLine(lua_State* lua) {
    std::vector<lua_Debug> calls;
    for (lua_Debug call; lua_getstack(lua, static_cast<int>(calls.size()), &call); calls.push_back(call)) {
        lua_getinfo(lua, "Sl", &call);
    }
    // Levels run from the innermost outward, so the last one is the script's main chunk. The first
    // level with the same source is the line to report, even when the error arose in a module. The
    // search cannot fail, because the last level matches itself.
    const auto innermost = std::ranges::find(calls, std::string_view(calls.back().source), &lua_Debug::source);
    return fmt::format("{}:{}: ", innermost->short_src, innermost->currentline);
}

int DescribeFailure(lua_State* lua) {
    std::string message = luaL_tolstring(lua, 1, nullptr);
    // Lua's own errors may already start with this position, which should not appear twice.
    if (const std::string line = ScriptLine(lua); !message.starts_with(line)) message.insert(0, line);
    luaL_traceback(lua, lua, message.c_str(), 1);
    return 1;
}

void RunFile(lua_State* lua, const std::string& file) {
    // The handler has to sit at index 1, which is the number given to lua_pcall.
    lua_settop(lua, 0);
    lua_pushcfunction(lua, &DescribeFailure);
    if (luaL_loadfile(lua, file.c_str()) != LUA_OK || lua_pcall(lua, 0, 0, 1) != LUA_OK)
        throw Error(lua_tostring(lua, -1));
}

}  // namespace

void RunScript(const std::string& file) {
    // Closing the state also runs the finalizers of its userdata, on a throw as well.
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), &lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    Proxy::Define(lua);
    Collection::Define(lua);
    DefineCalls(lua);

    // Build folders lie in the root of the checkout. A script's own lib/ comes first, so that the benchmarks keep
    // theirs beside them.
    const std::string checkout = Pack::ProgramFolder() + "/..";
    AddModuleFolder(lua, checkout + "/tests/play/lib");
    // For a script given as "a.lua" the parent path is empty, and this is "lib" in the working
    // directory.
    AddModuleFolder(lua, (std::filesystem::path(file).parent_path() / "lib").string());
    RunFile(lua, checkout + "/tools/playtest/prelude.lua");
    RunFile(lua, file);
}

}  // namespace Playtest::Lua
