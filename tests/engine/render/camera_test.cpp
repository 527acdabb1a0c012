/*
 * Checks the camera's mapping between world, viewport and screen, first against points worked out
 * by hand and then by a round trip through its inverse.
 */
#include "engine/render/camera.hpp"

#include "engine/os/screen.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

class CameraTest : public RunTest {};

TEST_F(CameraTest, ProjectsWithTheOriginAtTheBottomLeftAndNegativeDepthBehind) {
    // The camera looks along +x with its right towards -z. At 90 degrees, 10 m ahead, half the
    // screen's height spans 10 m, so y = 15 meets the top edge.
    const auto camera =
        Build(R"({"position": [0, 5, 0], "rotation": [0, 90, 0], "Camera": {"FieldOfView": 90}})")->Find<Camera>();
    const Vec2 middle = Screen::Size() / 2.0f;

    EXPECT_TRUE(Near(camera->WorldToScreen({10, 15, 0}), {middle.x, Screen::Height(), 10}, 0.01f));
    EXPECT_TRUE(Near(camera->WorldToScreen({10, 5, -10}), {middle.x + middle.y, middle.y, 10}, 0.01f));
    EXPECT_NEAR(camera->WorldToViewport({-3, 5, 1}).z, -3, 1e-4f);
    // The camera's own position has depth 0, which must not divide into infinity.
    EXPECT_TRUE(IsFinite(camera->WorldToViewport(camera->Host().Position())));
    EXPECT_TRUE(camera->Sees(Bounds::Around({10, 5, 0}, kOne)));
    EXPECT_FALSE(camera->Sees(Bounds::Around({-10, 5, 0}, kOne)));
}

TEST_F(CameraTest, RaysAndPointsComeBackToTheirPixel) {
    const auto camera = Build(R"({"position": [1, 9, 3], "rotation": [40, 200, 10], "Camera": {}})")->Find<Camera>();
    // An off-centre viewport and a tilted pose expose a forgotten offset or axis.
    camera->Viewport = {0.5f, 0.25f, 0.25f, 0.5f};
    const Vec2 pixel(700, 250);
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        EXPECT_TRUE(Near(camera->WorldToScreen(camera->ScreenToWorld({pixel, 7})), {pixel, 7}, 0.01f));
        EXPECT_LT(Distance(Vec2(camera->WorldToScreen(camera->ScreenRay(pixel).At(30))), pixel), 0.01f);
    }
}
