/*
 * Builds effects from JSON, photographs them with an orthographic camera and judges them by their
 * pixels. The fixture's two readers each take a fresh picture: one looks up the pixel at a place
 * in the world, the other counts what is not black. A test therefore changes an object, runs
 * frames where the effect needs time, and then looks again.
 */
#include "tests/support/drawing_test.hpp"

#include "engine/effects/particles.hpp"
#include "engine/effects/ribbons.hpp"
#include "engine/effects/world_text.hpp"

using namespace engine;

namespace {

/// A camera 10 m before the origin, with nothing but black behind.
class EffectDrawingTest : public DrawingTest {
protected:
    Image Photograph() const { return Renderer::Photograph(*camera, kPixels, kPixels); }

    Pixel SeenAt(Vec2 place) const {
        // The orthographic size is half the height of the view, so the division gives -0.5 to 0.5
        // across the picture. The centre {0, 0} falls on column 100 and, as rows count from the
        // top, on row 200 - 1 - 100 = 99.
        const Vec2 pixel = (place / (2 * camera->OrthographicSize) + 0.5f) * static_cast<float>(kPixels);
        return Photograph().At(FloorToInt(pixel.x), kPixels - 1 - FloorToInt(pixel.y));
    }

    int LitPixels() const {
        const Image picture = Photograph();
        return static_cast<int>(std::count_if(picture.Data(), picture.Data() + kPixels * kPixels,
                                              [](Pixel pixel) { return pixel != Pixel(kBlack); }));
    }

    static constexpr int kPixels = 200;
    Ref<Camera> camera =
        Build(R"({"position": [0, 0, -10], "Camera": {"Clear": "Color", "Orthographic": true}})")->Find<Camera>();
};

TEST_F(EffectDrawingTest, ALineFollowsItsObjectAndShowsItsProgress) {
    // The yaw of 90 lays the line's own z along the world's x, so it runs from -4 to 4 and half
    // its progress ends at 0.
    const auto line = Build(R"({"extends": "effects/rope", "position": [-4, 2, 0], "rotation": [0, 90, 0],
        "Line": {"Width": 0.5, "Color": "white", "Points": [[0, 0, 0], [0, 0, 1], [0, 0, 8]]}})")
                          ->Find<Line>();
    EXPECT_EQ(SeenAt({3, 2}), Pixel(kWhite));
    line->OwnMaterial().SetNumber("_Progress", 0.5f);
    EXPECT_EQ(SeenAt({-0.5f, 2}), Pixel(kWhite));
    EXPECT_EQ(SeenAt({0.5f, 2}), Pixel(kBlack));
    // The progress was set on the line's own material, so the shared one must still read 1.
    EXPECT_EQ(Assets::Load<Material>("materials/effects/rope")->Number("_Progress"), 1);
}

TEST_F(EffectDrawingTest, ATrailLeavesAGapWhileNotEmittingAndFadesAway) {
    const auto trail = Build(R"({"Trail": {"Width": 0.5, "Seconds": 2}})")->Find<Trail>();
    for (float x = -4; x < 4; x += 0.125f) {
        trail->Emitting = std::abs(x) > 1;
        trail->Host().SetPosition({x, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(SeenAt({-3, 0}), Pixel(kWhite));
    EXPECT_EQ(SeenAt({0, 0}), Pixel(kBlack));
    EXPECT_EQ(SeenAt({3, 0}), Pixel(kWhite));
    RunSeconds(2.1f);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(EffectDrawingTest, SpritesScaleFromTheirPivotAndStackByOrder) {
    // The pivot at the left edge and the scale of 0.5 make this sprite reach from -4 to 0. It lies
    // farther from the camera than the white one, so only its order can bring it to the front.
    Build(R"({"position": [-4, 0, 1], "scale": [0.5, 1, 1],
              "WorldSprite": {"Size": [8, 1], "Pivot": [0, 0.5], "Color": "#ff0000", "Order": 1}})");
    Build(R"({"WorldSprite": {"Size": [8, 1]}})");
    EXPECT_EQ(SeenAt({-0.5f, 0}), Pixel(255, 0, 0, 255));
    EXPECT_EQ(SeenAt({0.5f, 0}), Pixel(kWhite));
}

TEST_F(EffectDrawingTest, TextIsRedrawnWhenItChanges) {
    const auto text = Build(R"({"WorldText": {"Text": "8", "Size": 2}})")->Find<WorldText>();
    const int one = LitPixels();
    EXPECT_GT(one, 100);
    text->Text = "888";
    EXPECT_NEAR(LitPixels(), 3 * one, one / 2.0);
}

TEST_F(EffectDrawingTest, EveryEmitterOfTheLibraryShowsAndEnds) {
    for (const std::string& file : Pack::List("effects", ".json")) {
        const Ref<Object> model = Assets::Template(Replaced(file, ".json", ""));
        if (file.starts_with("effects/parts/") || !model->FindInChildren<Particles>(Inactive::Include)) continue;
        SCOPED_TRACE(file);
        const Ref<Object> effect = model->Copy(kZero, FromEuler(30, 60, 0));
        const auto emitter = effect->FindInChildren<Particles>();
        emitter->Play();
        // The effect moves in each frame, so that emitters that go by distance have a way to emit
        // along.
        EXPECT_TRUE(RunUntil([&] { return effect->Move({0.3f, 0, 0}), LitPixels() > 0; }, 0.3f));
        emitter->Stop();
        EXPECT_TRUE(RunUntil([&] { return !emitter->Alive(); }, 2.5f));
        // Anything left over would light pixels for the next effect.
        effect->DestroyNow();
    }
}

}  // namespace
