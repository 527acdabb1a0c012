/*
 * Moves a hanging chain of three links and lets it meet a floor, checking where the hem ends up.
 * The limits follow from the settings and link lengths in `kCape`, so they must change together.
 */
#include "engine/animation/cloth.hpp"

#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using ClothTest = RunTest;

/// A cape of three lengths of 0.3 m down from its object, which faces +z.
constexpr std::string_view kCape = R"({"Cloth": {"Drag": 1.5, "Stiffness": 2, "MaxSwing": 18, "MaxSideSwing": 8,
    "Layers": ["Default"]},
    "children": {"A": {"position": [0, -0.3, 0], "children": {"B": {"position": [0, -0.3, 0],
    "children": {"Hem": {"position": [0, -0.3, 0]}}}}}}})";

TEST_F(ClothTest, ACapeTrailsWithinItsSwingAndNeverSwingsForwardsIntoItsWearer) {
    const auto cape = Build(kCape);
    const Ref<Object> hem = cape->Child(0)->Child(0)->Child(0);
    RunFrames();
    const struct {
        const char* way;
        Vec3 velocity;
    } runs[] = {{"forwards", {0, 0, 8}}, {"backwards", {0, 0, -8}}, {"sideways", {8, 0, 0}}};
    for (const auto& run : runs) {
        for (int frame = 0; frame < 120; ++frame) {
            // Two seconds at 8 m/s, moved by hand a frame at a time.
            cape->SetPosition(cape->Position() + run.velocity / 60.0f);
            RunFrames();
            const Vec3 offset = hem->Position() - cape->Position();
            // Each link may swing 18 degrees from the one above, so the hem can reach 54, plus one
            // for tolerance. Sideways, 8 degrees a link allow 0.9 * sin(24°), about 0.37 m.
            ASSERT_LE(Angle(offset, kDown), 3 * 18 + 1) << run.way << ", frame " << frame;
            ASSERT_LE(offset.z, 0.001f) << "in front, " << run.way << ", frame " << frame;
            ASSERT_LE(std::abs(offset.x), 0.9f * std::sin(Radians(3 * 8)) + 0.01f) << run.way << ", frame " << frame;
        }
    }
}

TEST_F(ClothTest, ACapeLiesAlongWhatItMeetsAndFallsBackFromItsWearer) {
    // The box is 1 m high about y = -1.2, so 0.2 m of the 0.9 m cape has to lie on it, bending
    // backwards.
    Build(R"({"position": [0, -1.2, 0], "BoxCollider": {"Size": [4, 1, 4]}})");
    const auto cape = Build(kCape);
    const Ref<Object> hem = cape->Child(0)->Child(0)->Child(0);
    RunSeconds(2);
    EXPECT_GE(hem->Position().y, -0.7f - 0.05f) << "the floor's top is 0.7 m down";
    EXPECT_LT(hem->Position().z, -0.1f);
}

}  // namespace
