#pragma once

#include <list>
#include <map>

#include "engine/scene/component.hpp"

namespace engine {

/// The owner of root objects: a loaded scene, the objects kept across scenes, or the templates.
struct SceneRecord {
    std::string name;
    /// Nothing is active in a scene that does not run.
    bool runs = true;
    std::vector<std::unique_ptr<Object>> roots;
};

/// The hooks for which components are visited again and again.
enum class Hook { Step, Frame, LateFrame };

/// Owns all objects and takes them through activation, their hooks and destruction.
///
/// Memory is freed only between frames' callbacks, so raw pointers stay valid across any hook.
class Lifecycle {
public:
    static Lifecycle& Get();
    Lifecycle();

    /// An object that belongs nowhere yet, and so is not active.
    static std::unique_ptr<Object> NewObject(std::string name);
    static Component& NewComponent(Object& host, const TypeInfo& type);
    /// Makes `object` the last child of `parent`, or without one the last root of `scene`. Runs no hook.
    static Object& Place(std::unique_ptr<Object> object, Object* parent, SceneRecord* scene);
    static std::unique_ptr<Object> Detach(Object& object);
    static std::vector<std::unique_ptr<Object>>& SiblingsOf(const Object& object);
    static SceneRecord* SceneOf(const Object& object);
    /// A deep copy that belongs nowhere yet.
    static std::unique_ptr<Object> Duplicate(const Object& original);

    /// Brings `ActiveInScene` of these trees up to date, and only then runs the hooks that follow from it.
    void Refresh(std::span<Object* const> trees);
    void Refresh(Object& tree);
    void Refresh(SceneRecord& scene);
    /// Runs the hooks that one component is due.
    void Refresh(Component& component);
    static void NotifyPlaceChanged(Object& object, bool withChildren);

    void StartPending();
    void Visit(Hook hook);
    void NotifyPause(bool paused);
    void NotifyQuit();

    void Destroy(Object& object, bool now);
    void DestroyAfter(Object& object, float seconds);
    void Remove(Component& component, bool now);
    /// Destroys these scenes' objects as one batch.
    void Empty(std::span<SceneRecord* const> doomed);
    /// Finishes what was destroyed during the frame and frees it.
    void CollectDestroyed();

    /// Those kept across scenes first.
    std::vector<SceneRecord*> RunningScenes();

    /// The active scene first.
    std::list<SceneRecord> scenes;
    SceneRecord kept;
    SceneRecord templates{"", false, {}};

private:
    /// The components of one run order that want one hook; leavers leave a gap until the next visit.
    struct HookList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    static void MarkActivity(Object& object, bool aboveIsActive, std::vector<Component*>& changed);
    static void CloseGaps(HookList& list, int hook);
    static void DropReferencesOf(Object& object);
    void Enlist(Component& component);
    void Unlist(Component& component, int hook);
    void RunDestroyHook(Component& component);
    void Finish(std::span<Object* const> trees);
    void Finish(Component& component);
    std::vector<Component*> ActiveComponents();

    std::array<std::map<int, HookList>, 3> hookLists_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::pair<Ref<Object>, double>> delayed_;
    std::vector<std::unique_ptr<Referable>> graveyard_;
};

}  // namespace engine
