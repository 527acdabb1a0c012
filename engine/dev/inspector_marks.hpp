#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class TypeInfo;
}

namespace engine::DevGui {

inline constexpr float kDefaultButtonWidth = 150;

/// A button in place of the field, which runs the described action of this name.
struct InspectorButtonAttribute {
    InspectorButtonAttribute(const char* method, float width = kDefaultButtonWidth)
        : MethodName(method), ButtonWidth(width) {}

    std::string MethodName;
    float ButtonWidth;
};

/// Shown, never changed.
struct ShowOnlyAttribute {};

/// A text that names a scene, picked from the pack's scenes.
struct SceneAttribute {};

/// A text picked from a list of names that the game registers as a `PickList`.
struct SelectiveStringAttribute {
    std::string ValidTagsContainerName;
};

/// A section line above the field, with a title unless it is empty.
struct SeparatorAttribute {
    SeparatorAttribute(const char* title = "") : title(title) {}

    std::string title;
};

/// Marks that the inspector knows and no field bears.
struct SkillStatusAttribute {};
struct UniqueIdentifierAttribute {};

/// How the developer overlay's inspector shows one described field.
struct InspectorMarks {
    std::optional<InspectorButtonAttribute> button;
    std::optional<ShowOnlyAttribute> showOnly;
    std::optional<SceneAttribute> scene;
    std::optional<SelectiveStringAttribute> selective;
    std::optional<SeparatorAttribute> separator;
};

/// Marks a field of a described class. Define one at namespace scope, beside the class's description.
struct FieldMarks {
    FieldMarks(const std::type_info& type, const char* field, InspectorMarks marks);
};

/// Registers the names that a field marked with `SelectiveStringAttribute{name}` is picked from. Define one at
/// namespace scope.
struct PickList {
    PickList(const char* name, std::vector<std::string> (*names)());
};

/// Throws for a list that nobody registered.
std::vector<std::string> PickListNamed(std::string_view name);

/// None for a field without marks.
const InspectorMarks* MarksOf(const TypeInfo& type, std::string_view field);

/// Every marked field, as its class and its name.
std::vector<std::pair<const TypeInfo*, std::string>> MarkedFields();

}  // namespace engine::DevGui
