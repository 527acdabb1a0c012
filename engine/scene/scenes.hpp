#pragma once

#include "engine/scene/component.hpp"

namespace engine {

enum class LoadMode { Replace, Additive };

/// A load that is spread over frames.
struct SceneLoad {
    /// For `co_await`.
    static Wait Finished(std::shared_ptr<SceneLoad> load);

    /// Rises to `kReady` while the scene is read, and is 1 once its objects exist.
    float progress = 0;
    bool done = false;
    /// While set, the load waits at `kReady`.
    bool hold = false;

    static constexpr float kReady = 0.9f;
};

/// The scene "Name" is the pack's "scenes/Name.json". Loads and unloads take effect at the end of a frame.
namespace Scenes {

bool Exists(const std::string& name);
/// Throws for a scene that the pack lacks.
void Load(const std::string& name, LoadMode mode = LoadMode::Replace);
std::shared_ptr<SceneLoad> LoadGradually(const std::string& name, LoadMode mode = LoadMode::Replace);
/// Removes a scene that was added.
void Unload(const std::string& name);
/// Whether a load or unload does its work at the end of this frame.
bool ChangeDue();

/// The scene that was loaded last with `LoadMode::Replace`, where new objects go.
const std::string& Active();
bool IsLoaded(const std::string& name);
/// After a scene's objects were created and before their start hooks.
Signal<const std::string&, LoadMode>& Loaded();
/// After a scene's objects were destroyed.
Signal<const std::string&>& Unloaded();

/// Makes one object tree at once from the same JSON as a template's, in the active scene or under `parent`.
Ref<Object> Build(const Json& source, Ref<Object> parent = {});
/// Reads a scene without running it, and throws what loading it would.
void Verify(const std::string& name);

std::vector<Ref<Object>> Roots();
/// The first object whose path ends with `path` (or is `path`, if that begins with "/").
Ref<Object> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
/// The active objects with this tag.
std::vector<Ref<Object>> FindTagged(std::string_view tag);

Component* Find(const TypeInfo& type, Inactive inactive = Inactive::Skip);
std::vector<Component*> FindAll(const TypeInfo& type, Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    return Object::Cast<T>(Find(TypeOf<T>(), inactive));
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    return Object::Cast<T>(FindAll(TypeOf<T>(), inactive));
}

/// All objects that exist, templates aside.
int ObjectCount();

}  // namespace Scenes
}  // namespace engine
