// The developer overlay's view of the scene: its objects as a tree, and the described fields and actions of the
// components of the chosen one, whose axes are drawn in the world.

#include "engine/dev/dev_gui.hpp"
#include "engine/dev/inspector_marks.hpp"
#include "engine/engine.hpp"
#include "engine/scene/object.hpp"

namespace engine::DevGui {
namespace {

// In world units: the axis directions are multiplied by this, so the cross keeps its size whatever
// the object's scale.
constexpr float kAxisLength = 1;
constexpr const char* kSceneFolder = "scenes/";
constexpr std::string_view kSceneSuffix = ".json";
// Red across, green up and blue ahead: the usual colouring of x, y and z axes.
constexpr Color kAcross{1, 0.25f, 0.2f};
constexpr Color kUpward{0.3f, 1, 0.3f};
constexpr Color kAhead{0.3f, 0.5f, 1};

// The one selection shared by the tree, the inspector window, `Choose` and `Chosen`. It holds
// nothing until something is chosen, so a reader checks `Get()` for null before using it.
PerRun<Ref<Object>> chosen;

using MarkList = std::map<std::pair<const std::type_info*, std::string>, InspectorMarks>;

// `FieldMarks` objects at namespace scope fill this from other source files, whose static
// initialisation has no fixed order. A static inside the function is built on first use, so the
// map exists however early a mark registers.
MarkList& AllMarks() {
    static MarkList marks;
    return marks;
}

// Built on first use for the same reason as the marks. It stores functions rather than names, so a
// list is worked out when asked for; `std::less<>` lets a `string_view` be looked up without
// making a string.
std::map<std::string, std::vector<std::string> (*)(), std::less<>>& AllPickLists() {
    static std::map<std::string, std::vector<std::string> (*)(), std::less<>> lists;
    return lists;
}

void ListObject(const Object& object) {
    // Siblings may share a name, so the address keeps their rows apart. Every push needs its
    // `PopId`, also on the leaf's path.
    PushId(&object);
    const std::string label = object.Active() ? object.Name() : object.Name() + " (inactive)";
    Object* target = const_cast<Object*>(&object);
    if (object.ChildCount() == 0) {
        if (Selectable(label, chosen->Get() == target)) *chosen = target;
    } else {
        const bool open = TreeNode(label);
        // `Clicked` takes no argument and so has to follow its `TreeNode` directly, before the
        // children add rows. It is asked whether or not the node is open, so a closed parent can
        // be chosen too.
        if (Clicked()) *chosen = target;
        if (open) {
            for (const std::unique_ptr<Object>& child : object.ChildList()) ListObject(*child);
            // Only an open node is popped; popping a closed one would unbalance the tree.
            TreePop();
        }
    }
    PopId();
}

void ShowField(const FieldInfo& field, void* instance);
void ShowMarkedField(const TypeInfo& type, const FieldInfo& field, void* instance);

/// An object by its path, a component by its object's path and class.
std::string NameOf(const AnyRef& reference) {
    Referable* target = reference.Target();
    if (!target) return "none";
    if (const auto* object = dynamic_cast<const Object*>(target)) return object->Path();
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return fmt::format("{} ({})", component->Host().Path(), Instance::Of(*target).type->Name());
    }
    return "set";
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    // The folder is a plain pointer, so its length comes from a `string_view`; `sizeof` would
    // measure the pointer.
    const std::size_t folder = std::string_view(kSceneFolder).size();
    for (const std::string& file : Pack::List(kSceneFolder, kSceneSuffix)) {
        // "scenes/harbour.json" has 19 characters: less 7 for the folder and 5 for the suffix, 7
        // remain from position 7, which is "harbour". "scenes/town/square.json" becomes
        // "town/square" and is left out below.
        const std::string name = file.substr(folder, file.size() - folder - kSceneSuffix.size());
        // Below the folder lie the parts that scenes are assembled from.
        if (name.find('/') == name.npos) names.push_back(name);
    }
    return names;
}

/// A text field whose value is picked from a list.
void ShowPicked(const FieldInfo& field, void* instance, const std::vector<std::string>& names) {
    // The value is reached through a `void*`, and the cast below checks nothing, so a mark on a
    // field of another kind has to stop here.
    if (field.type->kind != ValueType::Kind::String) throw Error("{} is no text to pick", field.name);
    Combo(field.name, *static_cast<std::string*>(field.In(instance)), names);
}

/// A field as its marks ask: behind a section line, as a button that runs an action, shown only, or picked.
void ShowMarkedField(const TypeInfo& type, const FieldInfo& field, void* instance) {
    const InspectorMarks* marks = MarksOf(type, field.name);
    if (!marks) return ShowField(field, instance);
    // The separator is tested on its own because it combines with the other marks. Those exclude
    // each other: button wins over show-only, then scene, then pick list.
    if (marks->separator) {
        Separator();
        if (!marks->separator->title.empty()) Text(marks->separator->title);
    }
    if (marks->button) {
        // The action is looked up by name in the class that bears the field. A misspelt name
        // throws as soon as the field is shown, not only when the button is pressed.
        const MethodInfo* action = type.FindMethod(marks->button->MethodName);
        if (!action)
            throw Error("{} has no action {} for its button {}", type.Name(), marks->button->MethodName, field.name);
        if (Button(field.name, marks->button->ButtonWidth)) action->Call(instance);
    } else if (marks->showOnly) {
        Text(fmt::format("{}: {}", field.name, ToJson(Value(*field.type, field.In(instance))).Dump()));
    } else if (marks->scene) {
        ShowPicked(field, instance, SceneNames());
    } else if (marks->selective) {
        ShowPicked(field, instance, PickListNamed(marks->selective->ValidTagsContainerName));
    } else {
        ShowField(field, instance);
    }
}

void ShowField(const FieldInfo& field, void* instance) {
    // This points into the live object, so the widgets below that take a reference edit the field
    // in place.
    void* data = field.In(instance);
    switch (field.type->kind) {
        case ValueType::Kind::Bool: Checkbox(field.name, *static_cast<bool*>(data)); return;
        case ValueType::Kind::Float: Drag(field.name, *static_cast<float*>(data)); return;
        case ValueType::Kind::Integer: {
            // Integer fields go through the type's own getter and setter instead of a cast. The
            // value is written back only when `Drag` reports a change, so showing a field leaves
            // it untouched.
            const std::int64_t number = field.type->getInteger(data);
            int shown = static_cast<int>(number);
            if (Drag(field.name, shown)) field.type->setInteger(data, shown);
            return;
        }
        case ValueType::Kind::String: TextField(field.name, *static_cast<std::string*>(data)); return;
        case ValueType::Kind::Reference:
            Text(fmt::format("{}: {}", field.name, NameOf(*static_cast<AnyRef*>(data))));
            return;
        case ValueType::Kind::List:
            if (field.type->element->kind == ValueType::Kind::Reference) {
                std::string names;
                // A comma goes before each name but the first: two targets at paths A and B read
                // "[A, B]", and an empty list reads "[]".
                for (std::size_t i = 0; i < field.type->count(data); ++i)
                    names += (i ? ", " : "") + NameOf(*static_cast<AnyRef*>(field.type->at(data, i)));
                Text(fmt::format("{}: [{}]", field.name, names));
                return;
            }
            break;
        case ValueType::Kind::Record:
            // A record opens into its own fields, marked as its class says.
            if (!field.type->target->Fields().empty()) {
                // Records of one class have fields of the same names; the record's address keeps
                // their widgets apart.
                PushId(data);
                if (TreeNode(field.name)) {
                    for (const FieldInfo& inner : field.type->target->Fields())
                        ShowMarkedField(*field.type->target, inner, data);
                    TreePop();
                }
                PopId();
                return;
            }
            // A record without described fields has nothing to open, so it is printed as JSON like
            // the remaining kinds.
            [[fallthrough]];
        default: Text(fmt::format("{}: {}", field.name, ToJson(Value(*field.type, data)).Dump()));
    }
}

/// Each action, a public operation without arguments, is a button.
void ShowActions(const TypeInfo& type, void* instance) {
    for (const MethodInfo& method : type.Methods()) {
        // A button has no arguments to hand over, and a static method does not belong to this
        // instance.
        if (method.isStatic || !method.parameters.empty()) continue;
        if (Button(method.name)) method.Call(instance);
    }
}

void ShowComponent(Component& component) {
    // Looks up the component's actual class, so the fields and actions of the derived type are
    // listed although only a `Component` is passed in.
    const Instance instance = Instance::Of(component);
    PushId(&component);
    if (TreeNode(instance.type->Name())) {
        for (const FieldInfo& field : instance.type->Fields()) ShowMarkedField(*instance.type, field, instance.data);
        ShowActions(*instance.type, instance.data);
        TreePop();
    }
    PopId();
}

void DrawAxes(const Object& object) {
    const Vec3 middle = object.Position();
    Line(middle, middle + object.Right() * kAxisLength, kAcross);
    Line(middle, middle + object.Up() * kAxisLength, kUpward);
    Line(middle, middle + object.Forward() * kAxisLength, kAhead);
}

void DrawScene() {
    if (Begin("Scene")) {
        for (const Ref<Object>& root : Scenes::Roots()) ListObject(*root);
    }
    End();
    // Read after the tree is drawn, so a click there shows its object in this same frame. The
    // early return comes after `End`, which has to close the window whatever `Begin` answered.
    Object* object = chosen->Get();
    if (!object) return;
    if (Begin("Inspector")) {
        Text(object->Name());
        // The checkbox needs a variable to edit, and the change has to pass through `SetActive`,
        // so it works on a copy.
        bool active = object->Active();
        if (Checkbox("active", active)) object->SetActive(active);
        for (const std::unique_ptr<Component>& component : object->ComponentList()) ShowComponent(*component);
    }
    End();
    DrawAxes(*object);
}

const Panel kScene("scene", &DrawScene);

}  // namespace

