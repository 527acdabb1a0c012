/*
 * Draws collider pictures in a developer panel: DrawColliders looks up both kinds of component in
 * the scenes at each call, and the helpers only read their fields.
 */
#include "game/devtools/collider_gizmos.hpp"

#include "engine/dev/dev_gui.hpp"

using namespace engine;

namespace Game::Devtools {

DESCRIBE(ColliderValueGizmo) { FIELDS(mesh, collider, Color); }
DESCRIBE(DrawAllBoxColliders) { FIELDS(m_Color, m_Draw); }

namespace {

void DrawGizmo(const ColliderValueGizmo& gizmo) {
    if (!gizmo.mesh || !gizmo.collider || DevGui::Chosen() != &gizmo.Host()) return;
    const Object& shape = gizmo.collider->Host();
    const auto* box = dynamic_cast<const BoxCollider*>(gizmo.collider.Get());
    // A box of size 2 on an object scaled by 3 is drawn 6 long; for other colliders the mesh keeps
    // its own size.
    const Vec3 scale = box ? box->Size() * shape.Scale() : kOne;
    // The centre comes from the collider's bounds because a collider can sit away from its
    // object's origin.
    const Mat4 place = Compose(gizmo.collider->WorldBounds().Center(), shape.Rotation(), scale);
    DevGui::WireMesh(gizmo.mesh->Data(), place, gizmo.Color);
}

void DrawBoxes(const DrawAllBoxColliders& drawer) {
    if (!drawer.m_Draw) return;
    for (const Ref<BoxCollider>& box : drawer.Host().FindAllInChildren<BoxCollider>()) {
        const Object& shape = box->Host();
        DevGui::Box(shape.PointToWorld(box->Center()), shape.Rotation(), box->Size() * shape.Scale(), drawer.m_Color,
                    true);
    }
}

void DrawColliders() {
    for (const Ref<ColliderValueGizmo>& gizmo : Scenes::FindAll<ColliderValueGizmo>()) DrawGizmo(*gizmo);
    for (const Ref<DrawAllBoxColliders>& drawer : Scenes::FindAll<DrawAllBoxColliders>()) DrawBoxes(*drawer);
}

const DevGui::Panel kColliders("collider gizmos", &DrawColliders);

}  // namespace
}  // namespace Game::Devtools
