#pragma once

#include "tools/packer/models/model.hpp"

namespace packer {

/// The model that a recipe describes; docs/content.md has the format. The job supplies colours and other files.
Model BuildModel(const engine::Json& recipe, Job& job);

}  // namespace packer
