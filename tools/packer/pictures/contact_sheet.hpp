#pragma once

#include "engine/core/json.hpp"
#include "engine/render/image.hpp"

namespace packer {

/// Which templates to show, and how.
struct SheetOptions {
    std::vector<std::string> templates;
    /// Pairs of degrees round and degrees above. None for a choice that suits the number of templates.
    std::vector<std::pair<float, float>> views;
    engine::Json pose;
};

/// Two greys in a chequer.
engine::Color SheetBackground(int column, int row);
void Paste(engine::Image& sheet, const engine::Image& cell, int left, int top);

/// One picture of each template from each side, drawn in the current run. Prints each template's measures.
engine::Image MakeContactSheet(SheetOptions options);

}  // namespace packer
