#pragma once

#include "engine/engine.hpp"

namespace engine {

class Texture;

/// A corner of an interface triangle.
struct FlatVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Triangles in a plane, with one texture.
struct FlatMesh {
    void Clear();
    void Append(const FlatMesh& other);
    /// Cuts away what lies behind the line through `point`, as seen along `normal`.
    void KeepSide(Vec2 point, Vec2 normal);
    void KeepInside(Rect area);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// None stands for the atlas.
    Ref<Texture> texture;
};

}  // namespace engine
