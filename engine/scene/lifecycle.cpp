/*
 * Carries objects and components through activation, repeated hooks and destruction. Refresh first
 * settles the activity flags of whole trees, then runs create, enable and disable hooks in run
 * order. Enabled components wait for StartPending to start them and then sit in per-hook lists
 * that Visit walks. Destruction marks and disables first; Finish runs the destroy hooks, empties
 * references and moves ownership to the graveyard, which Empty and CollectDestroyed clear.
 */
#include "engine/scene/lifecycle.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {
namespace {

PerRun<Lifecycle> lifecycle;

// The sort is stable, so components of equal run order keep the order in which the caller
// collected them, such as parents before children.
void SortByRunOrder(std::vector<Component*>& components) {
    const auto earlier = [](const Component* a, const Component* b) {
        return a->Class().RunOrder() < b->Class().RunOrder();
    };
    if (!std::is_sorted(components.begin(), components.end(), earlier))
        std::stable_sort(components.begin(), components.end(), earlier);
}

template <class T>
std::vector<T*> Living(const std::vector<Ref<T>>& references) {
    std::vector<T*> living;
    for (const Ref<T>& reference : references) {
        if (reference) living.push_back(reference.Get());
    }
    return living;
}

void AppendRoots(const SceneRecord& scene, std::vector<Object*>& roots) {
    for (const auto& root : scene.roots) roots.push_back(root.get());
}

// The item must be in the list. The search runs from the back, and next(found).base() is the
// forward iterator to the same element: for index 1 of 3, found.base() is index 2 and
// next(found).base() is index 1.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found =
        std::find_if(owners.rbegin(), owners.rend(), [&](const auto& owner) { return owner.get() == &item; });
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(std::next(found).base());
    return taken;
}

}  // namespace

Lifecycle& Lifecycle::Get() { return *lifecycle; }

Lifecycle::Lifecycle() { scenes.emplace_back(); }

std::unique_ptr<Object> Lifecycle::NewObject(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Component& Lifecycle::NewComponent(Object& host, const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>())) throw Error("{} is not a component", type.Name());
    auto* component = static_cast<Component*>(type.Upcast(type.Create(), TypeOf<Component>()));
    host.Attach(std::unique_ptr<Component>(component), type);
    return *component;
}

// Without a parent, `scene` must not be null. The activity flags stay as they were until the
// caller runs Refresh.
Object& Lifecycle::Place(std::unique_ptr<Object> object, Object* parent, SceneRecord* scene) {
    object->parent_ = parent;
    object->scene_ = parent ? nullptr : scene;
    object->MarkPoseStale();
    return *(parent ? parent->children_ : scene->roots).emplace_back(std::move(object));
}

std::unique_ptr<Object> Lifecycle::Detach(Object& object) {
    // SiblingsOf reads the parent and scene links, so the object is taken out before they are
    // cleared.
    std::unique_ptr<Object> detached = TakeOut(SiblingsOf(object), object);
    object.parent_ = nullptr;
    object.scene_ = nullptr;
    return detached;
}

std::vector<std::unique_ptr<Object>>& Lifecycle::SiblingsOf(const Object& object) {
    if (!object.parent_ && !object.scene_) throw Error("{} was destroyed", object.name_);
    return object.parent_ ? object.parent_->children_ : object.scene_->roots;
}

SceneRecord* Lifecycle::SceneOf(const Object& object) {
    return object.parent_ ? SceneOf(*object.parent_) : object.scene_;
}

std::vector<SceneRecord*> Lifecycle::RunningScenes() {
    std::vector<SceneRecord*> all{&kept};
    for (SceneRecord& scene : scenes) all.push_back(&scene);
    return all;
}

// Activation

void Lifecycle::MarkActivity(Object& object, bool aboveIsActive, std::vector<Component*>& changed) {
    const bool active = aboveIsActive && object.active_ && !object.destroyed_;
    // What is above reaches the subtree through this one flag, so if it stays the same, nothing
    // below needs a visit. Switching on an object under an inactive parent ends here.
    if (active == object.activeInScene_) return;
    object.activeInScene_ = active;
    for (const auto& component : object.components_) changed.push_back(component.get());
    for (const auto& child : object.children_) MarkActivity(*child, active, changed);
}

void Lifecycle::Refresh(std::span<Object* const> trees) {
    std::vector<Component*> changed;
    for (Object* tree : trees) {
        MarkActivity(*tree, tree->parent_ ? tree->parent_->activeInScene_ : tree->scene_ && tree->scene_->runs,
                     changed);
    }
    SortByRunOrder(changed);
    // Scheduled work of components that went inactive is stopped before the first hook runs.
    for (const Component* component : changed) {
        if (!component->host_->activeInScene_) Scheduler::Get().StopAll(*component);
    }
    // A hook may change activity again while this loop runs. Refresh compares the flags as they
    // are at that moment, so an outdated entry does nothing.
    for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Object& tree) { Refresh(std::array{&tree}); }

