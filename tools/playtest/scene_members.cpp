/*
 * Describes the members that scripts can use on any object or component, all of them working
 * through the `object` reference. Proxy access fills in a new SceneMembers each time, so nothing
 * stored in one would last until the next access. `exists`, `host` and reading `active` allow for
 * an empty reference, while the others go straight through it.
 */
#include "tools/playtest/scene_members.hpp"

#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {

DESCRIBE(SceneMembers) {
    using Self = SceneMembers;
    // A property given one function is read-only to scripts, and a second function is its setter.
    // The plus sign turns each lambda into a plain function pointer.
    type.Property(
            "exists", +[](Self& self) { return bool(self.object); })
        .Property(
            "host", +[](Self& self) { return self.object; })
        .Property(
            "name", +[](Self& self) { return self.object->Name(); })
        .Property(
            "fullPath", +[](Self& self) { return self.object->Path(); })
        .Property(
            "parentObject", +[](Self& self) { return self.object->Parent(); })
        .Property(
            "childObjects", +[](Self& self) { return self.object->Children(); })
        .Property(
            "active", +[](Self& self) { return self.object && self.object->ActiveInScene(); },
            +[](Self& self, bool active) { self.object->SetActive(active); })
        .Property(
            "position", +[](Self& self) { return self.object->Position(); },
            +[](Self& self, Vec3 position) { self.object->SetPosition(position); })
        .Property(
            "forward", +[](Self& self) { return self.object->Forward(); },
            +[](Self& self, Vec3 direction) { self.object->SetForward(direction); })
        .Property(
            "euler", +[](Self& self) { return self.object->Euler(); },
            +[](Self& self, Vec3 degrees) { self.object->SetEuler(degrees); });

    // An unknown type name throws in TypeNamed, whereas a known type that the object lacks comes
    // back as nil.
    type.Method(
            "child", +[](Self& self, const std::string& path) { return self.object->FindChild(path); })
        .Method(
            "destroy", +[](Self& self) { self.object->Destroy(); })
        .Method(
            "get",
            +[](Self& self, const std::string& name) { return Ref<Component>(self.object->Find(TypeNamed(name))); })
        .Method(
            "getInChildren", +[](Self& self, const std::string& name) {
                // Inactive children are included here, unlike in the global `find`, which skips
                // inactive ones unless asked.
                return Ref<Component>(self.object->FindInChildren(TypeNamed(name), Inactive::Include));
            });
}

}  // namespace Playtest
