/*
 * Queues scene loads and unloads during a frame, carries them out together later, and searches the
 * objects of the running scenes. A request passes through Request into the per-run queue as an
 * IncomingScene, which ApplySceneChanges reads stage by stage before Open moves its objects into a
 * new scene record. Replacing or unloading goes through Close, which needs the first record to
 * stay in the list, because that is where new objects go. The searches share one depth-first walk
 * and differ only in what they test and when they stop.
 */
#include "engine/scene/scenes.hpp"

#include "engine/assets/pack.hpp"
#include "engine/core/clocks.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/object_reader.hpp"
#include "engine/scene/object_source.hpp"
#include "engine/scene/scene_changes.hpp"

namespace engine {
namespace {

std::string PathOf(const std::string& scene) { return "scenes/" + scene; }

/// A scene on its way in, read in stages so that a gradual load can spread them over frames.
class IncomingScene {
public:
    IncomingScene(std::string name, LoadMode mode, bool gradual)
        : name(std::move(name)), mode(mode), gradual(gradual) {}

    bool IsRead() const { return stage_ == kStages; }

    // Must not be called once IsRead() is true: a further step would take the stage past kStages
    // and make IsRead() false again. The stage rises only after its work is done, so a stage that
    // throws does not count as read.
    void ReadNextStage() {
        if (stage_ == 0) source_ = FlattenFile(PathOf(name));
        if (stage_ == 1) tree = Within(PathOf(name), [&] { return reader_.MakeObjects(source_); });
        if (stage_ == 2) Within(PathOf(name), [&] { reader_.ReadComponents(); });
        ++stage_;
        // Progress goes 0.3, 0.6 and then exactly kReady, since the last value is assigned rather
        // than calculated and so cannot miss it by a rounding error.
        status->progress = IsRead() ? SceneLoad::kReady : SceneLoad::kReady * static_cast<float>(stage_) / kStages;
    }

    void ReadAll() {
        while (!IsRead()) ReadNextStage();
    }

    const std::string name;
    const LoadMode mode;
    const bool gradual;
    // Shared with whoever called LoadGradually, so it can still be asked after this object is
    // gone.
    const std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    // A holder whose children become the roots of the scene. Open takes them out one by one, and
    // the holder itself never enters a scene.
    std::unique_ptr<Object> tree;

private:
    static constexpr int kStages = 3;

