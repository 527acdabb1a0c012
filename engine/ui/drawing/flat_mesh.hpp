#pragma once

#include "engine/render/painters.hpp"

namespace engine {

/// Triangles in a plane, with one texture.
struct FlatMesh {
    void Clear();
    void Append(const FlatMesh& other);
    /// Cuts away what lies behind the line through `point`, as seen along `normal`.
    void KeepSide(Vec2 point, Vec2 normal);
    void KeepInside(Rect area);

    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// None stands for the atlas.
    Ref<Texture> texture;
    Ref<Material> material;
};

}  // namespace engine
