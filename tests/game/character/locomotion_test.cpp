/*
 * Drives a walking figure through simulated time and checks its movement states, speeds, landings
 * and animator parameters. Tests edit one shared input, which a helper component passes to the
 * controller in each step, so a change takes effect only once frames run. The fixture lays a floor
 * with its top at height zero and lets the figure settle before a test starts. Obstacle sorting
 * and tweens are checked directly, without steering the figure.
 */
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/character/climbing/tweener.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

/// Hands the controller the same input in every step, as a player would.
class Driver final : public Component {
public:
    // The look point lies far ahead, so walking a few metres hardly changes the direction of view.
    AnimationController::Input input{.lookPos = {0, 0, 1000}};

private:
    void OnStep() override { Find<AnimationController>()->Move(input); }
};
REGISTER_TYPE(Driver);

class LocomotionTest : public RunTest {
protected:
    // The floor is one metre thick and centred at -0.5, which puts its top at 0, the height that
    // the tests compare with. Settling for half a second may itself report a landing, so the list
    // is emptied last and a test counts only its own.
    LocomotionTest() {
        Build(R"({"extends": "scenes/game/foundation", "children": {"SectorManager": null, "StashManager": null}})");
        Block({0, -0.5f, 0}, {400, 1, 400});
        controller->Initialization();
        controller->OnFallImpactCallback = {controller, "test",
                                            [this](Vec3 velocity) { landings.push_back(velocity); }};
        RunSeconds(0.5f);
        landings.clear();
    }

    static Ref<Object> Block(Vec3 center, Vec3 size) {
        const auto block = Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {}})");
        block->SetPosition(center);
        block->Find<BoxCollider>()->SetSize(size);
        return block;
    }

    void Steer(Vec3 direction) {
        input.camMove = direction;
        input.inputMove = {direction.x, direction.z, 0};
    }

    // The jump leaves on release, not on press. The extra frame lets the controller see the
    // released button, so callers can check the jump or the charge right away.
    void HoldJump(float seconds) {
        input.jump = true;
        RunSeconds(seconds);
        input.jump = false;
        RunFrames();
    }

    // The order of these members matters: the controller, the body and the driver are reached
    // through the hero, so it has to come first. They are built before the constructor's body
    // runs, and so before the floor exists. The input is a reference into the driver, so writing
    // to it steers the hero directly.
    Ref<Object> hero = Build(R"({"extends": "walking_figure"})");
    Ref<AnimationController> controller = hero->Find<AnimationController>();
    Ref<Body> body = hero->Find<Body>();
    AnimationController::Input& input = hero->Add<Driver>()->input;
    std::vector<Vec3> landings;
};

TEST_F(LocomotionTest, ChargeSetsTheJumpSpeedAndEachJumpLandsOnce) {
    for (const auto& [held, speed] : {std::pair{0.3f, 21.0f}, {1.5f, 45.5f}}) {
        HoldJump(held);
        EXPECT_NEAR(controller->jumpPower, speed, 0.6f);
        EXPECT_EQ(controller->CurAnimState(), AnimState::Jump);
        // The charge is spent by the jump, so the second, longer hold starts from zero again.
        EXPECT_EQ(controller->JumpCharge(), 0);
        ASSERT_TRUE(RunUntil([&] { return controller->AnimOnGround; }, 10));
        // Waiting on after touching down would catch a second report of the same landing, such as
        // one from a bounce.
        RunSeconds(1);
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_LT(landings[0].y, -7);
        EXPECT_NEAR(hero->Position().y, 0, 0.02f);
        landings.clear();
    }
}

