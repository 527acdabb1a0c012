/*
 * Provides the script globals that find, create and count objects and measure memory, along with
 * the lookups TypeNamed and ObjectAt that other calls use. The two lookups throw for an unknown
 * name, while `object` returns an empty reference, which a script sees as nil.
 */
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature and GCC through __SANITIZE_ADDRESS__. The
// tests are nested because a compiler without __has_feature cannot parse its use in the same
// condition.
#define PLAYTEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PLAYTEST_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
#endif

#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {
namespace {

Ref<Object> FindAnywhere(const std::string& path) {
    const Ref<Object> active = Scenes::FindObject(path);
    // The wider search runs only if the first finds nothing, so an inactive object cannot hide an
    // active one at the same path.
    return active ? active : Scenes::FindObject(path, Inactive::Include);
}

Inactive Reach(std::optional<bool> alsoInactive) {
    // An argument left out by the script counts as false.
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
        // Position and rotation fall back separately, so spawn(path, nil, euler) turns the copy
        // but leaves it where the template stands.
        return original->Copy(position.value_or(original->Position()),
                              euler ? FromEuler(*euler) : original->Rotation());
    }

    static Ref<Object> build(const std::string& json) { return Scenes::Build(Json::Parse(json)); }
    static int objectCount() { return Scenes::ObjectCount(); }

    /// What the heap holds; under the address sanitizer, what its own allocator has handed out and not taken back.
    static double allocatedMegabytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(PLAYTEST_ADDRESS_SANITIZER)
        return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks are mapped on their own and missing from uordblks, so hblkhd is added. A
        // total of 3145728 bytes gives 3.0.
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
    }
};

// DefineCalls registers described methods, so a function missing from this list is not available
// to scripts.
DESCRIBE(ObjectCalls) { METHODS(object, find, findAll, spawn, build, objectCount, allocatedMegabytes); }

}  // namespace Playtest
