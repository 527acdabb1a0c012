/*
 * Builds a hand with a rope as its child, fires it at a near point, a far one, thin air and a
 * crate, and reads the line's last point back in world space to see where the rope ends.
 */
#include "game/character/rope/rope.hpp"

#include "engine/effects/ribbons.hpp"
#include "engine/render/material.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class RopeTest : public RunTest {
protected:
    Vec3 End() const { return rope->Host().PointToWorld(line->Points.back()); }

    Ref<Object> hand = Build(
        R"({"children": {"Rope": {"extends": "effects/rope", "Rope": {"HookPlaceholder": "..", "mat": "materials/effects/rope"}}}})");
    Ref<Rope> rope = hand->FindInChildren<Rope>();
    Ref<Line> line = hand->FindInChildren<Line>();
};

TEST_F(RopeTest, SpiralsOutThenHoldsItsTargetWhileTheHandMoves) {
    rope->ShootTarget({0, 0, 0.9f}, 0.2f, 0.2f);
    EXPECT_FALSE(line->Enabled());

    rope->ShootTarget({50, 0, 0}, 0.2f, 0.2f);
    ASSERT_EQ(line->Points.size(), 202u);
    EXPECT_NEAR(Length(Vec2(line->Points[1])), 0.1f, 0.002f);
    EXPECT_TRUE(Near(End(), {50, 0, 0}));

    RunSeconds(0.45f);
    // The line's points are local to the rope, so the last one must be recomputed for its world
    // position to stay put while the hand moves.
    hand->SetPosition({10, 5, 0});
    RunFrames();
    EXPECT_EQ(line->Points.size(), 2u);
    EXPECT_TRUE(Near(End(), {50, 0, 0}));
}

TEST_F(RopeTest, MissShrinksBackOverATenthOfASecond) {
    rope->ShootFail(kForward, 30, 0.2f, 0.2f);
    // The two 0.2 s phases end at 0.4 s, so this is 0.06 s into the 0.1 s shrink; another 0.1 s
    // takes it past the end.
    RunSeconds(0.46f);
    EXPECT_TRUE(line->Enabled());
    EXPECT_TRUE(Near(End(), {0, 0, 30}));
    EXPECT_NEAR(rope->mat->Number("_Progress"), 0.5f, 0.25f);
    RunSeconds(0.1f);
    EXPECT_FALSE(line->Enabled());
}

TEST_F(RopeTest, KeepsItsEndWhenWhatItHoldsIsDestroyed) {
    const auto crate = Build(R"({"position": [0, 0, 8]})");
    rope->ShootMovingTarget(crate, kUp, 0.2f, 0.2f);
    RunSeconds(0.5f);
    crate->DestroyNow();
    RunFrames();
    EXPECT_TRUE(Near(End(), {0, 1, 8}));
}

}  // namespace
