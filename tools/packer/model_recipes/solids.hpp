#pragma once

#include "tools/packer/models/geometry.hpp"
#include "tools/packer/recipes/entry.hpp"

namespace packer {

/// The solid that an entry names ("box", "loft", ...), coloured and bent but not yet placed. None for a mere group.
std::optional<Geometry> ReadSolid(Entry& entry, engine::Color color);

}  // namespace packer
