#pragma once

#include "engine/render/image.hpp"

namespace packer {

/// Which clips to show on which figure, and from where.
struct FilmOptions {
    std::string figure;
    /// Paths, or the names of humanoid clips.
    std::vector<std::string> clips;
    /// Degrees round from the front and degrees above.
    std::pair<float, float> view{70, 8};
};

/// A row of evenly spaced moments for each clip, drawn in the current run.
engine::Image MakeFilmStrips(const FilmOptions& options);

}  // namespace packer