    int stage_ = 0;
    Json source_;
    ObjectReader reader_;
};

struct SceneChanges {
    // Held by pointer because a load moves between this queue and the waiting list, while its
    // const members rule out assigning one load to another.
    std::vector<std::unique_ptr<IncomingScene>> loads;
    std::vector<std::string> unloads;
    Signal<const std::string&, LoadMode> loaded;
    Signal<const std::string&> unloaded;
};

PerRun<SceneChanges> changes;

std::shared_ptr<SceneLoad> Request(const std::string& name, LoadMode mode, bool gradual) {
    // Checked when the load is asked for, so a wrong name throws at the caller. Damage inside the
    // file shows only once the stages are read.
    if (!Scenes::Exists(name)) throw Error("the pack has no scene \"{}\"", name);
    return changes->loads.emplace_back(std::make_unique<IncomingScene>(name, mode, gradual))->status;
}

// The argument types are deduced from the signal alone; type_identity_t lets the values convert to
// them.
template <class... Args>
void Announce(const Signal<Args...>& signal, std::type_identity_t<Args>... args) {
    for (const auto& listener : signal.Snapshot()) Guarded(nullptr, [&] { listener(args...); });
}

/// The first record stays, stopped, so that new objects always have a scene to go to.
void Close(const std::vector<SceneRecord*>& doomed) {
    Lifecycle& lifecycle = Lifecycle::Get();
    lifecycle.Empty(doomed);
    for (const SceneRecord* scene : doomed) {
        // A scene without a name is emptied but not announced.
        if (!scene->name.empty()) Announce(changes->unloaded, scene->name);
    }
    // Emptied again because the listeners have just run, and objects they made may have landed in
    // a doomed scene, above all when the first one is doomed.
    lifecycle.Empty(doomed);
    // This destroys records, so the pointers in `doomed` must not be used afterwards.
    lifecycle.scenes.remove_if(
        [&](const SceneRecord& scene) { return !scene.runs && &scene != &lifecycle.scenes.front(); });
}

void Open(IncomingScene& incoming) {
    Lifecycle& lifecycle = Lifecycle::Get();
    if (incoming.mode == LoadMode::Replace) {
        std::vector<SceneRecord*> old = lifecycle.RunningScenes();
        // Objects in the kept scene live through a replacement, so it is not among the scenes to
        // close.
        std::erase(old, &lifecycle.kept);
        Close(old);
        // Close left the first record behind. Dropping it here makes the record added below the
        // first one, and so the active scene.
        lifecycle.scenes.clear();
        // Only a replacement restarts the scene's time; an additive load leaves it running.
        clocks.sceneLoadTime = clocks.frameTime;
    }
    SceneRecord& scene = lifecycle.scenes.emplace_back();
    scene.name = incoming.name;
    // Goes over references, not the owning child list, because Detach takes each root out of the
    // holder.
    for (const Ref<Object>& root : incoming.tree->Children())
        Lifecycle::Place(Lifecycle::Detach(*root), nullptr, &scene);
    lifecycle.Refresh(scene);
    incoming.status->progress = 1;
    // Set before the announcement, so a listener that looks at the load finds it finished.
    incoming.status->done = true;
    Announce(changes->loaded, incoming.name, incoming.mode);
}

/// Visits objects in hierarchy order until `visit` returns true.
template <class Visit>
bool Walk(std::span<const std::unique_ptr<Object>> objects, Inactive inactive, const Visit& visit) {
    // Parents come before their children. Skipping an object skips everything below it too. The
    // span points into the live lists, so `visit` must not add or remove objects.
    for (const auto& object : objects) {
        if (inactive == Inactive::Skip ? !object->ActiveInScene() : object->Destroyed()) continue;
        if (visit(*object) || Walk(object->ChildList(), inactive, visit)) return true;
    }
    return false;
}

template <class Visit>
void WalkAll(Inactive inactive, const Visit& visit) {
    for (const SceneRecord* scene : Lifecycle::Get().RunningScenes()) {
        if (Walk(scene->roots, inactive, visit)) return;
    }
}

}  // namespace

void ApplySceneChanges() {
    // The queue is emptied before the work starts, so unloads that hooks or listeners ask for
    // meanwhile wait for the next call.
    for (const std::string& name : std::exchange(changes->unloads, {})) {
        std::list<SceneRecord>& scenes = Lifecycle::Get().scenes;
        // The search starts at the second record, so the active scene cannot be unloaded by name.
        // A name that matches nothing is ignored, and with two scenes of the same name one request
        // closes the earlier.
        const auto added = std::find_if(std::next(scenes.begin()), scenes.end(),
                                        [&](const auto& scene) { return scene.name == name; });
        if (added != scenes.end()) Close({&*added});
    }

    std::vector<std::unique_ptr<IncomingScene>> waiting;
    for (auto& incoming : std::exchange(changes->loads, {})) {
        // A gradual load gets one stage per call and goes back to waiting even after its last. Its
        // three stages take three calls, and it opens on the fourth at the earliest, or later
        // while `hold` is set.
        if (incoming->gradual && !incoming->IsRead()) {
            incoming->ReadNextStage();
            waiting.push_back(std::move(incoming));
        } else if (incoming->status->hold) {
            waiting.push_back(std::move(incoming));
        } else {
            // Everything is read before Open closes anything, so a damaged scene throws while the
            // old ones are still in place.
            incoming->ReadAll();
            // What the old scenes had asked to be added to them has nowhere to go: that includes what a scene opened
            // earlier in this frame asked for as it came.
            if (incoming->mode == LoadMode::Replace) {
                const auto additive = [](const auto& load) { return load->mode == LoadMode::Additive; };
                // Loads that stand after this one in the batch are in neither list, so an additive
                // load asked for after a replacement still opens on top of it.
                std::erase_if(waiting, additive);
                std::erase_if(changes->loads, additive);
            }
            Open(*incoming);
        }
    }
    // Older loads go back in front of those requested during this call, which keeps the order of
    // the requests.
    changes->loads.insert(changes->loads.begin(), std::make_move_iterator(waiting.begin()),
                          std::make_move_iterator(waiting.end()));
}

Wait SceneLoad::Finished(std::shared_ptr<SceneLoad> load) {
    // The condition holds its own share of the load, so the caller may drop theirs while waiting.
    return Until([load = std::move(load)] { return load->done; });
}

bool Scenes::Exists(const std::string& name) { return Pack::Has(PathOf(name) + ".json"); }
void Scenes::Load(const std::string& name, LoadMode mode) { Request(name, mode, false); }
std::shared_ptr<SceneLoad> Scenes::LoadGradually(const std::string& name, LoadMode mode) {
    return Request(name, mode, true);
}
void Scenes::Unload(const std::string& name) { changes->unloads.push_back(name); }
// Mirrors the branches of ApplySceneChanges: the one load that is not due is one that is held and
// has nothing left to read. An unload counts even if no scene has its name.
bool Scenes::ChangeDue() {
    return !changes->unloads.empty() || std::ranges::any_of(changes->loads, [](const auto& incoming) {
        return !incoming->status->hold || (incoming->gradual && !incoming->IsRead());
    });
}
// The reference points into the first record, which a replacement destroys. Copy the name to keep
// it across a scene change.
const std::string& Scenes::Active() { return Lifecycle::Get().scenes.front().name; }
Signal<const std::string&, LoadMode>& Scenes::Loaded() { return changes->loaded; }
Signal<const std::string&>& Scenes::Unloaded() { return changes->unloaded; }
// Runs all the stages on a temporary that never reaches Open, so the mode given here has no
// effect.
void Scenes::Verify(const std::string& name) { IncomingScene(name, LoadMode::Replace, false).ReadAll(); }

bool Scenes::IsLoaded(const std::string& name) {
    const std::list<SceneRecord>& scenes = Lifecycle::Get().scenes;
    // The first record can stay in the list after it was stopped, so its name alone does not prove
    // that the scene is loaded.
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const auto& scene) { return scene.runs && scene.name == name; });
}

