#include "engine/render/camera.hpp"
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
    /// How many variants of the shader the device had to compile on first sight of something, not ahead of time.
    static int programsMadeOnSight() { return Renderer::ProgramsMadeOnSight(); }
};

DESCRIBE(ViewCalls) { METHODS(screenPointOf, programsMadeOnSight); }

}  // namespace Playtest
