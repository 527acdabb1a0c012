#include "engine/physics/queries.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/renderer.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {

/// Where the main camera shows the world.
struct ViewCalls : Calls {
    static void Describe(Type<ViewCalls>& type);

    /// Pixels from the bottom left; none for a point behind the camera, or without one.
    static std::optional<Vec2> screenPointOf(Vec3 position) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return std::nullopt;
        const Vec3 point = camera->WorldToScreen(position);
        if (point.z <= 0) return std::nullopt;
        return Vec2(point.x, point.y);
    }
    /// The rectangle round what the main camera shows of the object's meshes and its children's, from the corners of
    /// their bounds; none while a corner is behind the camera, or without a mesh or a camera.
    static std::optional<Rect> screenAreaOf(Ref<Object> object) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || !object) return std::nullopt;
        Bounds bounds;
        for (const auto& mesh : object->FindAllInChildren<MeshDrawer>()) bounds.Include(mesh->WorldBounds());
        if (bounds.Empty()) return std::nullopt;
        Vec2 low(kInfinity), high(-kInfinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point = camera->WorldToScreen(Vec3(corner & 1 ? bounds.max.x : bounds.min.x,
                                                          corner & 2 ? bounds.max.y : bounds.min.y,
                                                          corner & 4 ? bounds.max.z : bounds.min.z));
            if (point.z <= 0) return std::nullopt;
            low = glm::min(low, Vec2(point)), high = glm::max(high, Vec2(point));
        }
        return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// The first solid collider on the line between two points, as a look from one to the other meets it; none when
    /// the line is clear. Triggers are not seen.
    static std::optional<Hit> firstHitOnLine(Vec3 from, Vec3 to) {
        return Physics::CastLine(from, to, Physics::kUsualLayers, Triggers::Skip);
    }
    /// How many variants of the shader the device had to compile on first sight of something, not ahead of time.
    static int programsMadeOnSight() { return Renderer::ProgramsMadeOnSight(); }
};

DESCRIBE(ViewCalls) { METHODS(screenPointOf, screenAreaOf, firstHitOnLine, programsMadeOnSight); }

}  // namespace Playtest
