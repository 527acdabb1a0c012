/*
 * Checks the moving and colouring effects of interface elements by comparing sampled values with
 * values worked out from the frame length. A test builds its components from JSON, lets frames
 * pass, and reads the resulting scale, picture, tint or shader number. Many tolerances are
 * multiples of Time::Step, so they follow the frame length. Some tests set the time scale to zero,
 * either to pause an effect or to show that it runs on real time.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/ui.hpp"
#include "game/ui/effects/color_effects.hpp"
#include "game/ui/effects/effect_animations.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

class EffectsTest : public RunTest {
protected:
    /// Components of the classes that live inside the interface's own sources, by name.
    static Component* Named(const Object& object, std::string_view type) { return object.Find(*TypeInfo::Named(type)); }
};

TEST_F(EffectsTest, APulsingButtonClimbsAndFallsByHundredthsUntilAPauseHandsItToItsAnimator) {
    const Ref<Object> button = Build(R"({"ButtonScaleEff": {}})");
    Component* pulse = Named(*button, "ButtonScaleEff");
    float low = 1, high = 1, last = button->LocalScale().x;
    // 200 steps of 0.01 make 2.0 of travel, while one way up to 1.4 and back takes about 0.8, so
    // both turning points are passed more than once.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        const float scale = button->LocalScale().x;
        ASSERT_NEAR(std::abs(scale - last), 0.01f, 1e-4f) << "one step of 0.01 in each frame of " << Time::Step();
        low = std::min(low, scale), high = std::max(high, scale), last = scale;
    }
    // The margin is just over one step, so a turn one frame earlier or later still passes, but a
    // turn two steps away does not.
    EXPECT_NEAR(high, 1.41f, 0.011f) << "it turns at 1.4, once the next physics step finds it there";
    EXPECT_NEAR(low, 0.99f, 0.011f);
    EXPECT_FALSE(button->Find<Animator>()->Enabled());

    Time::SetScale(0);
    RunFrames(2);
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_TRUE(button->Find<Animator>()->Enabled()) << "a resumed game keeps the animator";
    // Switching the pulse off and on is what takes the button back from the animator; resuming the
    // game alone did not.
    pulse->SetEnabled(false);
    pulse->SetEnabled(true);
    EXPECT_FALSE(button->Find<Animator>()->Enabled());
    const float before = button->LocalScale().x;
    RunFrames(3);
    EXPECT_NE(button->LocalScale().x, before) << "enabled again, it pulses again";
}

TEST_F(EffectsTest, APulsingButtonWithBoundsTheWrongWayRoundPulsesBetweenOneAndOnePointFour) {
    // Equal bounds leave no room to pulse and count as wrong too, not only a start above the end.
    const Ref<Object> button = Build(R"({"ButtonScaleEff": {"scaleStartValue": 1.2, "scaleEndValue": 1.2}})");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"缩放参数错误，请重新设置"});
    RunSeconds(0.6f);
    // 1.25 lies above both configured bounds of 1.2, so reaching it shows that the replacement
    // bounds are in use.
    EXPECT_GT(button->LocalScale().x, 1.25f) << "on its way up to 1.4";
}

TEST_F(EffectsTest, AnAnimatedPictureShowsEachFrameForItsDelayAndStartsAgainAFrameAfterTheLast) {
    const Ref<Object> gif = Build(R"({"Picture": {}, "GifAnimator": {"m_TargetImage": ".", "m_Images": [
        ["ui/sprites/coin", 0.1], ["ui/sprites/gem", 0.2], ["ui/sprites/glow", 0.3]]}})");
    const Ref<Picture> picture = gif->Find<Picture>();
    std::vector<std::pair<std::string, float>> changes;
    const float start = Time::UnscaledNow();
    Ref<Sprite> shown = picture->Art();
    // 1.3 s takes in the sixth change, due at 1.2 s plus two frames, and ends before a seventh at
    // 1.3 s plus two frames could spoil the count.
    for (int frame = 0; frame < RoundToInt(1.3f / Time::Step()); ++frame) {
        RunFrames();
        // Comparing with the last picture seen records the moments of change rather than every
        // frame.
        if (picture->Art() == shown) continue;
        shown = picture->Art();
        changes.emplace_back(shown->Path(), Time::UnscaledNow() - start);
    }
    const float frame = Time::Step();
    // One round lasts 0.1 + 0.2 + 0.3 = 0.6 s plus one extra frame before the first picture
    // returns. The extra frame adds up, so the second return comes at 1.2 s plus two frames.
    const std::pair<std::string, float> expected[] = {
        {"ui/sprites/gem", 0.1f},         {"ui/sprites/glow", 0.3f},         {"ui/sprites/coin", 0.6f + frame},
        {"ui/sprites/gem", 0.7f + frame}, {"ui/sprites/glow", 0.9f + frame}, {"ui/sprites/coin", 1.2f + 2 * frame}};
    ASSERT_EQ(changes.size(), std::size(expected));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].first, expected[i].first);
        EXPECT_NEAR(changes[i].second, expected[i].second, frame) << changes[i].first << " as change " << i;
    }
    Named(*gif, "GifAnimator")->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_EQ(picture->Art(), shown) << "switched off, it stays on its picture";
}

TEST_F(EffectsTest, AColourEffectDrawsItsPictureThroughItsShaderOrSwitchesItselfOff) {
    const Ref<Object> grey =
        Build(R"({"Picture": {}, "UIColorBlackWhite": {"m_Shader": "shaders/grey", "mixFactor": 1}})");
    RunFrames();
    const Ref<Material> drawn = grey->Find<Picture>()->DrawnThrough();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Name(), "UISprite/UIColorBlackWhite");
    // The factor is read from the material and not from the component, which shows that the JSON
    // value reached the shader.
    EXPECT_EQ(drawn->Number("_MixFactor"), 1);
    Named(*grey, "UIColorBlackWhite")->SetEnabled(false);
    EXPECT_FALSE(grey->Find<Picture>()->DrawnThrough()) << "off, the picture is drawn the plain way";

    // Three ways in which an effect cannot work: no picture beside it, no shader given, and a
    // shader that the effect does not support. Each must log its own warning and leave the
    // component disabled.
    const struct {
        const char* json;
        const char* effect;
        const char* warning;
    } broken[] = {
        {R"({"UIColorBlackWhite": {"m_Shader": "shaders/grey"}})", "UIColorBlackWhite",
         "'UIColorBlackWhite' without UISpriteRenderer, disabled."},
        {R"({"Picture": {}, "UIColorShine": {}})", "UIColorShine", "Failed to load 'Shader', UIColorShine disabled."},
        {R"({"Picture": {}, "UIColorShine": {"m_Shader": "render/unshaded"}})", "UIColorShine",
         "Shader 'render/unshaded' not supported, UIColorShine disabled."},
    };
    for (const auto& [json, effect, warning] : broken) {
        const Ref<Object> object = Build(json);
        EXPECT_TRUE(Logged(warning)) << warning;
        EXPECT_FALSE(Named(*object, effect)->Enabled()) << effect;
    }
}

TEST_F(EffectsTest, CurveAnimationsFollowTheirCurvesInRealTimeOverAndOverFromTheirStart) {
    const Ref<Object> tinted = Build(
        R"({"Picture": {}, "UIGradient": {"m_Gradient": ["black", "white"], "animCurve": [[0, 0], [0.5, 1], [1, 0]]}})");
    const Ref<Object> shining = Build(R"({"Picture": {}, "UIColorShine": {"m_Shader": "shaders/shine"},
        "ShineAnimation": {"animCurve": [[0, -0.3], [1, 1.3]], "speed": 2}})");
    const auto tint = [&] { return tinted->Find<Picture>()->Tint().r; };
    const auto band = [&] { return shining->Find<UIColorShine>()->shinePositon; };
    // With game time stopped, just the real clock can move the curves, so an effect that ran on
    // game time would stand still and fail.
    Time::SetScale(0);
    const float start = Time::UnscaledNow();
    // Tint at 0.6 s is 0.1 s into the falling half of its curve, 1 - 0.1 / 0.5 = 0.8, and at 1.1 s
    // it is 0.1 s into the second round, 0.2. The band runs at speed 2, so 0.6 s is curve time
    // 1.2, which wraps to 0.2 and gives -0.3 + 0.2 * 1.6 = 0.02.
    const struct {
        float seconds;
        float tint;
        float band;
    } moments[] = {{0.25f, 0.5f, 0.5f}, {0.6f, 0.8f, 0.02f}, {0.75f, 0.5f, 0.5f}, {1.1f, 0.2f, 0.02f}};
    const float frame = Time::Step();
    for (const auto& [seconds, tinting, banding] : moments) {
        // The time is measured from the common start, so errors do not add up over the moments.
        // Half a frame of slack stops at the nearest frame even when the clock falls a rounding
        // error short.
        RunUntil([&] { return Time::UnscaledNow() - start >= seconds - frame / 2; }, 2);
        // Both margins allow one frame of lateness: the tint changes by 2 per second, and the band
        // by 1.6 * 2 = 3.2 per second.
        EXPECT_NEAR(tint(), tinting, 2 * frame + 1e-3f) << seconds;
        EXPECT_NEAR(band(), banding, 3.2f * frame + 1e-3f) << seconds;
    }
    tinted->Find<UIGradient>()->SetEnabled(false);
    tinted->Find<UIGradient>()->SetEnabled(true);
    RunFrames();
    EXPECT_LT(tint(), 2 * frame + 1e-3f) << "enabled again, it starts from the curve's start";
}

TEST_F(EffectsTest, AGreyingFadesItsColourEffectTowardsGreyOrColourInRealTime) {
    const Ref<Object> banner =
        Build(R"({"Picture": {}, "UIColorBlackWhite": {"m_Shader": "shaders/grey", "mixFactor": 1},
        "BlackWhiteAmimation": {"speed": 2}})");
    const auto grey = banner->Find<UIColorBlackWhite>();
    Time::SetScale(0);
    banner->Find<BlackWhiteAmimation>()->SetBlackWhite(false);
    RunSeconds(0.5f);
    const float frames = 0.5f / Time::Step();
    // Each frame removes the share 2 * step of what is left, so the rest shrinks as a power. With
    // a step of 0.02 s, for example, 25 frames would leave 0.96 to the power of 25, about 0.36.
    EXPECT_NEAR(grey->mixFactor, std::pow(1 - 2 * Time::Step(), frames), 0.02f) << "a share of the way in each frame";
    banner->Find<BlackWhiteAmimation>()->SetBlackWhite(true);
    RunSeconds(3);
    // Moving by a share of the remaining way comes ever closer to 1 without a fixed moment of
    // arrival, hence a lower bound and not an equality.
    EXPECT_GT(grey->mixFactor, 0.99f);
}

}  // namespace