TEST_F(LocomotionTest, ChargeDrainsWhereTheHeroCannotJump) {
    // Holds the button long enough for a real charge, then checks that it is gone 0.4 s after the
    // release without the hero having left the ground.
    const auto expectDrain = [&] {
        HoldJump(0.5f);
        EXPECT_GT(controller->JumpCharge(), 0.4f);
        RunSeconds(0.4f);
        EXPECT_EQ(controller->JumpCharge(), 0);
        EXPECT_TRUE(controller->AnimOnGround);
    };
    input.crouch = true;
    expectDrain();
    EXPECT_NEAR(hero->Find<CapsuleCollider>()->Height(), 1.8f * 0.6f, 0.02f);
    input.crouch = false;
    // The slab is 1 thick and centred at 2.6, so its underside is at 2.1. The hero of 1.8 can
    // stand beneath it but has only 0.3 left above the head.
    Block({0, 2.6f, 0}, {4, 1, 4});
    expectDrain();
}

TEST_F(LocomotionTest, RunsOverAStepBothWaysAndStandsStillOnASlope) {
    // The step is 0.12 high and reaches from z = 5 to z = 11. The 10 metres run below carry the
    // hero up its front edge and down its far one.
    Block({0, 0.06f, 8}, {10, 0.12f, 6});
    Steer(kForward);
    RunSeconds(0.8f);
    const float start = hero->Position().z;
    // The condition is negated: RunUntil has to time out, which means that the hero was on the
    // ground in each step of the two seconds.
    EXPECT_FALSE(RunUntil([&] { return !controller->AnimOnGround; }, 2));
    EXPECT_NEAR(hero->Position().z - start, 10, 0.5f);

    Steer(kZero);
    Block({30, 0, 0}, {10, 1, 10})->SetEuler({20, 0, 0});
    hero->SetPosition({30, 1, 0});
    // The hero is dropped onto a slope of 20 degrees and gets time to come to rest. After that,
    // even a slow slide of 5 mm within two seconds fails the test.
    RunSeconds(1.5f);
    const Vec3 rest = hero->Position();
    EXPECT_FALSE(RunUntil([&] { return Distance(hero->Position(), rest) > 0.005f; }, 2));
}

TEST_F(LocomotionTest, GlidesInALongFallUntilItLands) {
    hero->SetPosition({0, 60, 0});
    ASSERT_TRUE(RunUntil([&] { return controller->IsGliding; }, 4));
    // Gliding may start only once the fall is faster than the threshold, so the speed is read in
    // the step in which the state changes.
    EXPECT_LT(body->Velocity().y, -controller->fallToGlideSpeed);
    EXPECT_FALSE(controller->NeedCollisionCheckInCurrentState());
    Steer(kForward);
    RunFrames(5);
    EXPECT_NEAR(body->Velocity().z, controller->superheroAirSpeed + 0.8f * controller->superheroFastAirSpeed, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return controller->AnimOnGround; }, 10));
    EXPECT_FALSE(controller->IsGliding);
}

TEST_F(LocomotionTest, ClimbsAWallJumpsOffItAndPullsUpOntoItsTop) {
    // The wall's near face is at z = 1 and its top at y = 10, the height expected after the
    // pull-up at the end.
    Block({0, 5, 11}, {20, 10, 20});
    controller->EnableClimbWalls = true;
    // Walks against the wall for 1.5 s, taps jump and reports whether the hero takes hold within a
    // second. It leaves the stick forward, so the hero goes on climbing until a caller steers
    // otherwise.
    const auto getOnTheWall = [&] {
        Steer(kForward);
        RunSeconds(1.5f);
        HoldJump(0.1f);
        return RunUntil([&] { return controller->IsWallClimbing(); }, 1);
    };
    // It takes hold in the step of the jump, with its feet still by the ground, and keeps hold as it climbs.
    ASSERT_TRUE(getOnTheWall());
    EXPECT_LT(hero->Position().y, 0.05f);
    RunSeconds(0.5f);
    EXPECT_TRUE(controller->IsWallClimbing());
    EXPECT_GT(hero->Position().y, 0.6f);
    // Pulling back climbs down. On reaching the ground the hero must let go of the wall and return
    // to the ordinary move state, not hang on at its foot.
    Steer(kBack);
    ASSERT_TRUE(RunUntil([&] { return controller->AnimOnGround; }, 3));
    EXPECT_EQ(controller->CurAnimState(), AnimState::Move);
    EXPECT_FALSE(controller->HasWall());
    RunSeconds(0.5f);
    EXPECT_NEAR(hero->Position().y, 0, 0.02f);

    ASSERT_TRUE(getOnTheWall());
    RunSeconds(1);
    Steer(kZero);
    // With the stick released the climb needs a moment to stop. Only then is the position taken as
    // the reference for clinging still.
    RunSeconds(0.7f);
    const Vec3 clinging = hero->Position();
    RunSeconds(1);
    EXPECT_TRUE(Near(hero->Position(), clinging, 0.03f));
    EXPECT_FALSE(controller->CanShootInCurrentState());

    HoldJump(0.05f);
    // The jump must carry the hero more than a metre away within half a second, without taking
    // hold again on the way.
    EXPECT_FALSE(RunUntil([&] { return controller->IsWallClimbing(); }, 0.5f));
    EXPECT_LT(hero->Position().z, clinging.z - 1);
    ASSERT_TRUE(RunUntil([&] { return controller->AnimOnGround; }, 5));

    // The stick stays forward this time, so the next ground that the hero touches is the top of
    // the wall.
    ASSERT_TRUE(getOnTheWall());
    ASSERT_TRUE(RunUntil([&] { return controller->AnimOnGround; }, 8));
    RunSeconds(0.3f);
    EXPECT_NEAR(hero->Position().y, 10, 0.02f);
    EXPECT_EQ(controller->CurAnimState(), AnimState::Move);
}

