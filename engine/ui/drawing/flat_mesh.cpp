/*
 * Joins triangle meshes and cuts them along straight lines, in place. KeepInside makes four cuts
 * in a row, each on the triangles that the last one left. A cut rebuilds the indices but only adds
 * vertices, so those that no triangle uses any more stay until Clear.
 */
#include "engine/ui/drawing/flat_mesh.hpp"

namespace engine {
namespace {

ScreenVertex Between(const ScreenVertex& a, const ScreenVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

}  // namespace

void FlatMesh::Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
}

void FlatMesh::Append(const FlatMesh& other) {
    // Must precede the insertion, while the size is still the offset: after 4 vertices, the other
    // mesh's index 2 becomes 6.
    for (const std::uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void FlatMesh::KeepSide(Vec2 point, Vec2 normal) {
    const auto depth = [&](const ScreenVertex& vertex) { return Dot(vertex.position - point, normal); };
    if (std::ranges::all_of(vertices, [&](const ScreenVertex& vertex) { return depth(vertex) >= 0; })) return;

    const std::vector<std::uint32_t> triangles = std::exchange(indices, {});
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        std::array<std::uint32_t, 4> kept{};
        int count = 0;
        for (int edge = 0; edge < 3; ++edge) {
            const std::uint32_t from = triangles[first + edge];
            const std::uint32_t to = triangles[first + (edge + 1) % 3];
            const float fromDepth = depth(vertices[from]);
            const float toDepth = depth(vertices[to]);
            if (fromDepth >= 0) kept[count++] = from;
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            kept[count++] = vertices.size();
            // Depths of 3 and -1 put the new corner at 3 / (3 + 1), three quarters of the way. The
            // ends lie on different sides here, so the divisor is never zero.
            vertices.push_back(Between(vertices[from], vertices[to], fromDepth / (fromDepth - toDepth)));
        }
        // One cut leaves 0, 3 or 4 corners, which give no, one or two triangles.
        for (int corner = 2; corner < count; ++corner) {
            indices.insert(indices.end(), {kept[0], kept[corner - 1], kept[corner]});
        }
    }
}

void FlatMesh::KeepInside(Rect area) {
    KeepSide(area.Min(), {1, 0});
    KeepSide(area.Min(), {0, 1});
    KeepSide(area.Max(), {-1, 0});
    KeepSide(area.Max(), {0, -1});
}

}  // namespace engine
