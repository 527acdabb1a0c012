/*
 * Turns engine values into Lua values and runs described functions on behalf of scripts. Push
 * locates a Place once and picks the form by the kind of its shape: plain data is copied, while
 * containers and records are wrapped with the Place itself, so that later access looks them up
 * again. Call goes the whole way round: it converts the arguments from the stack, calls the method
 * and hands its result to PushResult.
 */
#include "tools/playtest/lua/collection.hpp"
#include "tools/playtest/lua/proxy.hpp"

using namespace engine;

namespace Playtest::Lua {
namespace {

using Kind = ValueType::Kind;
using detail::As;

void PushText(lua_State* lua, const std::string& text) { lua_pushlstring(lua, text.data(), text.size()); }

void PushJson(lua_State* lua, const Json& json) {
    // Every level of nesting keeps its table on the stack while the inner one is built, so deep
    // documents need the stack to grow.
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    if (json.IsNull()) return lua_pushnil(lua);
    if (json.IsBool()) return lua_pushboolean(lua, json.AsBool());
    if (json.IsInteger()) return lua_pushinteger(lua, json.AsInteger());
    if (json.IsNumber()) return lua_pushnumber(lua, json.AsDouble());
    if (json.IsString()) return PushText(lua, json.AsString());

    lua_newtable(lua);
    if (json.IsArray()) {
        for (lua_Integer index = 0; const Json& item : json.AsArray()) {
            PushJson(lua, item);
            // A null item leaves a hole: [1, null, 3] fills keys 1 and 3. A null member of an
            // object is likewise absent from the table.
            lua_rawseti(lua, -2, ++index);
        }
        return;
    }
    for (const auto& [key, member] : json.AsObject()) {
        PushJson(lua, member);
        lua_setfield(lua, -2, key.c_str());
    }
}

bool IsVector(const TypeInfo* type) { return type == &TypeOf<Vec3>() || type == &TypeOf<Vec2>(); }

// Types listed here must have float fields only, because PushNumbers reads each field as a float.
bool IsFewNumbers(const TypeInfo* type) {
    return IsVector(type) || type == &TypeOf<Vec4>() || type == &TypeOf<Quat>() || type == &TypeOf<Color>();
}

void PushNumbers(lua_State* lua, const TypeInfo& type, void* data) {
    lua_newtable(lua);
    for (const FieldInfo& field : type.Fields()) {
        lua_pushnumber(lua, As<float>(field.In(data)));
        lua_setfield(lua, -2, field.name.c_str());
    }
    if (IsVector(&type)) {
        // Looked up at each push, so the global must hold a table or nil by then. The result is a
        // copy: setting x on it changes nothing in the engine until the whole vector is assigned
        // back.
        lua_getglobal(lua, "Vector");
        lua_setmetatable(lua, -2);
    }
}

void PushRecord(lua_State* lua, const Place& place, const Value& value) {
    const TypeInfo* type = value.Shape().target;
    if (IsFewNumbers(type)) return PushNumbers(lua, *type, value.Data());
    // The proxy has the owner of the record but is not marked as a referent, so writes to its
    // fields notify that owner.
    PushUserdata(lua, Proxy{.locate =
                                [place, type] {
                                    return Instance{type, place.locate().Data()};
                                },
                            .owner = place.owner});
}

void PushShared(lua_State* lua, const SharedInstance& shared) {
    if (!shared.data) return lua_pushnil(lua);
    // There is no Place to go back to, so the closure carries its own copy of the shared instance.
    // Without an owner, writes through it notify nobody.
    PushUserdata(lua, Proxy{.locate = [shared] { return Instance{shared.type, shared.data.get()}; }, .shared = shared});
}

}  // namespace

void Push(lua_State* lua, const Place& place) {
    const Value value = place.locate();
    const ValueType& shape = value.Shape();
    void* data = value.Data();
    switch (shape.kind) {
        case Kind::Bool: return lua_pushboolean(lua, As<bool>(data));
        case Kind::Integer: return lua_pushinteger(lua, shape.getInteger(data));
        case Kind::Float: return lua_pushnumber(lua, As<float>(data));
        case Kind::Double: return lua_pushnumber(lua, As<double>(data));
        case Kind::String: return PushText(lua, As<std::string>(data));
        case Kind::Json: return PushJson(lua, As<Json>(data));
        case Kind::Enum: return PushText(lua, shape.enumeration->NameOf(As<int>(data)));
        case Kind::Record: return PushRecord(lua, place, value);
        // A filled optional is pushed as its element 0. If that is a record and the optional is
        // emptied later, the proxy throws on its next use.
        case Kind::Optional: return shape.count(data) ? Push(lua, ElementOf(place, 0)) : lua_pushnil(lua);
        case Kind::List:
        case Kind::Map: return PushUserdata(lua, Collection{place});
        case Kind::Shared: return PushShared(lua, shape.getShared(data));
        case Kind::Reference: return Proxy::PushReferent(lua, As<AnyRef>(data));
    }
}

void PushResult(lua_State* lua, const Value& result) {
    const Place place = Place::Of(result);
    if (result.Shape().kind != Kind::List) return Push(lua, place);
    lua_newtable(lua);
    for (std::size_t index = 0; index < result.Shape().count(result.Data()); ++index) {
        // Only the outermost list becomes a table. A list or record inside it is pushed live, over
        // the result that its Place keeps.
        Push(lua, ElementOf(place, index));
        lua_rawseti(lua, -2, static_cast<lua_Integer>(index) + 1);
    }
}

int Call(lua_State* lua, const MethodInfo& method, void* instance, int firstArgument) {
    const int wanted = static_cast<int>(method.parameters.size());
    if (const int given = lua_gettop(lua) - firstArgument + 1; given > wanted) {
        throw Error("{} takes {} arguments, not {}", method.name, wanted, given);
    }
    // Missing arguments become nil, and Convert decides whether the parameter accepts that. With
    // firstArgument 2, three parameters and one argument given, the top goes from 2 to 4, and
    // slots 3 and 4 are nil.
    lua_settop(lua, firstArgument + wanted - 1);

    std::vector<Value> arguments;
    arguments.reserve(wanted);
    for (int index = 0; index < wanted; ++index) {
        // All arguments are converted before the call, so a bad one throws without the method
        // having run.
        arguments.push_back(Within(fmt::format("argument {} of {}", index + 1, method.name),
                                   [&] { return Convert(lua, firstArgument + index, *method.parameters[index]); }));
    }
    const Value result = method.Call(instance, arguments);
    if (result) PushResult(lua, result);
    return result ? 1 : 0;
}

}  // namespace Playtest::Lua
