#pragma once

#include <string>

#include "engine/core/json.hpp"

namespace engine {

/// The JSON of an object tree with every "extends", parameter and path key worked out.
Json FlattenSource(const Json& source);
/// Likewise for the pack's file `path`.json. The result has a "name".
Json FlattenFile(const std::string& path);

}  // namespace engine
