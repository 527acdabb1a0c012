/*
 * Builds a camera's matrices, converts points between world, viewport and screen, and keeps the
 * list of live cameras. The conversions rest on two helpers: HalfView gives the extent of the
 * picture at a depth, and PixelRect places the viewport on the screen or target.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/os/screen.hpp"
#include "engine/render/frustum.hpp"

namespace engine {

namespace {

/// Keeps a point in the camera's own plane from projecting to infinity.
constexpr float kLeastDepth = 1e-6f;

PerRun<std::vector<Camera*>> liveCameras;

/// Half the width and height of what a camera sees this far in front of it.
Vec2 HalfView(const Camera& camera, float depth) {
    // At a field of view of 90 degrees, half the height equals the depth. A negative depth gives
    // negative extents in perspective.
    const float halfHeight =
        camera.Orthographic ? camera.OrthographicSize : depth * std::tan(Radians(camera.FieldOfView) / 2);
    return {halfHeight * camera.Aspect(), halfHeight};
}

}  // namespace

DESCRIBE(Camera) {
    FIELDS(FieldOfView, Orthographic, OrthographicSize, NearClip, FarClip, Depth, Layers, Clear, Background, Viewport,
           Target, Shadows, Fog, Effect);
    METHODS(Main, WorldToViewport, WorldToScreen);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : *liveCameras) {
        // With several tagged cameras, the one enabled earliest wins.
        if (camera->Host().Tag() == "MainCamera") return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(liveCameras->begin(), liveCameras->end());
    std::stable_sort(cameras.begin(), cameras.end(), [](Ref<Camera> a, Ref<Camera> b) {
        // False sorts before true, so cameras with a target lead. The stable sort leaves equal
        // depths in the order of enabling.
        return std::pair(!a->Target, a->Depth) < std::pair(!b->Target, b->Depth);
    });
    return cameras;
}

Rect Camera::PixelRect() const { return PixelRect(Target ? Target->Size() : Screen::Size()); }

Rect Camera::PixelRect(Vec2 surfaceSize) const {
    const Vec2 corner = glm::round(Viewport.Min() * surfaceSize);
    // Both edges are rounded, not the size, so neighbours meet without a gap: on 101 pixels, two
    // halves get 51 and 50. At least one pixel remains, which keeps Aspect from dividing by zero.
    const Vec2 size = glm::max(glm::round(Viewport.Max() * surfaceSize) - corner, Vec2(1));
    return {corner.x, corner.y, size.x, size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = Inverse(Host().Rotation());
    // The inverse of the object's pose, with a scale of one so that the object's own scale does
    // not affect the view.
    return Compose(inverse * -Host().Position(), inverse, kOne);
}

Mat4 Camera::ProjectionMatrix(float aspect, float skylineDistance) const {
    const float reach = std::max(FarClip, skylineDistance);
    if (!Orthographic) return glm::perspectiveLH_NO(Radians(FieldOfView), aspect, NearClip, reach);
    const float halfWidth = OrthographicSize * aspect;
    // The skyline distance is left out here; it lengthens only the perspective view.
    return glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = Host().DirectionToLocal(world - Host().Position());
    // Depth is kept away from zero but keeps its sign, so ViewportToWorld can lead a point behind
    // the camera back to where it was.
    const Vec2 half = HalfView(*this, Sign(local.z) * std::max(std::abs(local.z), kLeastDepth));
    // With a square 90 degree view, a point 1 to the right at depth 2 lands at x = 0.75.
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 point = WorldToViewport(world);
    return {ViewportToScreen(Vec2(point)), point.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfView(*this, point.z);
    return Host().Position() + Host().DirectionToWorld({across, point.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld({ScreenToViewport(Vec2(point)), point.z}); }

Vec2 Camera::ScreenToViewport(Vec2 pixel) const {
    const Rect pixels = PixelRect();
    return (pixel - pixels.Min()) / pixels.Size();
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.Min() + point * pixels.Size();
}

Ray Camera::ViewportRay(Vec2 point) const {
    // At depth 1 the offset across is the slope of the ray. Orthographic rays are parallel and
    // differ only in where they start.
    const Vec2 slope = Orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfView(*this, 1);
    return {ViewportToWorld({point, NearClip}), Host().DirectionToWorld({slope, 1})};
}

Ray Camera::ScreenRay(Vec2 pixel) const { return ViewportRay(ScreenToViewport(pixel)); }

bool Camera::Sees(const Bounds& bounds) const {
    // Uses the plain far clip, without any skyline distance.
    return Frustum(ProjectionMatrix(Aspect()) * ViewMatrix()).Touches(bounds);
}

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { RemoveFirst(*liveCameras, this); }

}  // namespace engine
