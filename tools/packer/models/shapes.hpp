#pragma once

#include "tools/packer/models/geometry.hpp"

/// Solids to build models from. They come white, flat-shaded and centred on the origin, with y as their axis:
/// `mesh.Add(Shapes::Box({2, 1, 4}, 0.1f).Paint(red).Turn({0, 90, 0}).Move(place))`.
namespace packer::Shapes {

/// The corners of a flat figure, in either direction.
using Outline = std::vector<engine::Vec2>;

/// A cross-section of a loft, and the colour from it to the next.
struct Ring {
    std::vector<engine::Vec3> points;
    engine::Color color;
};

enum class Ends { Closed, Open };

/// A rectangle whose corners are cut off by `corner`.
Outline Rectangle(engine::Vec2 size, float corner = 0);
/// A regular polygon on a circle, with a flat side at the bottom.
Outline Circle(float radius, int sides);
/// The outline with every side moved inwards.
Outline Inset(const Outline& outline, float distance);
/// The outline laid flat at a height: its x and y become x and z.
Ring LevelRing(const Outline& outline, float y);
/// The outline stood up at a depth.
Ring UprightRing(const Outline& outline, float z);

/// A skin over rings that all have the same number of points. It faces outwards whichever way they run.
Geometry Loft(const std::vector<Ring>& rings, Ends ends = Ends::Closed);

Geometry Box(engine::Vec3 size, float bevel = 0);
/// A ramp that is full height at the back and ends in an edge at the front.
Geometry Wedge(engine::Vec3 size);
/// A ground plan (x, z) raised from one height to another.
Geometry Prism(const Outline& plan, float bottom, float top, float bevel = 0);
/// An outline (x, y) given a depth along z.
Geometry Extrusion(const Outline& outline, float depth, float bevel = 0);
/// A profile of (radius, y) spun round.
Geometry Lathe(const Outline& profile, int sides = 12, Ends ends = Ends::Closed);
Geometry Cylinder(float radius, float height, int sides = 12, float bevel = 0);
Geometry Cone(float bottomRadius, float topRadius, float height, int sides = 12);
Geometry Sphere(float radius, int sides = 12);
/// `height` includes the round ends.
Geometry Capsule(float radius, float height, int sides = 12);
Geometry Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// A pipe along a path, narrowing evenly from one radius to the other.
Geometry Tube(const std::vector<engine::Vec3>& path, float radius, float endRadius, int sides = 6);

}  // namespace packer::Shapes
