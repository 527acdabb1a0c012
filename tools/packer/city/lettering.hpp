#pragma once

#include "tools/packer/models/geometry.hpp"

namespace packer::city {

/// A line of flat capitals and digits, centred on the origin and read from -z. Throws for a sign that it cannot write.
Geometry Lettering(std::string_view text, float height, engine::Color color);

}  // namespace packer::city
