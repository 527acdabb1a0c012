/*
 * Lets scripts read, write and call the described members of engine instances by name. Index and
 * NewIndex build a Holder, which decides whether a name belongs to SceneMembers or to the proxy's
 * own class, and then try variables before properties. Index turns a method into a closure that
 * CallMethod runs later, with a new Holder, so the instance is located again at the time of the
 * call. Referents are cached by identity in the registry, while records get a new proxy at each
 * push and rely on Equals.
 */
#include "tools/playtest/lua/proxy.hpp"

#include "tools/playtest/scene_members.hpp"

using namespace engine;

namespace Playtest::Lua {
namespace {

/// The registry's table of the proxies of referents, by their identity.
constexpr const char* kReferents = "referents";

const Proxy& Self(lua_State* lua) {
    // This throws a C++ exception, so its callers have to be registered through Protected.
    if (const Proxy* proxy = AsUserdata<Proxy>(lua, 1)) return *proxy;
    throw Error("a method is called with a colon: x:Method()");
}

/// The instance that answers to a member's name: the proxy's own, or the members common to all in a scene.
class Holder {
public:
    Holder(const Proxy& proxy, std::string_view name) : common_{proxy.SceneObject()} {
        const TypeInfo& type = TypeOf<SceneMembers>();
        // A common name hides a member of the same name in the proxy's class. It also avoids
        // locate, which throws for a dead target, so `exists` can still answer false.
        const bool isCommon = proxy.inScene && (type.FindProperty(name) || type.FindMethod(name));
        instance_ = isCommon ? Instance{&type, &common_} : proxy.locate();
    }
    // A copy's instance_ could still point at the common_ of the original.
    Holder(const Holder&) = delete;

