/*
 * Turns the shape keys of a layer into a function that tells how far a point lies from the shape's
 * edge, negative inside and positive outside. Stars become polygons and arcs become lines, and
 * both end up in DistanceToPath. The functions hold copies of their measures and so outlive the
 * entry they were read from. TilingNoise stands apart and sums layers of value noise that repeat
 * at whole units.
 */
#include "tools/packer/textures/figures.hpp"

using namespace engine;

namespace packer {
namespace {

using Points = std::vector<Vec2>;

// 0 degrees gives (0, -1) and 90 gives (1, 0), so the top lies towards negative y.
Vec2 Clockwise(float degrees) { return {std::sin(Radians(degrees)), -std::cos(Radians(degrees))}; }

float DistanceToPath(const Points& path, Vec2 point) {
    float nearest = kInfinity;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 along = path[i] - path[i - 1];
        // Two equal points in a row would divide zero by zero, for instance when a polygon already
        // repeats its first point.
        const float share = along == Vec2() ? 0 : Dot(point - path[i - 1], along) / LengthSquared(along);
        nearest = std::min(nearest, Distance(point, Lerp(path[i - 1], path[i], share)));
    }
    return nearest;
}

bool Encloses(const Points& loop, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vec2& a = loop[i - 1];
        const Vec2& b = loop[i];
        // Counts the edges crossed to the right of the point; an odd number means inside.
        // Comparing both ends in the same way counts a corner at the point's height consistently
        // and skips level edges, so Fraction never gets an empty span.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, Fraction(a.y, b.y, point.y)))
            inside = !inside;
    }
    return inside;
}

Figure Polygon(Points loop) {
    if (loop.size() < 3) throw Error("a polygon needs at least 3 points");
    // Both helpers walk from point to point, so the closing edge exists only if the first point is
    // repeated.
    loop.push_back(loop.front());
    return [loop](Vec2 point) { return DistanceToPath(loop, point) * (Encloses(loop, point) ? -1 : 1); };
}

Figure Line(Points path, float width) {
    return [path, width](Vec2 point) { return DistanceToPath(path, point) - width / 2; };
}

Figure Ellipse(Vec2 radii) {
    // Exact for a circle. With unequal radii only the sign is: for radii 4 and 2, the point (8, 0)
    // gives 2 instead of 4.
    return [radii](Vec2 point) { return (Length(point / radii) - 1) * std::min(radii.x, radii.y); };
}

Figure RoundedRectangle(Vec2 size, float corner) {
    corner = std::min({corner, size.x / 2, size.y / 2});
    return [size, corner](Vec2 point) {
        // Measured from the inner rectangle on which the corner circles are centred. Size 10 by 6
        // with corner 1 turns (7, 0) into (3, -2), and the result is 3 + 0 - 1 = 2.
        const Vec2 beyond = glm::abs(point) - size / 2.0f + corner;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
    };
}

/// `measures` are the number of tips, their radius and the radius between them.
Figure Star(Vec3 measures) {
    const int corners = 2 * RoundToInt(measures[0]);
    Points loop;
    // Even corners are tips, starting at the top, and odd ones lie between them. A single tip
    // makes 2 corners, which Polygon rejects.
    for (int i = 0; i < corners; ++i) loop.push_back(Clockwise(360.0f * i / corners) * measures[1 + i % 2]);
    return Polygon(loop);
}

/// `measures` are the radius and the angles where it begins and ends, clockwise from the top.
Figure Arc(Vec3 measures, float width) {
    constexpr int kSteps = 48;
    Points path;
    for (int i = 0; i <= kSteps; ++i)
        path.push_back(Clockwise(Lerp(measures[1], measures[2], 1.0f * i / kSteps)) * measures[0]);
    return Line(path, width);
}

// Depends on nothing but its arguments, so neighbouring cells agree on the corners they share.
// Coordinates below 2^20 do not overlap in the seed.
float LatticeValue(int x, int y, int seed) {
    RandomStream stream((static_cast<std::uint64_t>(seed) << 40) ^ (static_cast<std::uint64_t>(y) << 20) ^ x);
    stream.Bits();
    return stream.Unit();
}

float ValueNoise(Vec2 point, glm::ivec2 cells, int seed) {
    const Vec2 at = glm::fract(point) * Vec2(cells);
    const glm::ivec2 cell(at);
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, at - Vec2(cell));
    const auto corner = [&](int dx, int dy) {
        // The last cell borrows the first one's corners, which makes the noise tile: with 4 cells,
        // cell 3 has corner 0 on its right.
        return LatticeValue((cell.x + dx) % cells.x, (cell.y + dy) % cells.y, seed);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

}  // namespace

Figure ReadFigure(Entry& layer) {
    if (layer.Has("circle")) return Ellipse(layer.Get<Vec2>("circle"));
    if (layer.Has("rect")) return RoundedRectangle(layer.Get<Vec2>("rect"), layer.Get("corner", 0.0f));
    if (layer.Has("polygon")) return Polygon(layer.Get<Points>("polygon"));
    if (layer.Has("star")) return Star(layer.Get<Vec3>("star"));
    if (layer.Has("line")) return Line(layer.Get<Points>("line"), layer.Get<float>("width"));
    if (layer.Has("arc")) return Arc(layer.Get<Vec3>("arc"), layer.Get<float>("width"));
    // Without a shape key every point counts as deep inside, so the figure has no edge.
    return [](Vec2) { return -kInfinity; };
}

float TilingNoise(Vec2 point, Vec2 cells, int octaves, int seed) {
    // At least one cell each way, since ValueNoise takes remainders by these counts.
    glm::ivec2 lattice = glm::max(glm::ivec2(cells), 1);
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < std::max(octaves, 1); ++octave, lattice *= 2, weight /= 2) {
        // With 3 octaves, seed 2 uses 6 to 8 and seed 3 uses 9 to 11, so no two seeds share an
        // octave.
        sum += weight * ValueNoise(point, lattice, seed * octaves + octave);
        total += weight;
    }
    return sum / total;
}

}  // namespace packer
