/*
 * Gives scripts indexing, assignment, length and iteration over an engine list or map without
 * copying it. The metamethods locate the container afresh on entry, because it may have moved or
 * died since the last call. What they hand out are further Places from ElementOf or EntryOf, which
 * repeat the lookup from the outer value inward and carry the same owner, so a write deep inside
 * still reports to it.
 */
#include "tools/playtest/lua/collection.hpp"

using namespace engine;

namespace Playtest::Lua {
namespace {

const Place& Self(lua_State* lua) {
    return static_cast<Collection*>(luaL_checkudata(lua, 1, Collection::kMetatable))->place;
}

bool IsMap(const Value& value) { return value.Shape().kind == ValueType::Kind::Map; }
lua_Integer Count(const Value& value) { return static_cast<lua_Integer>(value.Shape().count(value.Data())); }

bool SameKey(const ValueType& shape, const void* a, const void* b) {
    if (shape.kind == ValueType::Kind::Reference) return detail::As<AnyRef>(a) == detail::As<AnyRef>(b);
    // Keys that are not references count as equal when their JSON forms are equal, so this needs
    // no comparison per type.
    return ToJson({shape, const_cast<void*>(a)}) == ToJson({shape, const_cast<void*>(b)});
}

/// Empty when the map lacks the key.
Value Find(const Value& map, const Value& key) {
    for (const auto& [entryKey, entryValue] : map.Shape().entries(map.Data())) {
        if (SameKey(key.Shape(), entryKey, key.Data())) return {*map.Shape().element, entryValue};
    }
    return {};
}

Place EntryOf(const Place& map, const Value& key) {
    // The key is captured by value and searched for on each use, so the Place survives changes to
    // the map and throws once its entry is erased.
    const auto locate = [map, key] {
        if (Value found = Find(map.locate(), key)) return found;
        throw Error("the entry is no longer in its map");
    };
    return {locate, map.owner};
}

int Index(lua_State* lua) {
    const Place& self = Self(lua);
    const Value value = self.locate();
    if (IsMap(value)) {
        const Value key = Convert(lua, 2, *value.Shape().key);
        if (!Find(value, key)) return 0;
        Push(lua, EntryOf(self, key));
    } else {
        const lua_Integer position = luaL_checkinteger(lua, 2);
        // No results read as nil in Lua, so a loop that counts up until nil ends cleanly.
        if (position < 1 || position > Count(value)) return 0;
        Push(lua, ElementOf(self, position - 1));
    }
    return 1;
}

int NewIndex(lua_State* lua) {
    const Place& self = Self(lua);
    const Value value = self.locate();
    const ValueType& shape = value.Shape();
    if (IsMap(value)) {
        // The key is converted before the insertion, so a key of the wrong type throws with the
        // map unchanged.
        Assign(lua, 3, {*shape.element, shape.insert(value.Data(), Convert(lua, 2, *shape.key).Data())});
    } else {
        const lua_Integer position = luaL_checkinteger(lua, 2);
        if (position == Count(value) + 1) shape.resize(value.Data(), position);
        // In a list of 3, position 4 has just been made by the resize, while 5 throws. Position 0
        // wraps to the largest index, fails the same range check, and wraps back to 0 in the
        // message.
        Assign(lua, 3, ElementOf(self, position - 1).locate());
    }
    self.Written();
    return 0;
}

int Length(lua_State* lua) {
    lua_pushinteger(lua, Count(Self(lua).locate()));
    return 1;
}

/// Its upvalue counts the pairs given so far.
int NextPair(lua_State* lua) {
    const Place& self = Self(lua);
    const Value value = self.locate();
    const lua_Integer given = lua_tointeger(lua, lua_upvalueindex(1));
    if (given >= Count(value)) return 0;
    lua_pushinteger(lua, given + 1);
    // The copy leaves the number on the stack, where it is a list's first result. For a map it
    // stays below the two values returned.
    lua_copy(lua, -1, lua_upvalueindex(1));
    if (IsMap(value)) {
        const Value key(*value.Shape().key);
        ValueCopier().Copy(key.Shape(), value.Shape().entries(value.Data())[given].first, key.Data());
        Push(lua, Place::Of(key));
        Push(lua, EntryOf(self, key));
    } else {
        Push(lua, ElementOf(self, given));
    }
    return 2;
}

int Pairs(lua_State* lua) {
    lua_pushinteger(lua, 0);
    // Lua passes the collection back as argument 1 of every step, which is where Self looks for
    // it.
    lua_pushcclosure(lua, &Protected<NextPair>, 1);
    lua_pushvalue(lua, 1);
    return 2;
}

}  // namespace

void Collection::Define(lua_State* lua) {
    const luaL_Reg metamethods[] = {{"__index", &Protected<Index>},
                                    {"__newindex", &Protected<NewIndex>},
                                    {"__len", &Protected<Length>},
                                    {"__pairs", &Pairs},
                                    {}};
    DefineUserdata<Collection>(lua, metamethods);
}

Place ElementOf(const Place& list, std::size_t index) {
    const auto locate = [list, index] {
        const Value value = list.locate();
        const ValueType& shape = value.Shape();
        if (index >= shape.count(value.Data())) throw Error("a list of {} has no element {}", Count(value), index + 1);
        return Value(*shape.element, shape.at(value.Data(), index));
    };
    return {locate, list.owner};
}

}  // namespace Playtest::Lua
