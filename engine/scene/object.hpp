#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Component;
struct SceneRecord;

/// Which pose an object keeps when it gets another parent.
enum class Keep { World, Local };
/// Whether a search also enters inactive objects.
enum class Inactive { Skip, Include };

/// A named thing in a scene or template, with a pose, components and children.
class Object final : public Referable {
public:
    static void Describe(Type<Object>& type);

    /// A new active object, in the active scene unless it has a parent.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    Object(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Lifetime

    /// Its own switch.
    bool Active() const { return active_; }
    void SetActive(bool active);
    /// Whether it and all above it are switched on, in a scene, and not destroyed.
    bool ActiveInScene() const { return activeInScene_; }
    bool IsTemplate() const;
    /// The name of its scene; empty for templates and for objects kept across scenes.
    std::string SceneName() const;
    /// Keeps this object's root, and so all below it, when scenes change.
    void KeepAcrossScenes();

    /// A copy named "Name(Clone)" whose inner references point into the copy. Under a parent it keeps its local pose.
    Ref<Object> Copy(Ref<Object> parent = {}) const;
    /// A copy that has this world pose before any of its hooks runs.
    Ref<Object> Copy(Vec3 position, Quat rotation, Ref<Object> parent = {}) const;

    /// Disables now; destroys and frees at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Also runs the destroy hooks, leaves the hierarchy and empties all references now.
    void DestroyNow();
    /// Whether it, or an object above it, waits to be freed.
    bool Destroyed() const;

    // Hierarchy

    Ref<Object> Parent() const { return parent_; }
    /// No parent makes it a root of the scene that it is in.
    void SetParent(Ref<Object> parent, Keep keep = Keep::World);
    Ref<Object> Root();
    /// Also true for the object itself.
    bool IsUnder(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index out of range.
    Ref<Object> Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Object>> Children() const;
    /// Follows names, "." and ".." joined by "/". Finds inactive children too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of this name below this one, active or not.
    Ref<Object> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    /// The live lists, for walks that change nothing.
    std::span<const std::unique_ptr<Object>> ChildList() const { return children_; }
    std::span<const std::unique_ptr<Component>> ComponentList() const { return components_; }

    // Components. Searches match bases and interfaces, find disabled components, begin with this object itself even
    // when it is inactive, and go depth first.

    /// On an active object the creation and enable hooks run before this returns, after `setUp` if there is one.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& setUp = {}) {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component), TypeOf<T>());
        if (setUp) setUp(*added);
        Wake(*added);
        return added;
    }
    Ref<Component> Add(const TypeInfo& type);

    template <class T>
    Ref<T> Find() const {
        return Cast<T>(Find(TypeOf<T>()));
    }
    template <class T>
    Ref<T> FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindInChildren(TypeOf<T>(), inactive));
    }
    template <class T>
    Ref<T> FindInParents(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindInParents(TypeOf<T>(), inactive));
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return Cast<T>(FindAll(TypeOf<T>()));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindAllInChildren(TypeOf<T>(), inactive));
    }

    Component* Find(const TypeInfo& type) const;
    Component* FindInChildren(const TypeInfo& type, Inactive inactive) const;
    Component* FindInParents(const TypeInfo& type, Inactive inactive) const;
    std::vector<Component*> FindAll(const TypeInfo& type) const;
    std::vector<Component*> FindAllInChildren(const TypeInfo& type, Inactive inactive) const;

    /// Calls the described method of this name on each component that has it, and tells whether any had.
    bool Send(std::string_view method, const Json& argument = {});

    /// Search results as references to the class that was searched for.
    template <class T, class Found>
    static Ref<T> Cast(Found* found) {
        Ref<T> typed;
        static_cast<AnyRef&>(typed) = Identity(found);
        return typed;
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& found) {
        std::vector<Ref<T>> typed;
        typed.reserve(found.size());
        for (Component* component : found) typed.push_back(Cast<T>(component));
        return typed;
    }

    // Pose

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from the root down, axis by axis.
    Vec3 Scale() const { return World().scale; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction);
    /// Turns its forward to a world point; its own position changes nothing.
    void Face(Vec3 point, Vec3 up = kUp);
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about its own axes.
    void Turn(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * FromEuler(eulerDegrees)); }
    /// Swings round a world point and axis.
    void Orbit(Vec3 center, Vec3 axis, float degrees);

    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    /// Directions ignore scale.
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }
    Mat4 Matrix() const;
    /// Differs whenever the world pose may have changed since it was last read.
    std::uint32_t PoseVersion() const { return World().version; }

private:
    friend class Component;
    friend class Lifecycle;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kOne;
        std::uint32_t version = 0;
    };

    explicit Object(std::string name);

    static AnyRef Identity(const Component* component);
    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Wake(Component& component);
    const WorldPose& World() const {
        if (poseStale_) RefreshPose();
        return world_;
    }
    void RefreshPose() const;
    void MarkPoseStale();

    Object* parent_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = kOne;
    mutable WorldPose world_;
    mutable bool poseStale_ = true;
    bool active_ = true;
    bool activeInScene_ = false;
    bool destroyed_ = false;
    int layer_ = 0;
    int poseWatchers_ = 0;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// Set on roots only.
    SceneRecord* scene_ = nullptr;
    std::string name_;
    std::string tag_;
};

}  // namespace engine
