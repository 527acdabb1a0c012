#pragma once

#include "tools/packer/driver/files.hpp"

namespace packer {

/// Loads every data asset, scene and whole template of the first pack, in a run on all of them.
/// Throws for the first that is faulty, naming its file.
void ValidatePack(const std::vector<std::string>& packs);

}  // namespace packer