Ref<Object> Scenes::Build(const Json& source, Ref<Object> parent) {
    const Json flat = FlattenSource(source);
    ObjectReader reader;
    std::unique_ptr<Object> tree = reader.MakeObjects(flat);
    // Components are read before the tree is placed, so a damaged source throws without leaving
    // anything in the scene.
    reader.ReadComponents();
    Object& root = Lifecycle::Place(std::move(tree), parent.Get(), &Lifecycle::Get().scenes.front());
    Lifecycle::Get().Refresh(root);
    return root;
}

std::vector<Ref<Object>> Scenes::Roots() {
    std::vector<Ref<Object>> roots;
    for (const SceneRecord* scene : Lifecycle::Get().RunningScenes()) {
        for (const auto& root : scene->roots) roots.emplace_back(root.get());
    }
    return roots;
}

Ref<Object> Scenes::FindObject(std::string_view path, Inactive inactive) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const bool whole = path.starts_with('/');
    // The leading slash makes matches start at a whole name: "Panel/Title" finds
    // "/Hud/Panel/Title" but not "/Hud/BigPanel/Title".
    const std::string ending = (whole ? "" : "/") + std::string(path);
    Ref<Object> found;
    WalkAll(inactive, [&](Object& object) {
        // Comparing the name first avoids building the full path of nearly every object.
        if (object.Name() != name) return false;
        const std::string full = '/' + object.Path();
        if (whole ? full == ending : full.ends_with(ending)) found = object;
        return bool(found);
    });
    return found;
}

std::vector<Ref<Object>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    WalkAll(Inactive::Skip, [&](Object& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        // False keeps the walk going, so all matches are gathered, in hierarchy order.
        return false;
    });
    return found;
}

Component* Scenes::Find(const TypeInfo& type, Inactive inactive) {
    Component* found = nullptr;
    WalkAll(inactive, [&](const Object& object) { return (found = object.Find(type)) != nullptr; });
    return found;
}

std::vector<Component*> Scenes::FindAll(const TypeInfo& type, Inactive inactive) {
    std::vector<Component*> found;
    WalkAll(inactive, [&](const Object& object) {
        for (Component* component : object.FindAll(type)) found.push_back(component);
        return false;
    });
    return found;
}

int Scenes::ObjectCount() {
    int count = 0;
    // The count is at least 1 after the increment, so the comparison is false and the walk never
    // stops early. Inactive objects count; destroyed ones and what is below them do not.
    WalkAll(Inactive::Include, [&](const Object&) { return ++count == 0; });
    return count;
}

}  // namespace engine