    const TypeInfo& Class() const { return *instance_.type; }
    /// What a function is called on.
    void* For(const MethodInfo& method) const {
        if (!instance_.data && !method.isStatic) throw Error("that member of {} is not static", Class().Name());
        return instance_.data;
    }
    bool HasData() const { return instance_.data != nullptr; }

private:
    SceneMembers common_;
    Instance instance_;
};

std::optional<Place> FindVariable(const Proxy& proxy, const Holder& holder, std::string_view name) {
    if (const FieldInfo* field = holder.Class().FindField(name); field && holder.HasData()) {
        // The field is applied to the proxy's own instance and not to the holder's. That holds
        // because SceneMembers describes no fields.
        return Place{[locate = proxy.locate, field] { return Value(*field->type, field->In(locate().data)); },
                     proxy.owner};
    }
    if (const StaticInfo* variable = holder.Class().FindStatic(name)) {
        // A static has no owner, so Written does nothing for it.
        return Place{[variable] { return Value(*variable->type, variable->address(variable->holder)); }};
    }
    return std::nullopt;
}

/// Of several methods with one name, the one that takes as many arguments as were given.
const MethodInfo& ChooseMethod(const TypeInfo& type, std::string_view name, int argumentCount) {
    for (const MethodInfo& method : type.Methods()) {
        if (method.name == name && std::ssize(method.parameters) == argumentCount) return method;
    }
    // Without an exact match, Call sorts it out: it rejects surplus arguments and fills missing
    // ones with nil. The lookup succeeds because Index makes the closure only for a name that has
    // a method.
    return *type.FindMethod(name);
}

/// Its upvalues are the proxy and the method's name. A static may be called with a dot or a colon.
int CallMethod(lua_State* lua) {
    const std::string_view name = lua_tostring(lua, lua_upvalueindex(2));
    const Holder holder(*AsUserdata<Proxy>(lua, lua_upvalueindex(1)), name);
    // For x:Move(a) the stack holds x and a, so one argument is counted and reading starts at 2.
    // For x.Make(a) it holds a alone, and reading starts at 1.
    const bool withColon = lua_gettop(lua) > 0 && lua_rawequal(lua, 1, lua_upvalueindex(1));
    const MethodInfo& method = ChooseMethod(holder.Class(), name, lua_gettop(lua) - withColon);
    if (!withColon && !method.isStatic) throw Error("a method is called with a colon: x:{}()", name);
    return Call(lua, method, holder.For(method), withColon ? 2 : 1);
}

int Index(lua_State* lua) {
    const std::string_view name = luaL_checkstring(lua, 2);
    const Holder holder(Self(lua), name);
    if (const std::optional<Place> variable = FindVariable(Self(lua), holder, name)) {
        Push(lua, *variable);
    } else if (const PropertyInfo* property = holder.Class().FindProperty(name)) {
        PushResult(lua, property->get.Call(holder.For(property->get)));
    } else if (holder.Class().FindMethod(name)) {
        // The closure takes the top two stack slots, which are still the proxy and the name that
        // Lua passed in. Nothing may be pushed before this.
        lua_pushcclosure(lua, &Protected<CallMethod>, 2);
    } else if (name == "className") {
        lua_pushstring(lua, holder.Class().Name().c_str());
    } else {
        throw Error("{} has no described member {}", holder.Class().Name(), name);
    }
    return 1;
}

int NewIndex(lua_State* lua) {
    const std::string_view name = luaL_checkstring(lua, 2);
    const Holder holder(Self(lua), name);
    const PropertyInfo* property = holder.Class().FindProperty(name);
    Within(fmt::format("{}.{}", holder.Class().Name(), name), [&] {
        if (const std::optional<Place> variable = FindVariable(Self(lua), holder, name)) {
            Assign(lua, 3, variable->locate());
            variable->Written();
        } else if (property && property->set.thunk) {
            const Value value = Convert(lua, 3, *property->set.parameters.front());
            property->set.Call(holder.For(property->set), {&value, 1});
        } else {
            throw Error(property ? "it is read-only" : "no such member is described");
        }
    });
    return 0;
}

int Equals(lua_State* lua) {
    const Proxy* a = AsUserdata<Proxy>(lua, 1);
    const Proxy* b = AsUserdata<Proxy>(lua, 2);
    // Referents are left out because each has a single userdata, and Lua finds identical userdata
    // equal without asking here.
    const bool records = a && b && !a->referent && !b->referent;
    // The types are compared too, since a record and its first field can share an address. Two
    // proxies for the statics of one class are equal, as both have null data.
    lua_pushboolean(lua, records && a->locate().type == b->locate().type && a->locate().data == b->locate().data);
    return 1;
}

int ToString(lua_State* lua) {
    const Proxy& self = Self(lua);
    // A dead referent is tested for first because locate would throw, and printing it should not
    // fail.
    std::string text = self.referent && !self.owner ? "(gone)" : self.locate().type->Name();
    if (const Ref<Object> object = self.SceneObject()) text += " " + object->Path();
    lua_pushstring(lua, text.c_str());
    return 1;
}

Proxy ProxyOf(AnyRef reference) {
    const auto locate = [reference] {
        if (!reference) throw Error("that object, component or asset is gone");
        return Instance::Of(*reference.Target());
    };
    Proxy proxy{.locate = locate, .owner = reference, .referent = true};
    // Recorded while the target is alive and not updated later, so that a destroyed object still
    // answers to the common members.
    proxy.inScene = bool(proxy.SceneObject());
    return proxy;
}

}  // namespace

void Proxy::Define(lua_State* lua) {
    const luaL_Reg metamethods[] = {{"__index", &Protected<Index>},
                                    {"__newindex", &Protected<NewIndex>},
                                    {"__eq", &Protected<Equals>},
                                    {"__tostring", &Protected<ToString>},
                                    {}};
    DefineUserdata<Proxy>(lua, metamethods);
}

void Proxy::PushReferent(lua_State* lua, AnyRef reference) {
    if (!reference) return lua_pushnil(lua);
    const auto identity = static_cast<lua_Integer>(reference.Id());
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, kReferents);
    // The table holds its proxies strongly, so one stays until the state closes, even if the
    // script drops it.
    if (lua_rawgeti(lua, -1, identity) == LUA_TNIL) {
        lua_pop(lua, 1);
        PushUserdata(lua, ProxyOf(reference));
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, -3, identity);
    }
    // The stack is now the table and then the proxy. Removing the table leaves exactly one pushed
    // value.
    lua_remove(lua, -2);
}

Ref<Object> Proxy::SceneObject() const {
    // A record's owner may be a component, yet the record itself is not in the scene, so it gets
    // none of the common members.
    if (!referent) return {};
    if (const auto* component = dynamic_cast<Component*>(owner.Target())) return component->Host();
    return dynamic_cast<Object*>(owner.Target());
}

}  // namespace Playtest::Lua
