#pragma once

#include "engine/render/material.hpp"

namespace engine {

/// What a camera puts behind its picture.
enum class Backdrop {
    Sky,
    /// Its `Background`.
    Color,
    /// What earlier cameras drew.
    Keep,
};

/// Draws what lies along its object's forward, on the screen or into a texture.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first live camera whose object has the tag "MainCamera", or none.
    static Ref<Camera> Main();
    /// The live cameras in the order they draw: those with a target first, then by rising depth.
    static std::vector<Ref<Camera>> All();

    /// Where it draws, in pixels of the screen or of its target.
    Rect PixelRect() const;
    /// The same on a surface of this size.
    Rect PixelRect(Vec2 surfaceSize) const;
    float Aspect() const;
    /// From the world to the camera's space, in which it looks along z.
    Mat4 ViewMatrix() const;
    /// It reaches to the far clip, or to `skylineDistance` if that is further.
    Mat4 ProjectionMatrix(float aspect, float skylineDistance = 0) const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points are pixels. The z of both is
    /// metres in front of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 pixel) const;
    Vec2 ViewportToScreen(Vec2 point) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const;
    /// Whether any of the box may be in view.
    bool Sees(const Bounds& bounds) const;

    /// Degrees from the bottom of the picture to its top.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height of an orthographic picture, in metres.
    float OrthographicSize = 5;
    float NearClip = 0.3f;
    float FarClip = 1000;
    float Depth = 0;
    LayerMask Layers = LayerMask::All();
    Backdrop Clear = Backdrop::Sky;
    Color Background = kBlack;
    /// Its share of the screen or target.
    Rect Viewport{0, 0, 1, 1};
    Ref<Texture> Target;
    /// Orthographic cameras show neither, whatever these say.
    bool Shadows = true;
    bool Fog = true;
    /// A full-screen effect: the finished picture is drawn through this material's shader, as its texture.
    Ref<Material> Effect;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
