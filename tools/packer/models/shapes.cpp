/*
 * Builds solids by stretching a skin over a row of cross-sections. Flat outlines become rings at a
 * height or depth, and every shape ends up in Loft, directly or through Prism, Extrusion or Lathe.
 * Loft turns the result the right way out, so the other functions need not care which way their
 * outlines run. What they must keep is the same number of points in every ring, because point i of
 * one ring is joined to point i of the next.
 */
#include "tools/packer/models/shapes.hpp"

using namespace engine;

namespace packer::Shapes {
namespace {

/// A bevel or a cut corner never takes quite half of a side, so that no face vanishes.
constexpr float kLargestCut = 0.49f;

// The shoelace formula: positive if the outline runs from x towards y, negative the other way. The
// square (0,0), (1,0), (1,1), (0,1) gives 1.
float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        twice += outline[i].x * next.y - next.x * outline[i].y;
    }
    return twice / 2;
}

/// Negative for a solid whose faces look inwards.
float SignedVolume(const Geometry& solid, Vec3 near) {
    // Adds up the signed tetrahedra between `near` and each triangle, taking the vertices three at
    // a time. For a closed solid any `near` gives the same volume, but one on the solid keeps the
    // numbers small and the rounding low.
    float sixfold = 0;
    for (std::size_t i = 0; i < solid.vertices.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return solid.vertices[i + offset].position - near; };
        sixfold += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return sixfold / 6;
}

Vec2 OnCircle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// Eight corners even where `corner` is 0, so that it can be joined to one with cut corners.
Outline Octagon(Vec2 size, float corner) {
    const Vec2 out = size / 2.0f;
    // For size (2,2) and corner 0.5 the first two points are (0.5,-1) and (1,-0.5). With corner 0
    // they coincide at (1,-1), and the count stays at eight.
    const Vec2 in = out - corner;
    return {{in.x, -out.y}, {out.x, -in.y}, {out.x, in.y},   {in.x, out.y},
            {-in.x, out.y}, {-out.x, in.y}, {-out.x, -in.y}, {-in.x, -out.y}};
}

// `ends` is the smaller outline at the very bottom and top, and `outline` the full one a bevel
// further in. Both need the same number of points, or Loft throws.
Geometry BevelledLoft(const Outline& outline, const Outline& ends, float bottom, float top, float bevel) {
    return Loft({LevelRing(ends, bottom), LevelRing(outline, bottom + bevel), LevelRing(outline, top - bevel),
                 LevelRing(ends, top)});
}

}  // namespace

Outline Rectangle(Vec2 size, float corner) {
    // The shorter side sets the limit: a corner of 0.8 on a 2 by 1 rectangle becomes 0.49.
    if (corner > 0) return Octagon(size, std::min(corner, kLargestCut * std::min(size.x, size.y)));
    const Vec2 half = size / 2.0f;
    return {{half.x, -half.y}, half, {-half.x, half.y}, -half};
}

Outline Circle(float radius, int sides) {
    if (sides < 3) throw Error("a round shape needs at least 3 sides");
    Outline outline;
    // The half step puts two points level at the bottom. With 4 sides the first is at -45 degrees
    // and the last at 225, equally low.
    for (int side = 0; side < sides; ++side) outline.push_back(OnCircle((side + 0.5f) * 360 / sides - 90) * radius);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kLongestMitre = 3;
    // The sign of the area makes the normals point inwards whichever way the outline runs.
    const float inwards = Sign(SignedArea(outline));
    const auto normal = [&](Vec2 from, Vec2 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)) * inwards; };
    Outline moved;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = normal(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 mitre = Normalized(before + normal(outline[i], outline[(i + 1) % outline.size()]));
        // A corner has to move further than its sides: at a right angle the dot product is 0.707,
        // so it moves 1.414 times the distance. The lower limit of 1/3 stops a sharp corner from
        // moving more than 3 times the distance.
        moved.push_back(outline[i] + mitre * distance / std::max(Dot(mitre, before), 1 / kLongestMitre));
    }
    return moved;
}

Ring LevelRing(const Outline& outline, float y) {
    Ring ring;
    for (const Vec2& point : outline) ring.points.emplace_back(point.x, y, point.y);
    return ring;
}

Ring UprightRing(const Outline& outline, float z) {
    Ring ring;
    for (const Vec2& point : outline) ring.points.emplace_back(point, z);
    return ring;
}

Geometry Loft(const std::vector<Ring>& rings, Ends ends) {
    if (rings.size() < 2) throw Error("a shape needs at least 2 cross-sections");
    const std::size_t count = rings.front().points.size();
    if (count < 3) throw Error("a cross-section needs at least 3 points");

    Geometry skin;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const std::vector<Vec3>& from = rings[r - 1].points;
        const std::vector<Vec3>& to = rings[r].points;
        if (to.size() != count) throw Error("the cross-sections differ in their number of points");
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            // Each band takes the colour of the ring it starts from, so the colour of the last
            // ring shows only on its end face.
            skin.AddPolygon({from[i], to[i], to[next], from[next]}, rings[r - 1].color);
        }
    }

    Geometry solid = skin;
    // Reversed so that both end faces wind consistently with the sides. Otherwise the volume below
    // would not be that of one closed surface.
    const std::vector<Vec3> lastReversed(rings.back().points.rbegin(), rings.back().points.rend());
    solid.AddPolygon(rings.front().points, rings.front().color).AddPolygon(lastReversed, rings.back().color);
    // The test uses the closed solid even when the ends stay open, since a skin with holes has no
    // definite volume.
    const bool insideOut = SignedVolume(solid, rings.front().points.front()) < 0;
    Geometry& result = ends == Ends::Closed ? solid : skin;
    return insideOut ? result.Flip() : result;
}

