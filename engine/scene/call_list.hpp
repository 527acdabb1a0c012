#pragma once

#include "engine/core/describe.hpp"

namespace engine {

/// One call that content binds: `{"on": "#Shop", "call": "Open", "with": 3}`.
///
/// "call" is a described method, or a field or property to set, of the object "on" or of the first of its components
/// that has it ("#Shop:ShopManager" picks one; "on" defaults to the object itself and may name an asset as
/// "asset:path"). Without "with", a call of one parameter gets the value that the event carries. A method of several
/// parameters takes its arguments as an array: `{"on": "#Counter", "call": "MoveWeapon", "with": ["Pistol", true]}`.
struct BoundCall {
    static void Describe(Type<BoundCall>& type);

    Ref<Referable> target;
    std::string member;
    Json argument;
    /// The argument, where it is an object, a component or an asset.
    Ref<Referable> reference;
    /// Those of a method of several parameters, at their places; none where the argument is a value.
    std::vector<Ref<Referable>> references;
};

/// The calls that content binds to a button or an event field: a list of `BoundCall`, or a single one.
struct CallList {
    static void Describe(Type<CallList>& type);

    /// Makes the calls in order. Those whose target is gone are skipped, and one that fails is logged.
    void operator()(const Json& eventValue = {}) const;

    std::vector<BoundCall> calls;
};

}  // namespace engine
