#pragma once

#include "tools/packer/models/geometry.hpp"
#include "tools/packer/recipes/entry.hpp"

namespace packer {

/// The solid that an entry names ("box", "loft", ...), coloured and bent but not yet placed. None for a mere group.
/// A `plain` one has no cut corners and no bevels, for a lighter mesh to be seen from afar.
std::optional<Geometry> ReadSolid(Entry& entry, engine::Color color, bool plain = false);

}  // namespace packer
