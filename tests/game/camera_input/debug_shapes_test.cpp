/*
 * Checks two debugging shapes: a pool of twenty spheres, each shown for a given number of frames,
 * and a flat ring mesh whose sizes are kept within bounds.
 */
#include "game/camera_input/utilities/debug_shapes.hpp"

#include "game/camera_input/utilities/camera_instance.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character::Utils;

namespace {

using DebugShapesTest = RunTest;

Ref<Object> SphereAt(const DebugDraw& spheres, Vec3 position) {
    for (const Ref<Object> sphere : spheres.Host().Children()) {
        if (Near(sphere->Position(), position)) return sphere;
    }
    return nullptr;
}

TEST_F(DebugShapesTest, ATwentyFirstSphereTakesTheOneNearestItsEndAndEachGoesOutOnTime) {
    const Ref<DebugDraw> spheres = DebugDraw::Instance();
    EXPECT_EQ(CameraInstance::CreateInstance<DebugDraw>("DebugDraw"), spheres);
    for (int i = 0; i < 20; ++i)
        spheres->Sphere({static_cast<float>(i), 0, 0}, 1, Color{1, 0, 0, 1}, i == 7 ? 50 : 100);
    // All twenty are in use, so this one takes the sphere with 50 frames left, at x = 7, rather
    // than one with 100.
    spheres->Sphere({0, 9, 0}, 2, Color{0, 0, 1, 1}, 10);
    EXPECT_FALSE(SphereAt(*spheres, {7, 0, 0}));
    const Ref<Object> last = SphereAt(*spheres, {0, 9, 0});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->LocalScale(), Vec3(2));

    RunFrames(10);
    EXPECT_TRUE(last->Active());
    RunFrames(1);
    EXPECT_FALSE(last->Active());
    EXPECT_TRUE(SphereAt(*spheres, {8, 0, 0})->Active());
}

TEST(RingPrimitiveTest, KeepsItsSizesAndSegmentsWithinBounds) {
    Mesh mesh;
    RingPrimitive::GenerateGeometry(mesh, 300, 3, 0.5f, 2);
    const MeshData& ring = mesh.Data();
    // Two segments are raised to three, with 2 points and 6 indices each. The 300 across x is cut
    // to 100, and the points lie 120 degrees apart, so the widest is 100 * sin(120) = 86.6.
    ASSERT_EQ(ring.positions.size(), 6U);
    EXPECT_EQ(ring.indices.size(), 18U);
    EXPECT_TRUE(Near(ring.positions[0], {0, 0, 3}));
    EXPECT_TRUE(Near(ring.positions[1], {0, 0, 2.5f}));
    float widest = 0;
    for (const Vec3& point : ring.positions) widest = std::max(widest, std::abs(point.x));
    EXPECT_NEAR(widest, 100 * std::sin(2 * kPi / 3), 0.01f);
}

}  // namespace
