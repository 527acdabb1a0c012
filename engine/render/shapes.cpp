/*
 * Builds simple meshes in code from two building blocks: flat squares, and an outline spun round
 * the vertical axis. `Named` picks the shape and its size, then either adds squares to an empty
 * mesh or has `Spin` turn an outline into one. Both ways end in `AddQuad`, so the corner order it
 * expects decides which way a surface faces.
 */
#include "engine/render/shapes.hpp"

namespace engine::Shapes {

namespace {

constexpr int kSegments = 20;
constexpr float kPlaneSize = 10;

/// A point of an outline that is spun round the vertical: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

/// Its corners are the bottom left, top left, top right and bottom right, seen from the front.
void AddQuad(MeshData& mesh, std::array<std::uint32_t, 4> corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(corners[corner]);
}

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, float size) {
    // Up must not be parallel to the normal, or the cross product would be zero: faces that look
    // up or down take forward instead.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = Cross(normal, up);
    const std::uint32_t first = mesh.positions.size();
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.positions.push_back(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    AddQuad(mesh, {first, first + 1, first + 2, first + 3});
}

/// The outline runs from the bottom to the top.
MeshData Spin(const std::vector<OutlinePoint>& outline, int segments) {
    MeshData mesh;
    const std::uint32_t height = outline.size();
    // Makes one column more than there are segments. The last lies exactly on the first, through
    // the remainder below, but has u = 1 instead of 0, so that the texture does not run backwards
    // across the seam.
    for (int segment = 0; segment <= segments; ++segment) {
        const float angle = 2 * kPi * (segment % segments) / segments;
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        for (std::uint32_t level = 0; level < height; ++level) {
            const auto& [position, normal] = outline[level];
            const std::uint32_t here = mesh.positions.size();
            mesh.positions.push_back(outward * position.x + kUp * position.y);
            mesh.normals.push_back(outward * normal.x + kUp * normal.y);
            mesh.uvs.emplace_back(static_cast<float>(segment) / segments, position.y + 0.5f);
            // Joins this vertex to the level below and the column before. With 6 levels, vertex 7
            // (segment 1, level 1) gives the quad 0, 1, 7, 6.
            if (segment > 0 && level > 0) AddQuad(mesh, {here - height - 1, here - height, here, here - 1});
        }
    }
    return mesh;
}

MeshData Cylinder() {
    const Vec2 down(0, -1);
    const Vec2 out(1, 0);
    const Vec2 up(0, 1);
    const Vec2 lowRim(0.5f, -0.5f);
    const Vec2 highRim(0.5f, 0.5f);
    // Each rim stands twice, with the normal of the cap and that of the side, which keeps the edge
    // sharp. The quads between the two copies have no area.
    return Spin({{down * 0.5f, down}, {lowRim, down}, {lowRim, out}, {highRim, out}, {highRim, up}, {up * 0.5f, up}},
                kSegments);
}

}  // namespace

// Both counts must be at least 1, as they are divisors here and in `Spin`.
MeshData Sphere(int segments, int rings) {
    std::vector<OutlinePoint> outline;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = kPi * ring / rings;
        const Vec2 normal(std::sin(angle), -std::cos(angle));
        outline.push_back({normal * 0.5f, normal});
    }
    return Spin(outline, segments);
}

MeshData Named(std::string_view name) {
    if (name == "Sphere") return Sphere(kSegments, kSegments / 2);
    if (name == "Cylinder") return Cylinder();
    MeshData mesh;
    if (name == "Cube") {
        for (const Vec3& side : {kRight, kLeft, kUp, kDown, kForward, kBack}) AddSquare(mesh, side * 0.5f, side, 1);
    } else if (name == "Quad") {
        AddSquare(mesh, kZero, kBack, 1);
    } else if (name == "Plane") {
        AddSquare(mesh, kZero, kUp, kPlaneSize);
    } else {
        throw Error("there is no shape \"{}\"", name);
    }
    return mesh;
}

}  // namespace engine::Shapes
