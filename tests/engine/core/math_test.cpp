/*
 * Pins down the numeric and text helpers with worked values: rotations, degenerate inputs, curves,
 * damping, seeded numbers and conversion to text. The maths cases run inside a test run, because
 * damping follows its clock and the draws come from its random stream. The text case needs
 * neither.
 */
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using MathTest = RunTest;

TEST_F(MathTest, EulerAnglesAreLeftHandedAndReadBackInOneTurn) {
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * kForward, kDown));
    // Roll takes right to up, which yaw then leaves alone. With yaw first, right would turn to
    // back, and the roll would leave it there.
    EXPECT_TRUE(Near(FromEuler(0, 90, 90) * kRight, kUp)) << "roll comes before yaw";

    const std::pair<Vec3, Vec3> cases[] = {
        {{-10, -20, -30}, {350, 340, 330}}, {{0, 400, 0}, {0, 40, 0}}, {{0, 180, 0}, {0, 180, 0}}};
    for (const auto& [written, read] : cases) EXPECT_TRUE(Near(ToEuler(FromEuler(written)), read));
    // At a pitch of 90 yaw and roll turn about the same axis, so the angles read back may differ.
    // The rotations are compared instead.
    const Quat straightDown = FromEuler(90, 30, 10);
    EXPECT_LT(Angle(FromEuler(ToEuler(straightDown)), straightDown), 0.2f);
}

TEST_F(MathTest, DegenerateInputsGiveUsableAnswers) {
    EXPECT_EQ(Normalized(Vec3(1e-7f, 0, 0)), kZero);
    EXPECT_EQ(Facing(kZero), kNoRotation);
    EXPECT_TRUE(Near(Facing(kUp) * kForward, kUp));
    for (const Vec3& direction : {kForward, kUp, kRight})
        EXPECT_TRUE(Near(TurnBetween(direction, -direction) * direction, -direction));
    EXPECT_EQ(Angle(FromEuler(0, 10, 0), FromEuler(0, 10.001f, 0)), 0);
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Clamp(5, 3, 1), 1);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 3), 0.7f);
    EXPECT_EQ(Slerp(kNoRotation, FromEuler(1, 2, 3), 1), FromEuler(1, 2, 3));
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
}

TEST_F(MathTest, ACurveStaysLevelBeyondItsEndsUnlessItLoops) {
    Curve curve{.points = {{1, 0}, {2, 1}, {3, 0}}};
    const std::pair<float, float> level[] = {{0, 0}, {1.5f, 0.5f}, {2, 1}, {4, 0}, {9.5f, 0}};
    for (const auto& [x, y] : level) EXPECT_FLOAT_EQ(curve.At(x), y) << "at " << x;

    curve.loop = true;
    // The loop is 2 long, from 1 to 3: 9.5 lies 8.5 past the start, which leaves 0.5, so it reads
    // as 1.5.
    const std::pair<float, float> looped[] = {{0, 1}, {1.5f, 0.5f}, {3, 0}, {4, 1}, {9.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const auto& [x, y] : looped) EXPECT_FLOAT_EQ(curve.At(x), y) << "at " << x;
}

TEST_F(MathTest, SmoothDampArrivesWithoutOvershootAndRestsWhilePaused) {
    float value = 350, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The short way from 350 to 10 leads up through 360, so the value ends at 370, unwrapped.
        value = SmoothDampAngle(value, 10, velocity, 0.2f);
        ASSERT_LE(value, 370);
    }
    EXPECT_NEAR(value, 370, 0.01f);
    EXPECT_EQ(SmoothDamp(0, 5, velocity, 0), 5);

    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 0.2f), 1);
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST_F(MathTest, TheSeedDecidesTheNumbersAndIntegerRangesExcludeTheirEnd) {
    const auto draw = [&](std::uint64_t seed) {
        Restart(seed);
        std::vector<int> numbers(100);
        for (int& number : numbers) number = Random().Between(-1, 2);
        return numbers;
    };
    const std::vector<int> numbers = draw(7);
    EXPECT_EQ(numbers, draw(7));
    EXPECT_NE(numbers, draw(8));
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
}

TEST(TextTest, NumbersPrintShortAndTextCountsByCodePoint) {
    EXPECT_EQ(ToText(30.000002f), "30");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(2.5e-5), "2.5E-05");
    EXPECT_EQ(CodePoints("a任务é😀"), U"a任务é😀");
    EXPECT_EQ(ToUtf8(U"a任务é😀"), "a任务é😀");
    // The first byte announces three, but z cannot continue it. The broken pair becomes one
    // replacement character and z survives.
    EXPECT_EQ(CodePoints("\xe4\xbbz"), U"\ufffdz");
}

}  // namespace
