/*
 * Builds and changes the object tree, and searches it for objects and components. Changes of place
 * go in steps: Lifecycle's Detach and Place move the owning pointer without running hooks, then
 * Refresh updates the activity flags and runs the hooks that follow. NotifyPlaceChanged tells
 * components that stayed active about a new parent, layer or sibling index. Component searches
 * yield raw pointers, which the templates in the header wrap as typed references.
 */
#include "engine/scene/object.hpp"

#include "engine/assets/asset.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/lifecycle.hpp"

namespace engine {
namespace {

bool Matches(const Component& component, const TypeInfo& type) {
    // The parts of a destroyed object still find each other in their last hooks.
    return component.Class().IsA(type) && (!component.Removed() || component.Host().Destroyed());
}

/// Visits the matching components of a tree until `visit` returns true.
template <class Visit>
bool Search(const Object& object, const TypeInfo& type, Inactive inactive, const Visit& visit) {
    for (const auto& component : object.ComponentList()) {
        if (Matches(*component, type) && visit(component.get())) return true;
    }
    for (const auto& child : object.ChildList()) {
        // Under an inactive start ActiveInScene is false throughout, so there the children's own
        // switches decide, which lets a template be searched. Under an active start, a child that
        // is switched on but destroyed is skipped as well.
        const bool skipped =
            inactive == Inactive::Skip && (!child->Active() || (object.ActiveInScene() && !child->ActiveInScene()));
        if (!skipped && Search(*child, type, inactive, visit)) return true;
    }
    return false;
}

Object* ChildNamed(const Object& parent, std::string_view name) {
    for (const auto& child : parent.ChildList()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

}  // namespace

DESCRIBE(Object) {
    PROPERTIES(Name, Tag, Layer, Active, Position, Rotation, Euler, Forward, LocalPosition, LocalRotation, LocalEuler,
               LocalScale);
    GETTERS(Path, ActiveInScene, Parent, Children, ChildCount, Right, Up, Scale);
    METHODS(SetActive, Destroy, Child, PointToWorld, PointToLocal);
    type.Method(
        "FindChild", +[](Object& self, const std::string& path) { return self.FindChild(path); });
}

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Lifecycle& lifecycle = Lifecycle::Get();
    Object& object = Lifecycle::Place(Lifecycle::NewObject(std::move(name)), parent.Get(), &lifecycle.scenes.front());
    lifecycle.Refresh(object);
    return object;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw Error("there is no layer {}", layer);
    // Setting the same layer again sends no notice. Children have layers of their own, so they are
    // not told.
    if (std::exchange(layer_, layer) != layer) Lifecycle::NotifyPlaceChanged(*this, false);
}

// Lifetime

void Object::SetActive(bool active) {
    // An object that is not placed yet just records the switch; the Refresh after Place applies
    // it.
    if (std::exchange(active_, active) != active && (parent_ || scene_)) Lifecycle::Get().Refresh(*this);
}

bool Object::IsTemplate() const { return Lifecycle::SceneOf(*this) == &Lifecycle::Get().templates; }

std::string Object::SceneName() const {
    const SceneRecord* scene = Lifecycle::SceneOf(*this);
    return scene ? scene->name : "";
}

void Object::KeepAcrossScenes() {
    if (IsTemplate()) return;
    Object& root = *Root();
    // `kept` runs like a loaded scene, so for a tree that was already active Refresh finds nothing
    // to change.
    Lifecycle::Get().Refresh(Lifecycle::Place(Lifecycle::Detach(root), nullptr, &Lifecycle::Get().kept));
}

void Object::Destroy() { Lifecycle::Get().Destroy(*this, false); }
void Object::DestroyAfter(float seconds) { Lifecycle::Get().DestroyAfter(*this, seconds); }
void Object::DestroyNow() { Lifecycle::Get().Destroy(*this, true); }
bool Object::Destroyed() const { return destroyed_ || (parent_ && parent_->Destroyed()); }

// Hierarchy

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.Get() == parent_) return;
    // The checks come before the first change, so a refused move leaves the tree as it was.
    // IsUnder is true for the object itself, which also rules it out as its own parent.
    if (parent && parent->IsUnder(*this)) throw Error("{} cannot go under its own child", Path());
    if (IsTemplate() || (parent && parent->IsTemplate()))
        throw Error("{} cannot move out of or into a template", Path());

