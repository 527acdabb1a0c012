#pragma once

#include "engine/engine.hpp"

namespace packer::sound {

/// The WAV files of a recipe file, by their paths in the pack. `name` is the file's path without its ending.
std::map<std::string, std::string> Synthesize(const std::string& name, const engine::Json& file);

}  // namespace packer::sound