Geometry Box(Vec3 size, float bevel) {
    const Vec2 plan(size.x, size.z);
    if (bevel <= 0) return Prism(Rectangle(plan), -size.y / 2, size.y / 2);
    bevel = std::min(bevel, kLargestCut * std::min({size.x, size.y, size.z}));
    // The end outlines have a cut of 0 but still eight points, to match the cut corners of the
    // middle rings. Each corner of the box therefore narrows to a triangle. A size of {2, 1, 4}
    // with bevel 0.1 has ends of 1.8 by 3.8.
    return BevelledLoft(Octagon(plan, bevel), Octagon(plan - 2 * bevel, 0), -size.y / 2, size.y / 2, bevel);
}

Geometry Wedge(Vec3 size) {
    const Vec2 half = Vec2(size.z, size.y) / 2.0f;
    // The triangle is drawn with the depth across and the height up, then extruded by the width.
    // The quarter turn brings the extrusion onto x.
    return Extrusion({-half, {half.x, -half.y}, {-half.x, half.y}}, size.x).Turn({0, -90, 0});
}

Geometry Prism(const Outline& plan, float bottom, float top, float bevel) {
    if (bevel <= 0) return Loft({LevelRing(plan, bottom), LevelRing(plan, top)});
    // Keeps the two middle rings in order: at height 1, a bevel of 2 becomes 0.49 and leaves 0.02
    // of straight side.
    bevel = std::min(bevel, kLargestCut * (top - bottom));
    return BevelledLoft(plan, Inset(plan, bevel), bottom, top, bevel);
}

Geometry Extrusion(const Outline& outline, float depth, float bevel) {
    // Prism lays the outline in x and z and raises it along y. The exchange stands the outline up
    // in x and y, with the depth along z.
    const Mat4 swapYAndZ(Vec4(kRight, 0), Vec4(kForward, 0), Vec4(kUp, 0), Vec4(kZero, 1));
    return Prism(outline, -depth / 2, depth / 2, bevel).Transform(swapYAndZ);
}

Geometry Lathe(const Outline& profile, int sides, Ends ends) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(LevelRing(Circle(point.x, sides), point.y));
    return Loft(rings, ends);
}

Geometry Cylinder(float radius, float height, int sides, float bevel) {
    // Prism limits the bevel by height only, so the limit by radius is applied here.
    return Prism(Circle(radius, sides), -height / 2, height / 2, std::min(bevel, radius * kLargestCut));
}

Geometry Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides);
}

Geometry Sphere(float radius, int sides) { return Capsule(radius, 2 * radius, sides); }

Geometry Capsule(float radius, float height, int sides) {
    // Makes the steps along the arc about as long as those round it: 12 sides give 3 steps of 30
    // degrees.
    const int stepsPerEnd = std::max(2, (sides + 2) / 4);
    // A height below twice the radius still gives a full sphere, not a flattened one.
    const float straight = std::max(0.0f, height / 2 - radius);
    Outline profile;
    for (const float end : {-1.0f, 1.0f}) {
        for (int step = 0; step <= stepsPerEnd; ++step) {
            // The lower end runs from -90 to 0 degrees and the upper from 0 to 90, so the profile
            // rises from pole to pole. The straight part is the band between the two rings at 0
            // degrees.
            const float degrees = 90.0f * step / stepsPerEnd + (end < 0 ? -90 : 0);
            profile.push_back(OnCircle(degrees) * radius + Vec2(0, end * straight));
        }
    }
    return Lathe(profile, sides);
}

Geometry Torus(float radius, float thickness, int sides, int tubeSides) {
    Outline profile = Circle(thickness / 2, tubeSides);
    // The first point comes again at the end to close the tube, so 6 tube sides need 7 rings.
    // Ends::Open then leaves out faces that would lie inside the torus.
    profile.push_back(profile.front());
    for (Vec2& point : profile) point.x += radius;
    return Lathe(profile, sides, Ends::Open);
}

Geometry Tube(const std::vector<Vec3>& path, float radius, float endRadius, int sides) {
    if (path.size() < 2) throw Error("a tube needs at least 2 points");
    const std::size_t last = path.size() - 1;
    std::vector<Ring> rings;
    // Each ring's frame is the one before it, turned as little as possible, so the pipe does not twist.
    Quat frame = Facing(path[1] - path[0]);
    for (std::size_t i = 0; i <= last; ++i) {
        // At an inner point the sum of both directions halves the bend, so the ring sits on the
        // mitre between two pieces. At either end one of them is zero and the ring stands square
        // to the path.
        const Vec3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : kZero;
        const Vec3 leaving = i < last ? Normalized(path[i + 1] - path[i]) : kZero;
        frame = TurnBetween(frame * kForward, arriving + leaving) * frame;
        // The radius follows the index of the point, not the length of the path: from 0.4 to 0.2
        // over three points, the middle one gets 0.3 wherever it lies.
        Ring ring = UprightRing(Circle(Lerp(radius, endRadius, static_cast<float>(i) / last), sides), 0);
        for (Vec3& point : ring.points) point = path[i] + frame * point;
        rings.push_back(std::move(ring));
    }
    return Loft(rings);
}

}  // namespace packer::Shapes
