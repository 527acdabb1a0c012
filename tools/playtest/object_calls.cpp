#include <malloc.h>

#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {
namespace {

Ref<Object> FindAnywhere(const std::string& path) {
    const Ref<Object> active = Scenes::FindObject(path);
    return active ? active : Scenes::FindObject(path, Inactive::Include);
}

Inactive Reach(std::optional<bool> alsoInactive) {
    return alsoInactive.value_or(false) ? Inactive::Include : Inactive::Skip;
}

}  // namespace

const TypeInfo& TypeNamed(const std::string& name) {
    if (const TypeInfo* type = TypeInfo::Named(name)) return *type;
    throw Error("there is no described type \"{}\"", name);
}

Ref<Object> ObjectAt(const std::string& path) {
    if (const Ref<Object> found = FindAnywhere(path)) return found;
    throw Error("there is no object \"{}\"", path);
}

/// Finding and making objects.
struct ObjectCalls : Calls {
    static void Describe(Type<ObjectCalls>& type);

    static Ref<Object> object(const std::string& path) { return FindAnywhere(path); }

    static Ref<Component> find(const std::string& type, std::optional<bool> alsoInactive) {
        return Scenes::Find(TypeNamed(type), Reach(alsoInactive));
    }

    static std::vector<Ref<Component>> findAll(const std::string& type, std::optional<bool> alsoInactive) {
        return Object::Cast<Component>(Scenes::FindAll(TypeNamed(type), Reach(alsoInactive)));
    }

    static Ref<Object> spawn(const std::string& path, std::optional<Vec3> position, std::optional<Vec3> euler) {
        const Ref<Object> original = Assets::Template(path);
        return original->Copy(position.value_or(original->Position()),
                              euler ? FromEuler(*euler) : original->Rotation());
    }

    static Ref<Object> build(const std::string& json) { return Scenes::Build(Json::Parse(json)); }
    static int objectCount() { return Scenes::ObjectCount(); }

    /// What the heap holds. The sanitizers' own allocator is not counted, and they look for leaks themselves.
    static double allocatedMegabytes() {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    }
};

DESCRIBE(ObjectCalls) { METHODS(object, find, findAll, spawn, build, objectCount, allocatedMegabytes); }

}  // namespace Playtest
