/*
 * Builds and reshapes lists of loose triangles, each made of three consecutive vertices.
 * AddPolygon cuts a face into triangles under one shared normal; the other editing methods work on
 * `vertices` and return the same object, so that calls chain. Deform and Flip step through the
 * list by threes, so its length must stay a multiple of three. The order of calls matters: Deform
 * makes normals flat again and so undoes an earlier Smooth, while MapTexture picks a side by each
 * vertex's normal, on which a triangle's corners agree as long as the shading is flat.
 */
#include "tools/packer/models/geometry.hpp"

#include <numeric>

using namespace engine;

namespace packer {
namespace {

constexpr float kSamePointMetres = 1e-4f;

using Triangle = std::array<std::size_t, 3>;

// Compares each corner with the next, going round from the last to the first, so the last of a run
// of close corners stays. If all of them coincide, the result is empty.
std::vector<Vec3> WithoutRepeats(std::span<const Vec3> corners) {
    std::vector<Vec3> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (Distance(corners[i], corners[(i + 1) % corners.size()]) > kSamePointMetres) kept.push_back(corners[i]);
    }
    return kept;
}

/// Zero for a polygon without area. Faces can be far smaller than what `Normalized` counts as vanishing.
Vec3 PolygonNormal(const std::vector<Vec3>& corners) {
    // Sums the doubled areas of a fan from corner 0. Where the outline is concave a term points
    // backwards and cancels the excess. Fewer than three corners leave the sum at zero.
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float length = Length(sum);
    return length > kSamePointMetres * kSamePointMetres ? sum / length : kZero;
}

/// Cuts off ears, the one with the shortest cut first, so that mirrored faces fold alike.
std::vector<Triangle> Triangulate(const std::vector<Vec3>& corners, Vec3 normal) {
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<std::size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](std::size_t i) {
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isClear = [&](const Triangle& ear) {
        return turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(left, [&](std::size_t other) {
                   return std::ranges::count(ear, other) == 0 && turn(ear[0], ear[1], other) >= 0 &&
                          turn(ear[1], ear[2], other) >= 0 && turn(ear[2], ear[0], other) >= 0;
               });
    };

    std::vector<Triangle> triangles;
    while (left.size() >= 3) {
        // If no ear is clear, `best` stays 0 and that corner is cut anyway, so each round removes
        // one corner and the loop ends: n corners give n - 2 triangles. In a square all cuts tie
        // and the first wins, {3, 0, 1}.
        std::size_t best = 0;
        float shortest = kInfinity;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Triangle ear = earAt(i);
            const float cut = Distance(corners[ear[0]], corners[ear[2]]);
            if (cut < shortest && isClear(ear)) best = i, shortest = cut;
        }
        triangles.push_back(earAt(best));
        left.erase(left.begin() + best);
    }
    return triangles;
}

std::array<int, 3> PointKey(Vec3 point) {
    const Vec3 cell = point / kSamePointMetres;
    return {RoundToInt(cell.x), RoundToInt(cell.y), RoundToInt(cell.z)};
}

}  // namespace

Geometry& Geometry::AddPolygon(std::span<const Vec3> corners, Color color) {
    const std::vector<Vec3> distinct = WithoutRepeats(corners);
    const Vec3 normal = PolygonNormal(distinct);
    if (normal == kZero) return *this;
    for (const Triangle& triangle : Triangulate(distinct, normal)) {
        for (const std::size_t corner : triangle) vertices.push_back({distinct[corner], normal, color});
    }
    return *this;
}

Geometry& Geometry::AddPolygon(std::initializer_list<Vec3> corners, Color color) {
    return AddPolygon(std::span(corners.begin(), corners.size()), color);
}