void Lifecycle::Refresh(SceneRecord& scene) {
    std::vector<Object*> roots;
    AppendRoots(scene, roots);
    Refresh(roots);
}

void Lifecycle::Refresh(Component& component) {
    // Asked again after OnCreate, because that hook may deactivate the object or remove the
    // component, and then OnEnable must not run.
    const auto present = [&] { return component.host_->activeInScene_ && !component.removed_; };
    if (!component.created_ && present()) {
        // Set before the hook, as `live_` is below, so that a nested Refresh from inside the hook
        // does not run it again.
        component.created_ = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }
    const bool live = present() && component.enabled_;
    if (live == component.live_) return;
    component.live_ = live;
    if (live) {
        // A component that has started goes straight back into the hook lists. A new one switched
        // off and on before StartPending is queued twice, which is sorted out there.
        component.started_ ? Enlist(component) : unstarted_.push_back(component);
        Guarded(&component, [&] { component.OnEnable(); });
    } else {
        for (int hook = 0; hook < std::ssize(hookLists_); ++hook) Unlist(component, hook);
        Guarded(&component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::NotifyPlaceChanged(Object& object, bool withChildren) {
    if (!object.activeInScene_) return;
    const TypeInfo& any = TypeOf<Component>();
    for (Component* component : withChildren ? object.FindAllInChildren(any, Inactive::Skip) : object.FindAll(any)) {
        if (component->live_) Guarded(component, [&] { component->OnPlaceChanged(); });
    }
}

// Repeated hooks

void Lifecycle::Enlist(Component& component) {
    for (int hook = 0; hook < std::ssize(hookLists_); ++hook) {
        // Skips a hook whose list already holds the component, and one whose bit is set in
        // `unusedHooks`. With binary 101 the component is listed for hook 1, Frame, alone.
        if (component.hookSlots_[hook] >= 0 || component.type_->unusedHooks >> hook & 1) continue;
        std::vector<Component*>& list = hookLists_[hook][component.type_->RunOrder()].components;
        component.hookSlots_[hook] = static_cast<int>(list.size());
        list.push_back(&component);
    }
}

// Leaves a null instead of erasing, so that a Visit walking the list by index does not skip a
// neighbour. The slot becomes -1, which makes a second call do nothing.
void Lifecycle::Unlist(Component& component, int hook) {
    const int slot = std::exchange(component.hookSlots_[hook], -1);
    if (slot < 0) return;
    HookList& list = hookLists_[hook][component.type_->RunOrder()];
    list.components[slot] = nullptr;
    list.hasGaps = true;
}

// Slots are renumbered because Unlist writes through them: [A, null, C] becomes [A, C], and the
// slot of C goes from 2 to 1.
void Lifecycle::CloseGaps(HookList& list, int hook) {
    if (!std::exchange(list.hasGaps, false)) return;
    std::erase(list.components, nullptr);
    for (int slot = 0; Component * component : list.components) component->hookSlots_[hook] = slot++;
}

void Lifecycle::StartPending() {
    while (!unstarted_.empty()) {
        std::vector<Component*> batch = Living(std::exchange(unstarted_, {}));
        SortByRunOrder(batch);
        for (Component* component : batch) {
            // One that is no longer live drops out with `started_` still false, and Refresh queues
            // it again when it comes back. The exchange keeps one queued twice from starting
            // twice.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            // Comes before OnStart, so that if the hook disables the component, Unlist finds its
            // slots and takes it out.
            Enlist(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::Visit(Hook which) {
    static constexpr std::array kMethods{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    const int hook = static_cast<int>(which);
    StartPending();
    for (auto& [order, list] : hookLists_[hook]) {
        CloseGaps(list, hook);
        // The count is fixed here, so components listed at this run order during the walk wait for
        // the next visit. An index, unlike an iterator, stays valid when the vector grows.
        for (std::size_t slot = 0, count = list.components.size(); slot < count; ++slot) {
            Component* component = list.components[slot];
            if (!component) continue;
            Guarded(component, [&] { (component->*kMethods[hook])(); });
            if (component->type_->unusedHooks >> hook & 1) Unlist(*component, hook);
        }
    }
}

std::vector<Component*> Lifecycle::ActiveComponents() {
    std::vector<Component*> all;
    for (const SceneRecord* scene : RunningScenes()) {
        for (const auto& root : scene->roots) {
            if (!root->activeInScene_) continue;
            const std::vector<Component*> found = root->FindAllInChildren(TypeOf<Component>(), Inactive::Skip);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    SortByRunOrder(all);
    return all;
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : ActiveComponents()) {
        if (!component->Removed()) Guarded(component, [&] { component->OnAppPause(paused); });
    }
}

void Lifecycle::NotifyQuit() {
    for (Component* component : ActiveComponents()) {
        if (!component->Removed()) Guarded(component, [&] { component->OnAppQuit(); });
    }
}

// Destruction

void Lifecycle::Destroy(Object& object, bool now) {
    if (object.IsTemplate()) throw Error("the template {} cannot be destroyed", object.name_);
    // A second call does not queue the object again, but with `now` it still finishes one that was
    // marked earlier.
    if (!std::exchange(object.destroyed_, true)) {
        doomedObjects_.push_back(object);
        Refresh(object);
    }
    if (now) Finish(std::array{&object});
}

void Lifecycle::DestroyAfter(Object& object, float seconds) {
    delayed_.emplace_back(object, clocks.Now() + seconds - kClockSlackSeconds);
}

void Lifecycle::Remove(Component& component, bool now) {
    if (!std::exchange(component.removed_, true)) {
        doomedComponents_.push_back(component);
        // Needed because Refresh of a single component does not stop its scheduled work, unlike
        // Refresh of trees.
        Scheduler::Get().StopAll(component);
        Refresh(component);
    }
    if (now) Finish(component);
}

void Lifecycle::Empty(std::span<SceneRecord* const> doomed) {
    // Stopping the scenes also keeps whatever the hooks create or move there from coming alive.
    for (SceneRecord* scene : doomed) scene->runs = false;
    // Hooks may add roots to the stopped scenes, so this repeats until a pass finds none. Finish
    // detaches the roots of each pass.
    for (;;) {
        std::vector<Object*> roots;
        for (const SceneRecord* scene : doomed) AppendRoots(*scene, roots);
        if (roots.empty()) break;
        for (Object* root : roots) root->destroyed_ = true;
        Refresh(roots);
        Finish(roots);
    }
    graveyard_.clear();
}

void Lifecycle::RunDestroyHook(Component& component) {
    // Should a hook move the object to safety, this component still must not come back to life.
    component.destroyHookRun_ = true;
    Guarded(&component, [&] { component.OnDestroy(); });
    // The host may have counted as destroyed through an object above it. If the hook moved it out
    // from under that object, the component is removed on its own and the host lives on.
    if (!component.host_->Destroyed()) Remove(component, false);
}

void Lifecycle::DropReferencesOf(Object& object) {
    object.DropReferences();
    for (const auto& component : object.components_) component->DropReferences();
    for (const auto& child : object.children_) DropReferencesOf(*child);
}

void Lifecycle::Finish(std::span<Object* const> trees) {
    // Hooks may move further objects into the trees.
    for (;;) {
        std::vector<Component*> due;
        const auto collect = [&](const auto& self, const Object& object) -> void {
            for (const auto& component : object.components_) {
                if (component->created_ && !component->destroyHookRun_) due.push_back(component.get());
            }
            for (const auto& child : object.children_) self(self, *child);
        };
        for (const Object* tree : trees) collect(collect, *tree);
        SortByRunOrder(due);
        bool ranAny = false;
        for (Component* component : due) {
            if (component->destroyHookRun_ || !component->Removed()) continue;
            RunDestroyHook(*component);
            ranAny = true;
        }
        if (!ranAny) break;
    }
    // Backwards, as TakeOut also searches from the end, which finds roots listed in order quickly.
    // A tree already finished along with an object above it is skipped.
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) {
        if (!AnyRef(*tree)) continue;
        DropReferencesOf(**tree);
        graveyard_.push_back(Detach(**tree));
    }
}

void Lifecycle::Finish(Component& component) {
    if (component.created_ && !component.destroyHookRun_) RunDestroyHook(component);
    if (!AnyRef(&component)) return;
    component.WatchPose(false);
    component.DropReferences();
    graveyard_.push_back(TakeOut(component.host_->components_, component));
}

void Lifecycle::CollectDestroyed() {
    // The old list is taken out first, so that entries not yet due, and those that hooks add
    // meanwhile, go into a fresh one.
    for (const auto& entry : std::exchange(delayed_, {})) {
        if (!entry.first) continue;
        entry.second <= clocks.frameTime ? Destroy(*entry.first, false) : delayed_.push_back(entry);
    }
    // Destroy hooks may doom more, so this goes on until both queues stay empty. Memory is freed
    // after that, since the hooks may still hold raw pointers.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (Component* component : Living(std::exchange(doomedComponents_, {}))) Finish(*component);
        Finish(Living(std::exchange(doomedObjects_, {})));
    }
    graveyard_.clear();
}

}  // namespace engine
