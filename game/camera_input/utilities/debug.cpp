/*
 * Wraps calls on objects, their parts and the mouse. The object helpers check for null themselves,
 * whereas GetCentroid takes a reference and needs a real object.
 */
#include "game/camera_input/utilities/debug.hpp"

#include "engine/input/devices.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_view.hpp"

using namespace engine;

namespace Game::Character::Utils {

void Compatibility::SetActive(Ref<Object> object, bool status) {
    if (object) object->SetActive(status);
}

// A null object counts as inactive.
bool Compatibility::IsActive(Ref<Object> object) { return object && object->Active(); }

void Compatibility::SetActiveRecursively(Ref<Object> object, bool status) {
    if (!object) return;
    // Each child's whole branch is switched before the object itself.
    for (const Ref<Object> child : object->Children()) SetActiveRecursively(child, status);
    object->SetActive(status);
}

void Compatibility::SetVisible(Ref<Object> object, bool status, bool includeInactive) {
    if (!object) return;
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    // Only the drawers are switched; the objects stay active and their colliders are untouched.
    for (const auto mesh : object->FindAllInChildren<MeshDrawer>(inactive)) mesh->SetEnabled(status);
}

void Compatibility::EnableCollider(Ref<Object> object, bool status) {
    if (!object) return;
    for (const auto collider : object->FindAllInChildren<Collider>()) collider->SetEnabled(status);
}

void Compatibility::Destroy(Ref<Object> object) {
    if (object) object->Destroy();
}

void Compatibility::SetCursorVisible(bool status) { Mouse::SetVisible(status); }
void Compatibility::LockCursor(bool status) { Mouse::SetCaptured(status); }
bool Compatibility::IsCursorLocked() { return Mouse::Captured(); }

void Debug::Assert(bool condition, std::string_view message) {
    // Only logs; execution goes on after a failed condition.
    if (!condition) engine::Log::Error("Assert! {}", message);
}

Vec3 Debug::GetCentroid(const Object& object) {
    if (const auto meshes = object.FindAllInChildren<MeshView>(); !meshes.empty()) {
        Vec3 sum;
        // Each mesh counts the same whatever its size: centres at x = 0 and x = 4 give 2.
        for (const auto mesh : meshes) sum += mesh->WorldBounds().Center();
        return sum / static_cast<float>(meshes.size());
    }
    // Reached only when no plain mesh was found, so the division above never meets a count of
    // zero.
    const auto skin = object.FindInChildren<SkinnedMeshView>();
    return skin ? skin->WorldBounds().Center() : object.Position();
}

}  // namespace Game::Character::Utils