TEST_F(LocomotionTest, DeathLastsUntilTheReset) {
    input.die = true;
    RunFrames(2);
    // The die input is released again to show that death lasts by itself and that only the reset
    // ends it.
    input.die = false;
    RunFrames(2);
    EXPECT_EQ(controller->CurAnimState(), AnimState::Death);
    input.reset = true;
    RunFrames(2);
    EXPECT_EQ(controller->CurAnimState(), AnimState::Move);
    EXPECT_TRUE(controller->MainAnimator->State().Is("Grounded"));
}

TEST_F(LocomotionTest, ResetBeforeTheFirstMoveStrikesNoBlow) {
    const auto fresh = Build(R"({"extends": "walking_figure", "position": [5, 0, 0]})")->Find<AnimationController>();
    // The reset is called on both sides of the initialization, since it has to work in either
    // state. This figure has no driver, so nothing calls its Move in between.
    fresh->Reset();
    fresh->Initialization();
    fresh->Reset();
    EXPECT_FALSE(fresh->MainAnimator->Bool("DoMelee"));
    EXPECT_TRUE(fresh->AnimOnGround);
}

TEST_F(LocomotionTest, ObstaclesAreSortedByHeightAndHeadroom) {
    using enum ObstacleType;
    // The block's front face is at z = 2, and the wall point lies 0.25 behind that edge on the
    // top. The point is reported even for the block of 3.5, which is too high to be given a type.
    for (const auto& [height, type] :
         {std::pair{0.8f, ObstacleLow}, {1.2f, ObstacleMedium}, {2.5f, ObstacleHigh}, {3.5f, None}}) {
        const auto block = Block({20, height / 2, 3}, {2, height, 2});
        const Obstacle found = ObstacleHelper::FindObstacle({20, 0, 0}, kForward, 5, 4, LayerMask::All());
        EXPECT_EQ(found.Type, type);
        EXPECT_TRUE(Near(found.WallPoint, {20, height, 2.25f}));
        // Immediate destruction keeps this block out of the next round's search, which looks at
        // the same place without running a frame.
        block->DestroyNow();
    }
    // The slab's underside is at 2.7, only 1.5 above a ledge of 1.2. The same ledge counts as
    // medium in the open, so the lack of headroom alone turns it into None.
    Block({20, 3.2f, 3}, {2, 1, 2});
    EXPECT_EQ(ObstacleHelper::GetType({20, 0, 0}, {20, 1.2f, 3}), None);
}

