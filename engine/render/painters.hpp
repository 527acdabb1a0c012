#pragma once

#include "engine/render/camera.hpp"

// For layers that make their triangles anew for each picture. Painters are asked only when a picture is really drawn,
// so a run that draws nothing pays nothing. Triangles are copied at once and show from both sides; materials and
// textures must last until the picture is done.

namespace engine {

/// A corner of a triangle on the screen, in pixels from the bottom left.
struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

/// How triangles on the screen are filled. They are blended by their alpha.
struct ScreenStyle {
    bool operator==(const ScreenStyle&) const = default;

    /// None is plain white.
    const Texture* texture = nullptr;
    /// Nothing is drawn outside this, in pixels.
    std::optional<Rect> scissor;
    /// Gives a shader with its values, a tint, or additive blending.
    const Material* material = nullptr;
};

/// Takes triangles that are drawn over all cameras, in the order given. Neighbours of one style share a draw call.
class ScreenBatches {
public:
    virtual void Add(std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices,
                     const ScreenStyle& style) = 0;

protected:
    ~ScreenBatches() = default;
};

/// Has `paint` called for every picture of the screen. Define one at namespace scope. Higher orders lie on top.
struct ScreenPainter {
    explicit ScreenPainter(void (*paint)(ScreenBatches& batches), int order = 0);
    static void PaintAll(ScreenBatches& batches);
};

/// A corner of a triangle in the world.
struct WorldVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// How triangles in the world are filled. They have no normals, so they are never lit.
struct WorldStyle {
    /// None is white and `Shading::Transparent`.
    const Material* material = nullptr;
    /// Takes the place of the material's texture.
    const Texture* texture = nullptr;
    /// Added to the material's `Order`.
    int order = 0;
};

/// Takes triangles for one camera. Each batch is sorted as a whole among the other blended things, by its middle.
class WorldBatches {
public:
    virtual const Camera& Viewer() const = 0;
    /// Whether the camera shows this layer and may see the box. Ask before making the triangles.
    virtual bool Wants(int layer, const Bounds& bounds) const = 0;
    virtual void Add(std::span<const WorldVertex> vertices, std::span<const std::uint32_t> indices,
                     const WorldStyle& style) = 0;

protected:
    ~WorldBatches() = default;
};

/// Has `paint` called for every picture of every camera. Define one at namespace scope.
struct WorldPainter {
    explicit WorldPainter(void (*paint)(WorldBatches& batches));
    static void PaintAll(WorldBatches& batches);
};

}  // namespace engine
