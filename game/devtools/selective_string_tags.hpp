#pragma once

#include <string>
#include <vector>

namespace Game::Devtools {

/// The fixed lists that the inspector offers for text fields marked as picked from a list, by the list's name.
struct SelectiveStringTagsContainer {
    /// The kinds of the world's marks.
    static std::vector<std::string> MarkType();
    /// The transformer forms' names, in alphabetical order.
    static std::vector<std::string> TransformerType();
};

}  // namespace Game::Devtools