void Choose(Object& object) { *chosen = &object; }

Object* Chosen() { return chosen->Get(); }

FieldMarks::FieldMarks(const std::type_info& type, const char* field, InspectorMarks marks) {
    // `emplace` keeps the entry that is there: a second set of marks for the same class and field
    // is ignored.
    AllMarks().emplace(std::pair(&type, field), std::move(marks));
}

PickList::PickList(const char* name, std::vector<std::string> (*names)()) { AllPickLists().emplace(name, names); }

std::vector<std::string> PickListNamed(std::string_view name) {
    const auto found = AllPickLists().find(name);
    if (found == AllPickLists().end()) throw Error("there is no list of names {}", name);
    return found->second();
}

std::vector<std::pair<const TypeInfo*, std::string>> MarkedFields() {
    std::vector<std::pair<const TypeInfo*, std::string>> fields;
    // Classes are resolved here, not in the `FieldMarks` constructor, which may run during static
    // initialisation. The order follows the addresses of the `type_info` objects, so don't rely on
    // it.
    for (const auto& [key, marks] : AllMarks()) fields.emplace_back(&TypeInfo::For(*key.first), key.second);
    return fields;
}

const InspectorMarks* MarksOf(const TypeInfo& type, std::string_view field) {
    // A scan instead of a lookup, because marks on a base class also hold for the classes derived
    // from it. The returned pointer stays valid: map entries do not move, and none is ever erased.
    for (const auto& [key, marks] : AllMarks()) {
        if (key.second == field && type.IsA(TypeInfo::For(*key.first))) return &marks;
    }
    return nullptr;
}
}  // namespace engine::DevGui
