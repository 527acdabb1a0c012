/*
 * Tests visual effects by their outcome on objects, materials and the camera: how long they last,
 * how far they grow, which tile they show and when they are removed. Each test builds its effect
 * from JSON and lets simulated time pass.
 */
#include "engine/render/camera.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/foundation/effects/base_fx.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using TimedEffectsTest = RunTest;

TEST_F(TimedEffectsTest, ASecondStartStacksOrRestartsTheTime) {
    // Starts at 0 s and 2 s fit a duration of 5 s: stacked it ends at 5 + 5 = 10, restarted at 2 +
    // 5 = 7. With a duration of 0 the effect does not end, and the wait gives up at 2 + 20 = 22.
    const std::pair<const char*, float> cases[] = {
        {R"("StackableDuration": true)", 10}, {R"("StackableDuration": false)", 7}, {R"("EffectDuration": 0)", 22}};
    for (const auto& [fields, seconds] : cases) {
        const auto object = Build(fmt::format(
            R"({{"BaseGameObjectsVFX": {{"GameObjects": ["Glow"], {}}}, "children": {{"Glow": {{"active": false}}}}}})",
            fields));
        const float start = Time::Now();
        object->Find<BaseFX>()->StartEffect();
        RunSeconds(2);
        object->Find<BaseFX>()->StartEffect();
        RunUntil([&] { return !object->Child(0)->Active(); }, 20);
        EXPECT_NEAR(Time::Now() - start, seconds, 0.1f) << fields;
    }
}

TEST_F(TimedEffectsTest, AnAreaGrowsToItsLimitOnTheChosenAxes) {
    const auto area = Build(R"({"Particles": {},
        "AreaVFX": {"GameObjects": ["."], "ScaleMultiplier": [1, 0, 2], "MaxRadius": 3, "GrowPerSecond": 1}})");
    RunSeconds(1);
    // The radius grows from 1 to 2 and is multiplied by each axis: 2 * 1 and 2 * 2. An axis with 0
    // keeps its scale. Later the radius stops at 3, giving 3 and 6.
    EXPECT_TRUE(Near(area->LocalScale(), {2, 1, 4}, 0.1f));
    RunSeconds(3);
    EXPECT_TRUE(Near(area->LocalScale(), {3, 1, 6}, 0.1f));
}

TEST_F(TimedEffectsTest, ASheetPlaysItsTopRowFirst) {
    const auto view = Build(R"({"MeshView": {"Mesh": "shapes#Quad"}, "sprite_sheet": {"_uvTieX": 4, "_uvTieY": 2}})")
                          ->Find<MeshView>();
    RunSeconds(0.15f);
    // A tile is 0.25 wide and 0.5 high, and the upper row has the offset 0.5. This is tile 1; half
    // a second later it is tile 6, the third of the lower row.
    EXPECT_EQ(view->OwnMaterial().Offset, Vec2(0.25f, 0.5f));
    RunSeconds(0.5f);
    EXPECT_EQ(view->OwnMaterial().Offset, Vec2(0.5f, 0));
}

TEST_F(TimedEffectsTest, TheCrosshatchIsOnTheCameraOnlyWhileEnabled) {
    const auto camera = Build(R"({"Camera": {}, "PostEffectDrawingCrosshatch": {"Width": 3}})")->Find<Camera>();
    RunFrames();
    EXPECT_EQ(camera->Effect->Number("_Distortion"), 3);
    camera->Host().SetActive(false);
    // No frame runs in between: switching the object off must take the effect away at once.
    EXPECT_FALSE(camera->Effect);
}

}  // namespace
