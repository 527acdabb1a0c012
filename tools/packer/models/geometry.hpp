#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace packer {

/// A corner of a triangle, in the engine's space, with its colour as it is shown.
struct Vertex {
    engine::Vec3 position;
    engine::Vec3 normal;
    engine::Color color;
    /// (0, 0) is the texture's top left corner.
    engine::Vec2 uv;
    /// Indices into `Model::bones`.
    std::array<std::uint8_t, 4> bones{};
    /// All zero for a vertex that follows no bone.
    engine::Vec4 weights;
};

/// Loose triangles, clockwise seen from the front. Equal vertices are shared only when a model is written.
struct Geometry {
    /// A flat-shaded face, convex or not, whose corners run clockwise seen from the front.
    Geometry& AddPolygon(std::span<const engine::Vec3> corners, engine::Color color = {});
    Geometry& AddPolygon(std::initializer_list<engine::Vec3> corners, engine::Color color = {});
    Geometry& Add(const Geometry& other);

    /// A matrix that mirrors leaves the faces pointing outwards.
    Geometry& Transform(const engine::Mat4& matrix);
    Geometry& Move(engine::Vec3 offset);
    Geometry& Turn(engine::Vec3 eulerDegrees);
    Geometry& Scale(engine::Vec3 factors);
    /// Moves every point, and leaves the faces flat-shaded.
    Geometry& Deform(const std::function<engine::Vec3(engine::Vec3)>& move);
    /// Turns every face inside out.
    Geometry& Flip();

    Geometry& Paint(engine::Color color);
    /// Multiplies the colours by a gradient from the lowest point to the highest.
    Geometry& TintByHeight(engine::Color bottom, engine::Color top = {});
    /// Rounds the shading over the edges where faces meet at less than this angle.
    Geometry& Smooth(float maxDegrees = 50);
    /// Lays a texture over each face from the side that it mostly looks to, repeating every `tile` metres.
    Geometry& MapTexture(engine::Vec3 tile, engine::Vec3 origin = {});

    engine::Bounds Bounds() const;
    int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }

    /// Three for each triangle.
    std::vector<Vertex> vertices;
};

}  // namespace packer
