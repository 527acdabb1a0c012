#pragma once

#include "engine/render/image.hpp"
#include "tools/packer/stage.hpp"

namespace packer {

/// The picture that a recipe describes; docs/content.md has the format. The job supplies colours.
engine::Image PaintTexture(const engine::Json& recipe, Job& job);

}  // namespace packer
