/*
 * Writes Lua values into the engine's described C++ values. Assign picks the way by the target's
 * kind and the Lua type: optionals first, then proxies and collections, then tables, which come
 * back to Assign for each field or element. What is left becomes JSON and goes through
 * AssetReader, so scripts can write values as content does. Mismatches throw Error. The table
 * walks work on the Lua stack, so indices must be absolute and each step must leave the stack as
 * it found it.
 */
#include "tools/playtest/lua/collection.hpp"
#include "tools/playtest/lua/proxy.hpp"

using namespace engine;

namespace Playtest::Lua {
namespace {

using Kind = ValueType::Kind;

/// Calls `visit` with the stack indices of each key and value of a table.
template <class Visit>
void ForEachPair(lua_State* lua, int table, Visit visit) {
    luaL_checkstack(lua, LUA_MINSTACK, "a table is nested too deeply");
    // lua_next needs the unchanged key on top of the stack, so `visit` must neither leave values
    // behind nor convert a key in place.
    for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) visit(lua_gettop(lua) - 1, lua_gettop(lua));
}

/// Calls `visit` with the position from 0 and the stack index of each element of a sequence.
template <class Visit>
void ForEachElement(lua_State* lua, int table, Visit visit) {
    luaL_checkstack(lua, LUA_MINSTACK, "a table is nested too deeply");
    for (std::size_t position = 0; position < lua_rawlen(lua, table); ++position) {
        lua_rawgeti(lua, table, static_cast<lua_Integer>(position) + 1);
        visit(position, lua_gettop(lua));
        lua_pop(lua, 1);
    }
}

Json JsonAt(lua_State* lua, int index);

Json TableAsJson(lua_State* lua, int table) {
    Json json = Json::Array();
    ForEachElement(lua, table, [&](std::size_t, int item) { json.Append(JsonAt(lua, item)); });
    // A sequence part wins: {1, 2, x = 3} becomes [1, 2] without x. An empty table becomes an
    // object without members, not an empty array.
    if (!json.AsArray().empty()) return json;
    json = Json::Members();
    ForEachPair(lua, table, [&](int key, int value) { json[JsonAt(lua, key).AsString()] = JsonAt(lua, value); });
    return json;
}

Json JsonAt(lua_State* lua, int index) {
    // Goes by the actual type, because lua_tostring on a number would turn it into a string in
    // place and upset a walk over the table's keys.
    switch (lua_type(lua, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(lua, index) ? Json(std::int64_t{lua_tointeger(lua, index)})
                                             : Json(lua_tonumber(lua, index));
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
        case LUA_TTABLE: return TableAsJson(lua, index);
        default: throw Error("{} does not fit here", luaL_tolstring(lua, index, nullptr));
    }
}

void AssignFields(lua_State* lua, int table, Instance record) {
    ForEachPair(lua, table, [&](int key, int value) {
        const std::string name = JsonAt(lua, key).AsString();
        if (name == "$type") return;
        const FieldInfo* field = record.type->FindField(name);
        if (!field) throw Error("{} has no field {}", record.type->Name(), name);
        Within(name, [&] { Assign(lua, value, {*field->type, field->In(record.data)}); });
    });
}

void AssignNewShared(lua_State* lua, int table, const Value& target) {
    const TypeInfo& base = *target.Shape().target;
    const TypeInfo* type = &base;
    if (lua_getfield(lua, table, "$type") == LUA_TSTRING) {
        const char* name = lua_tostring(lua, -1);
        type = TypeInfo::Named(name);
        if (!type || !type->IsA(base)) throw Error("{} is no kind of {}", name, base.Name());
    }
    lua_pop(lua, 1);
    // A new object instead of a change to the old one, which others may hold. The target gets it
    // last, so a bad field leaves the target as it was.
    const SharedInstance record = type->CreateShared();
    AssignFields(lua, table, {record.type, record.data.get()});
    target.Shape().setShared(target.Data(), record);
}

/// Fills a new list or map first, because the table may hold elements of the old one.
void AssignCollection(lua_State* lua, int table, const Value& target) {
    const ValueType& shape = target.Shape();
    const Value filled(shape);
    if (shape.kind == Kind::List) {
        shape.resize(filled.Data(), lua_rawlen(lua, table));
        ForEachElement(lua, table, [&](std::size_t position, int item) {
            Assign(lua, item, {*shape.element, shape.at(filled.Data(), position)});
        });
    } else {
        ForEachPair(lua, table, [&](int key, int value) {
            Assign(lua, value, {*shape.element, shape.insert(filled.Data(), Convert(lua, key, *shape.key).Data())});
        });
    }
    // Reached only when every element fitted, so a throw above leaves the target as it was.
    ValueCopier().Copy(shape, filled.Data(), target.Data());
}

/// False leaves the table to the rules for content.
bool AssignTable(lua_State* lua, int table, const Value& target) {
    switch (target.Shape().kind) {
        case Kind::Record:
            // A record written as a sequence, like {1, 2}, is left to AssetReader.
            if (lua_rawlen(lua, table) > 0) return false;
            AssignFields(lua, table, {target.Shape().target, target.Data()});
            return true;
        case Kind::Shared: AssignNewShared(lua, table, target); return true;
        case Kind::List:
        case Kind::Map: AssignCollection(lua, table, target); return true;
        default: return false;
    }
}

/// An object stands for its components, and a component for its object and the others on it.
AnyRef Fitting(const Proxy& proxy, const TypeInfo& wanted) {
    if (proxy.locate().type->IsA(wanted)) return proxy.owner;
    const Ref<Object> object = proxy.SceneObject();
    if (object && &wanted == &TypeOf<Object>()) return object;
    if (const Component* component = object ? object->Find(wanted) : nullptr) return component;
    throw Error("expected a {}, not a {}", wanted.Name(), proxy.locate().type->Name());
}

void AssignProxy(const Proxy& proxy, const Value& target) {
    const ValueType& shape = target.Shape();
    const Instance source = proxy.locate();
    // A reference points to the proxy's object, a shared target takes part in the same record, and
    // a plain record is copied. The copy needs exactly the same type; a derived one is refused.
    if (shape.kind == Kind::Reference && proxy.referent) {
        detail::As<AnyRef>(target.Data()) = Fitting(proxy, *shape.target);
    } else if (shape.kind == Kind::Shared && proxy.shared.data && source.type->IsA(*shape.target)) {
        shape.setShared(target.Data(), proxy.shared);
    } else if (shape.kind == Kind::Record && source.data && source.type == shape.target) {
        ValueCopier().Copy(shape, source.data, target.Data());
    } else {
        throw Error("a {} does not fit here", source.type->Name());
    }
}

void AssignOptional(lua_State* lua, int index, const Value& target) {
    const ValueType& shape = target.Shape();
    // An optional is handled as a list of no or one element, so nil empties it.
    shape.resize(target.Data(), lua_isnil(lua, index) ? 0 : 1);
    if (!lua_isnil(lua, index)) Assign(lua, index, {*shape.element, shape.at(target.Data(), 0)});
}

}  // namespace

void Assign(lua_State* lua, int index, const Value& target) {
    const ValueType& shape = target.Shape();
    // Comes first, since nil must be able to empty an optional and AssignProxy has no case for
    // one.
    if (shape.kind == Kind::Optional) return AssignOptional(lua, index, target);
    if (const Proxy* proxy = AsUserdata<Proxy>(lua, index)) return AssignProxy(*proxy, target);
    if (const Collection* collection = AsUserdata<Collection>(lua, index)) {
        const Value source = collection->place.locate();
        // Compares addresses: both sides must use the very same ValueType.
        if (&source.Shape() != &shape) throw Error("this list or map does not fit here");
        if (source.Data() != target.Data()) ValueCopier().Copy(shape, source.Data(), target.Data());
        return;
    }
    if (lua_istable(lua, index) && AssignTable(lua, index, target)) return;

    // Lua's division makes a float of every number.
    int whole = 0;
    // 6 / 2 is 3.0 in Lua and becomes the integer 3, while 3.5 leaves whole at 0 and reaches the
    // reader as it is. The type test keeps out strings, which lua_tointegerx would convert too.
    const std::int64_t number = lua_type(lua, index) == LUA_TNUMBER ? lua_tointegerx(lua, index, &whole) : 0;
    AssetReader().Read(target, shape.kind == Kind::Integer && whole ? Json(number) : JsonAt(lua, index));
}

Value Convert(lua_State* lua, int index, const ValueType& shape) {
    Value value(shape);
    Assign(lua, index, value);
    return value;
}

}  // namespace Playtest::Lua
