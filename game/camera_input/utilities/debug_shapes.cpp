/*
 * Draws debug shapes in the world. Spheres come from a fixed pool: a request takes a slot, creates
 * its object on first use and sets a frame counter, which the frame update runs down until it
 * hides the object. Rings are separate objects whose flat meshes are built from two radii, a
 * thickness and a segment count, and can be rebuilt in place.
 */
#include "game/camera_input/utilities/debug_shapes.hpp"

#include "engine/render/mesh_view.hpp"
#include "game/camera_input/utilities/camera_instance.hpp"

using namespace engine;

namespace Game::Character::Utils {
namespace {

constexpr float kLargestRingMetres = 100;
constexpr int kFewestSegments = 3;
constexpr int kMostSegments = 100;

}  // namespace

DESCRIBE(DebugDraw) { STATE(Enabled); }

Ref<DebugDraw> DebugDraw::Instance() { return CameraInstance::ServiceOf<DebugDraw>("DebugDraw"); }

void DebugDraw::OnCreate() { Service<DebugDraw>::Register(this); }

// Timers run on while `Enabled` is false, so hidden frames are lost. With `frames` 1 the timer
// goes 1, 0, -1: the first update leaves the sphere shown, the second hides it.
void DebugDraw::OnFrame() {
    for (DbgObject& slot : dbgObjects) {
        if (!slot.Showing()) continue;
        --slot.timer;
        slot.obj->SetActive(*Enabled && slot.Showing());
    }
}

// A slot that was never used has timer 0 but no object, so it still counts as free.
DebugDraw::DbgObject& DebugDraw::FreeSlot() {
    const auto free = std::ranges::find(dbgObjects, false, &DbgObject::Showing);
    return free != dbgObjects.end() ? *free : *std::ranges::min_element(dbgObjects, {}, &DbgObject::timer);
}

void DebugDraw::Sphere(Vec3 position, float scale, Color color, int frames) {
    DbgObject& slot = FreeSlot();
    if (!slot.obj) {
        slot.obj = Object::Create("Sphere", Host());
        slot.obj->Add<MeshView>()->Mesh = Assets::Load<Mesh>("shapes#Sphere");
    }
    // A reused slot may hold an object that `OnFrame` has switched off.
    slot.obj->SetActive(*Enabled);
    slot.obj->SetPosition(position);
    slot.obj->SetLocalScale(Vec3(scale));
    slot.obj->Find<MeshView>()->OwnMaterial().Color = color;
    slot.timer = frames;
}

REGISTER_TYPE(RingPrimitive);

Ref<Object> RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    const Ref<Object> object = Object::Create("DebugRing");
    const Ref<RingPrimitive> ring = object->Add<RingPrimitive>();
    ring->material.Color = color;
    ring->material.TwoSided = true;
    GenerateGeometry(ring->mesh, radiusA, radiusB, thickness, segments);

    const Ref<MeshView> view = object->Add<MeshView>();
    view->Mesh = ring->mesh;
    view->SetMaterial(ring->material);
    object->Turn({180, 0, 0});
    return object;
}

void RingPrimitive::Generate(Object& ring, float radiusA, float radiusB, float thickness, int segments) {
    GenerateGeometry(ring.Find<RingPrimitive>()->mesh, radiusA, radiusB, thickness, segments);
}

void RingPrimitive::GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments) {
    const Vec2 outer(Clamp(radiusA, 0, kLargestRingMetres), Clamp(radiusB, 0, kLargestRingMetres));
    const Vec2 inner = outer - Clamp(thickness, 0, kLargestRingMetres);
    // The smallest float keeps the divisor above zero when both radii are 0. Radii 2 and 1 give
    // width 4, so the outer edge spans 0 to 1 in u and 0.25 to 0.75 in v.
    const float width = 2 * std::max({outer.x, outer.y, kSmallestFloat});
    const auto count = static_cast<std::uint32_t>(Clamp(segments, kFewestSegments, kMostSegments));

    MeshData data;
    for (std::uint32_t k = 0; k < count; ++k) {
        const float angle = 2 * kPi * static_cast<float>(k) / static_cast<float>(count);
        for (const Vec2& radii : {outer, inner}) {
            const Vec2 point = radii * Vec2(std::sin(angle), std::cos(angle));
            data.positions.emplace_back(point.x, 0, point.y);
            data.normals.push_back(kUp);
            data.uvs.push_back(point / width + 0.5f);
        }
        const std::uint32_t here = 2 * k;
        // Outer vertices have even indices, inner ones odd. The remainder closes the ring: with 3
        // segments, k = 2 joins vertices 4 and 5 to 0 and 1.
        const std::uint32_t next = 2 * ((k + 1) % count);
        data.indices.insert(data.indices.end(), {here, next, here + 1, here + 1, next, next + 1});
    }
    mesh.SetData(std::move(data));
}

}  // namespace Game::Character::Utils