TEST_F(LocomotionTest, TweenOfADestroyedObjectIsDroppedWithoutItsCallback) {
    const auto kept = Object::Create("Kept");
    const auto destroyed = Object::Create("Destroyed");
    int finished = 0;
    for (const auto object : {kept, destroyed})
        Tweener::Instance()->MoveTo(object, kUp, 0.2f, {hero, "count", [&] { ++finished; }});
    // Six steps are 0.1 s, half of the tween, so the object is half way up when the other one is
    // destroyed.
    RunFrames(6);
    EXPECT_NEAR(kept->Position().y, 0.5f, 0.01f);
    destroyed->Destroy();
    RunSeconds(0.3f);
    EXPECT_EQ(kept->Position(), kUp);
    EXPECT_EQ(finished, 1);
}

TEST_F(LocomotionTest, TheAnimatorIsToldWhetherTheHeroMovesAndHowItAims) {
    struct Case {
        Vec3 stick;
        bool aim;
        bool moving;
    };
    const Animator& animator = *controller->MainAnimator;
    input.sprint = true;
    input.AttackState.MeleeAttackState = MeleeAttackState::None;
    // The second stick component moves the hero in both directions once its size is somewhere
    // between 0.05 and 0.11. The sideways value is passed on as the strafe direction only while
    // aiming.
    for (const Case& each :
         {Case{{0, 0.05f, 0}, true, false}, Case{{0, 0.11f, 0}, true, true}, Case{{0, -0.11f, 0}, true, true},
          Case{{0.3f, 0, 0}, true, true}, Case{{0, 0, 0}, false, false}}) {
        SCOPED_TRACE(testing::Message() << each.stick.x << " " << each.stick.y << " " << each.aim);
        input.AttackState.Aim = each.aim;
        input.inputMove = each.stick;
        RunFrames();
        EXPECT_EQ(animator.Bool("IsMoving"), each.moving);
        EXPECT_EQ(animator.Bool("Strafe"), each.aim);
        EXPECT_FLOAT_EQ(animator.Float("StrafeDir"), each.aim ? each.stick.x : 0);
        EXPECT_TRUE(animator.Bool("Sprint"));
        EXPECT_TRUE(animator.Bool("OnGround"));
    }
}

TEST_F(LocomotionTest, ABlowIsPlayedForItsStepsAndTheCrosshairComesBackAStepLater) {
    const auto aiming = Build(R"({"TargetManager": {}})")->Find<TargetManager>();
    const Animator& animator = *controller->MainAnimator;
    input.AttackState.MeleeWeaponType = Game::Weapons::MeleeWeaponType{};
    const auto step = [&](MeleeAttackState state) {
        input.AttackState.MeleeAttackState = state;
        RunFrames();
    };
    struct Case {
        bool smash;
        MeleeAttackState state;
        bool melee;
        bool smashing;
        bool looks;
        bool hidden;
    };
    const Ref<Object> blast = Build(R"({"active": false})");
    // The rows are consecutive steps, so their order matters. After a kick the crosshair stays
    // hidden through the first step without a blow and returns in the second, while after a smash
    // it is back in the first. Idle still counts as a melee blow; None does not.
    for (const Case& each : {Case{false, MeleeAttackState::HighKickRight1, true, false, true, true},
                             Case{false, MeleeAttackState::None, false, false, true, true},
                             Case{false, MeleeAttackState::None, false, false, true, false},
                             Case{false, MeleeAttackState::Idle, true, false, true, true},
                             Case{true, MeleeAttackState::GroundSmash, false, true, false, true},
                             Case{true, MeleeAttackState::None, false, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << each.smash << " " << static_cast<int>(each.state));
        controller->SmashPrefab = each.smash ? blast : nullptr;
        step(each.state);
        EXPECT_EQ(animator.Bool("DoMelee"), each.melee);
        EXPECT_EQ(animator.Bool("DoSmash"), each.smashing);
        EXPECT_EQ(controller->useIKLook, each.looks);
        EXPECT_EQ(aiming->HideCrosshair, each.hidden);
        if (each.melee) EXPECT_EQ(animator.Int("Melee"), static_cast<int>(each.state));
    }
}

}  // namespace
