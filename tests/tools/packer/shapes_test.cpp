/*
 * Checks that each solid is closed and faces outwards by comparing its measured volume with the
 * one known from geometry.
 */
#include "tools/packer/models/shapes.hpp"

using namespace engine;
using namespace packer;
using namespace packer::Shapes;

namespace {

/// Holes, overlapping triangles and faces that look inwards all change it. It is measured off-centre for that reason.
float Volume(const Geometry& solid) {
    float volume = 0;
    for (std::size_t i = 0; i < solid.vertices.size(); i += 3) {
        // The vertices come in threes, one triangle each. The shift changes nothing for a closed
        // solid, but it makes a missing face show in the sum.
        const auto corner = [&](int n) { return solid.vertices[i + n].position + Vec3(3, 5, 7); };
        EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), solid.vertices[i].normal), 0);
        // Adds the signed volume of the tetrahedron between the origin and the triangle.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::tuple<const char*, Geometry, float> solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Box({1, 2, 3}).Scale({-1, 2, 1}), 12},
        {"bevelled box", Box({2, 2, 2}, 0.5f), 17 / 3.0f},
        {"wedge", Wedge({1, 2, 3}), 3},
        {"concave prism", Prism(ell, 0, 2), 6},
        {"reversed extrusion", Extrusion({ell.rbegin(), ell.rend()}, 2), 6},
        {"cone", Cone(1, 0, 3, 64), kPi},
        {"sphere", Sphere(1, 64).Smooth(), kPi * 4 / 3},
        {"capsule", Capsule(1, 3, 64), kPi * 7 / 3},
        {"torus", Torus(2, 1, 64, 64), kPi * kPi},
        {"tube", Tube({kZero, kUp, kUp * 2.0f}, 1, 1, 64), 2 * kPi},
    };
    // One percent allows for round solids made of 64 flat sides. The bevelled box is 8 - 12 *
    // 0.125 - 8 * 0.125 * 5 / 6 = 17 / 3.
    for (const auto& [name, solid, volume] : solids) EXPECT_NEAR(Volume(solid), volume, volume / 100) << name;
}

}  // namespace
