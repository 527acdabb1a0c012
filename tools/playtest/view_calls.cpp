#include "engine/render/camera.hpp"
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
};

DESCRIBE(ViewCalls) { METHODS(screenPointOf); }

}  // namespace Playtest
