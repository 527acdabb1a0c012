#pragma once

#include "tools/packer/sound/mix.hpp"

namespace packer::sound {

/// Plays the "song" of a recipe into the mix and returns its length in seconds, without what rings on.
double PlaySong(const engine::Json& song, float transpose, Mix& mix, engine::RandomStream& chance);

}  // namespace packer::sound
