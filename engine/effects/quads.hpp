#pragma once

#include "engine/effects/world_drawer.hpp"
#include "engine/render/painters.hpp"

namespace engine {

/// The triangles of one batch, as they are gathered.
class Quads {
public:
    /// The one scratch list, emptied.
    static Quads& Begin();

    /// The corners go round the quad.
    void Add(const std::array<WorldVertex, 4>& corners);
    /// `right` and `up` reach from the middle to the edges.
    void Add(Vec3 middle, Vec3 right, Vec3 up, Rect uv, Pixel color);
    void Submit(WorldBatches& batches, const WorldDrawer& drawer, const Texture* texture) const;

private:
    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// Draws a texture over `area` of the drawer's x-y plane, or of a plane there that faces the camera.
void PaintCard(WorldBatches& batches, const WorldDrawer& drawer, const Texture* texture, Rect area, bool faceCamera);

}  // namespace engine