    // Pose, activity and scene are read before the move: Place marks the pose stale, and Detach
    // clears the links that lead to the scene.
    const WorldPose before = World();
    const bool wasActive = activeInScene_;
    SceneRecord* scene = Lifecycle::SceneOf(*this);
    Lifecycle::Place(Lifecycle::Detach(*this), parent.Get(), scene);
    if (keep == Keep::World) {
        SetPose(before.position, before.rotation);
        const Vec3 above = parent ? parent->Scale() : kOne;
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. If the parent's
        // scale is zero on an axis, the division is left out and the local scale stays as it was.
        if (above.x != 0 && above.y != 0 && above.z != 0) SetLocalScale(before.scale / above);
    }
    Lifecycle::Get().Refresh(*this);
    // Reaches components that were active and still are: NotifyPlaceChanged returns if the object
    // is now inactive, and for one that has just become active Refresh has run the enable hooks
    // instead.
    if (wasActive) Lifecycle::NotifyPlaceChanged(*this, true);
}

Ref<Object> Object::Root() { return parent_ ? parent_->Root() : Ref<Object>(this); }

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return children_[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

// Takes one name per round: "a/../b" goes down to a, back up, then to b. The `min` covers the last
// name, which no slash follows. An empty path gives the object itself; a missing name, or ".." at
// a root, gives an empty reference.
Ref<Object> Object::FindChild(std::string_view path) const {
    auto* object = const_cast<Object*>(this);
    while (object && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name != ".") object = name == ".." ? object->parent_ : ChildNamed(*object, name);
    }
    return object;
}

// Depth first, so a match below the first child wins over a second child that has the name itself.
Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (const Ref<Object> found = child->FindDescendant(name)) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    const auto& siblings = Lifecycle::SiblingsOf(*this);
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& other) { return other.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Lifecycle::SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Rotating shifts the objects in between by one and keeps their order: moving a to index 2 in
    // [a, b, c, d] gives [b, c, a, d].
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    Lifecycle::NotifyPlaceChanged(*this, false);
}

// Components

AnyRef Object::Identity(const Component* component) { return component; }

// Host and type must be set before the component is woken, as Refresh reads both.
void Object::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    component->host_ = this;
    component->type_ = &type;
    components_.push_back(std::move(component));
}

void Object::Wake(Component& component) { Lifecycle::Get().Refresh(component); }

Ref<Component> Object::Add(const TypeInfo& type) {
    Component& component = Lifecycle::NewComponent(*this, type);
    Wake(component);
    return component;
}

// As `Matches`, but a component that was not removed by itself is taken without walking up to see whether an object
// above was destroyed: these are the lookups of every frame.
Component* Object::Find(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (component->Class().IsA(type) && (!component->removed_ || Destroyed())) return component.get();
    }
    return nullptr;
}

Component* Object::FindInChildren(const TypeInfo& type, Inactive inactive) const {
    Component* found = nullptr;
    Search(*this, type, inactive, [&](Component* component) { return (found = component) != nullptr; });
    return found;
}

Component* Object::FindInParents(const TypeInfo& type, Inactive inactive) const {
    for (const Object* object = this; object; object = object->parent_) {
        // Passes over an ancestor that is switched off but keeps climbing. It asks the ancestor's
        // own switch, not ActiveInScene.
        if (object != this && inactive == Inactive::Skip && !object->active_) continue;
        if (Component* found = object->Find(type)) return found;
    }
    return nullptr;
}

// The result is a copy, so callers such as Send can run code that adds components while they walk
// it.
std::vector<Component*> Object::FindAll(const TypeInfo& type) const {
    std::vector<Component*> found;
    for (const auto& component : components_) {
        if (component->Class().IsA(type) && (!component->removed_ || Destroyed())) found.push_back(component.get());
    }
    return found;
}

std::vector<Component*> Object::FindAllInChildren(const TypeInfo& type, Inactive inactive) const {
    std::vector<Component*> found;
    Search(*this, type, inactive, [&](Component* component) {
        found.push_back(component);
        return false;
    });
    return found;
}

bool Object::Send(std::string_view name, const Json& argument) {
    bool received = false;
    for (Component* component : FindAll(TypeOf<Component>())) {
        const MethodInfo* method = component->Class().FindMethod(name);
        if (!method) continue;
        received = true;
        Guarded(component, [&] {
            std::vector<Value> arguments;
            arguments.reserve(method->parameters.size());
            // Parameters start as values made from their types. The argument is read into the
            // first; the others keep their start value, as does the first when the argument is
            // null.
            for (const ValueType* parameter : method->parameters) arguments.emplace_back(*parameter);
            if (!arguments.empty() && !argument.IsNull()) AssetReader().Read(arguments.front(), argument);
            method->Call(Instance::Of(*component).data, arguments);
        });
    }
    return received;
}

}  // namespace engine
