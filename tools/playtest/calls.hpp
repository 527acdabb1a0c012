#pragma once

#include "engine/engine.hpp"
#include "tools/playtest/driver.hpp"

namespace Playtest {

/// Each described static method of a class derived from this is a global function of the scripts. The game is
/// launched before it runs. A parameter that a script may leave out is a `std::optional`.
struct Calls {};

/// Likewise, for the calls that may come before the launch.
struct SetupCalls : Calls {};

/// A described class by its name. Throws when there is none.
const engine::TypeInfo& TypeNamed(const std::string& name);
/// The first object whose path ends with `path`, an active one before any other. Throws when there is none.
engine::Ref<engine::Object> ObjectAt(const std::string& path);

}  // namespace Playtest
