/*
 * Gathers textured quads as vertices and indices in one reused scratch list and hands them to
 * `WorldBatches`. A caller takes the list from `Begin`, adds quads and submits them before `Begin`
 * is called again, which would drop them. `PaintCard` runs that sequence for a single rectangle,
 * once the batches have said that they want it.
 */
#include "engine/effects/quads.hpp"

namespace engine {

Quads& Quads::Begin() {
    static Quads scratch;
    scratch.vertices_.clear();
    scratch.indices_.clear();
    return scratch;
}

void Quads::Add(const std::array<WorldVertex, 4>& corners) {
    // Indices count from the vertices already here: a second quad starts at 4 and becomes 4, 5, 6
    // and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void Quads::Add(Vec3 middle, Vec3 right, Vec3 up, Rect uv, Pixel color) {
    const Vec2 low = uv.Min();
    const Vec2 high = uv.Max();
    Add({{{middle - right - up, low, color},
          {middle - right + up, {low.x, high.y}, color},
          {middle + right + up, high, color},
          {middle + right - up, {high.x, low.y}, color}}});
}

void Quads::Submit(WorldBatches& batches, const WorldDrawer& drawer, const Texture* texture) const {
    if (vertices_.empty()) return;
    batches.Add(vertices_, indices_, {.material = drawer.Material.Get(), .texture = texture, .order = drawer.Order});
}

void PaintCard(WorldBatches& batches, const WorldDrawer& drawer, const Texture* texture, Rect area, bool faceCamera) {
    const Object& host = drawer.Host();
    const Quat rotation = (faceCamera ? batches.Viewer().Host() : host).Rotation();
    const auto toWorld = [&](Vec2 local) { return rotation * (Vec3(local, 0) * host.Scale()); };
    const Vec3 middle = host.Position() + toWorld(area.Center());
    const Vec3 right = toWorld({area.width / 2, 0});
    const Vec3 up = toWorld({0, area.height / 2});
    // However the card is turned, it reaches at most |right| + |up| from its middle on each axis;
    // twice that is the full size of its box.
    if (!batches.Wants(host.Layer(), Bounds::Around(middle, 2.0f * (glm::abs(right) + glm::abs(up))))) return;

    Quads& quads = Quads::Begin();
    quads.Add(middle, right, up, {0, 0, 1, 1}, drawer.Color);
    quads.Submit(batches, drawer, texture);
}

}  // namespace engine