Geometry& Geometry::Add(const Geometry& other) {
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

Geometry& Geometry::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // The inverse transpose keeps normals perpendicular under uneven scaling. A mirror negates
    // them here because Flip will negate them again: with x scaled by -1, (1, 0, 0) becomes (1, 0,
    // 0) here and (-1, 0, 0) after Flip.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear)) * (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
    return mirrors ? Flip() : *this;
}

Geometry& Geometry::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Geometry& Geometry::Turn(Vec3 eulerDegrees) { return Transform(Compose(kZero, FromEuler(eulerDegrees), kOne)); }

Geometry& Geometry::Scale(Vec3 factors) { return Transform(Compose(kZero, kNoRotation, factors)); }

// `move` runs once for each triangle corner, so it must give equal results for equal points, or
// neighbouring triangles come apart. Normals follow from the moved corners' order, and triangles
// that collapse are dropped.
Geometry& Geometry::Deform(const std::function<Vec3(Vec3)>& move) {
    std::vector<Vertex> kept;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        const std::span triangle = std::span(vertices).subspan(first, 3);
        for (Vertex& vertex : triangle) vertex.position = move(vertex.position);
        const Vec3 normal = PolygonNormal({triangle[0].position, triangle[1].position, triangle[2].position});
        for (Vertex& vertex : triangle) vertex.normal = normal;
        if (normal != kZero) kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    vertices = std::move(kept);
    return *this;
}

Geometry& Geometry::Flip() {
    for (std::size_t first = 0; first < vertices.size(); first += 3)
        std::swap(vertices[first + 1], vertices[first + 2]);
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    return *this;
}

Geometry& Geometry::Paint(Color color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Geometry& Geometry::TintByHeight(Color bottom, Color top) {
    const engine::Bounds bounds = Bounds();
    // A level shape has no height to divide by, so it takes `top` throughout.
    const bool level = bounds.Size().y < kSamePointMetres;
    for (Vertex& vertex : vertices) {
        const float height = level ? 1 : Fraction(bounds.min.y, bounds.max.y, vertex.position.y);
        vertex.color = vertex.color * Lerp(bottom, top, height);
    }
    return *this;
}

Geometry& Geometry::Smooth(float maxDegrees) {
    std::map<std::array<int, 3>, std::vector<Vec3>> facesAt;
    for (const Vertex& vertex : vertices) {
        std::vector<Vec3>& normals = facesAt[PointKey(vertex.position)];
        // Equal normals count once, so a flat face cut into several triangles weighs no more than
        // one made of a single triangle.
        if (std::ranges::count(normals, vertex.normal) == 0) normals.push_back(vertex.normal);
    }
    // At 50 degrees the least cosine is about 0.64: faces 45 degrees apart (0.71) blend, those at
    // a right angle (0) keep their edge.
    const float leastCosine = std::cos(Radians(maxDegrees));
    for (Vertex& vertex : vertices) {
        Vec3 sum;
        for (const Vec3& normal : facesAt[PointKey(vertex.position)]) {
            if (Dot(normal, vertex.normal) >= leastCosine) sum += normal;
        }
        if (Normalized(sum) != kZero) vertex.normal = Normalized(sum);
    }
    return *this;
}

Geometry& Geometry::MapTexture(Vec3 tile, Vec3 origin) {
    for (Vertex& vertex : vertices) {
        const Vec3 at = (vertex.position - origin) / tile;
        const Vec3 normal = vertex.normal;
        const Vec3 lean = glm::abs(normal);
        // The signs reverse u on opposite sides, so that the picture is not mirrored on one of
        // them.
        const Vec2 fromCenter = lean.y > std::max(lean.x, lean.z) ? Vec2(at.x, at.z)
                                : lean.x > lean.z                 ? Vec2(at.z * Sign(normal.x), at.y)
                                                                  : Vec2(-at.x * Sign(normal.z), at.y);
        vertex.uv = {0.5f + fromCenter.x, 0.5f - fromCenter.y};
    }
    return *this;
}

Bounds Geometry::Bounds() const {
    engine::Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace packer
