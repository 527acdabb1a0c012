#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {
class TypeInfo;
}

namespace engine::DevGui {

inline constexpr float kDefaultButtonWidth = 150;

/// How the developer overlay's inspector shows one described field.
struct InspectorMarks {
    /// When set, a button of the field's name stands in place of the field and runs this described action.
    std::string button;
    float buttonWidth = kDefaultButtonWidth;
    /// Shown, never changed.
    bool showOnly = false;
    /// A section line above the field, with this title.
    std::optional<std::string> separator;
};

/// Marks a field of a described class. Define one at namespace scope, beside the class's description.
struct FieldMarks {
    FieldMarks(const std::type_info& type, const char* field, InspectorMarks marks);
};

/// None for a field without marks.
const InspectorMarks* MarksOf(const TypeInfo& type, std::string_view field);

}  // namespace engine::DevGui
