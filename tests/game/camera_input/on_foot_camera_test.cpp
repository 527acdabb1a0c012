/*
 * Checks what turns the on-foot camera besides the player's look: running sideways, levelling
 * while moving, a reset and an aim press, and also the height it takes from a crouching hero. Most
 * tests write the input slots directly, run frames and read the view's yaw or tilt. A written slot
 * keeps its value until it is written again, so a test must clear what it sets. The last test runs
 * the game's own hero and camera settings instead.
 */
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/modes/third_person_camera_mode.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

/// The on-foot camera, with the input slots written by hand as the custom preset lets one.
class OnFootCameraTest : public CameraRigTest {
protected:
    OnFootCameraTest() {
        InputManager::Instance()->InputPreset = InputPreset::Custom;
        // The preset is taken up as frames run, so this has to come before the first writes, or
        // another preset could overwrite them.
        RunFrames();
        config = &Enter(ModeType::ThirdPerson);
        mode = director->GetCurrentCameraMode().As<ThirdPersonCameraMode>();
        Write(InputType::Rotate, Vec2());
        Write(InputType::Move, Vec2());
    }

    static void Write(InputType type, InputSlot::Boxed value) { InputManager::Instance()->GetInput(type).Write(value); }

    void Turn(Vec2 input) {
        Write(InputType::Rotate, input);
        RunFrames();
        // Without this the view would go on turning in the frames that follow.
        Write(InputType::Rotate, Vec2());
    }

    Config* config = nullptr;
    Ref<ThirdPersonCameraMode> mode;
};

TEST_F(OnFootCameraTest, RunningSidewaysDriftsTheViewTowardsTheRunningSide) {
    // 0.2 radians a metre of level travel, times "FollowCoef" 1 and the sideways share of the stick.
    for (const float sideways : {1.0f, -1.0f, 0.0f}) {
        SCOPED_TRACE(sideways);
        Enter(ModeType::ThirdPerson);
        Write(InputType::Move, Vec2(sideways, 0.0f));
        const float before = Yaw();
        MoveHero({3, 0, 0}, 1);
        // 3 m at 0.2 radians a metre is 0.6 radians, or 34.4 degrees, to the stick's side.
        EXPECT_NEAR(AngleDifference(before, Yaw()), sideways * Degrees(0.6f), 2);
        Write(InputType::Move, Vec2());
    }
}

TEST_F(OnFootCameraTest, ATeleportCountsAsFiveMetresAFrame) {
    // With the coefficient at 1, nine frames of 5 m would turn the view by 9 radians, more than a
    // full circle, and the difference of angles could not show it. At 0.01 it is 0.09 radians, or
    // 5.2 degrees.
    config->SetFloat("Default", "FollowCoef", 0.01f);
    Write(InputType::Move, Vec2(1, 0));
    RunSeconds(1);
    std::vector<float> drifts;
    for (const float jump : {100.0f, 1000.0f}) {
        const float before = Yaw();
        hero->Move({jump, 0, 0});
        RunSeconds(0.5f);
        drifts.push_back(AngleDifference(before, Yaw()));
    }
    // The follow point averages nine samples, so it arrives in nine frames, each a move of over 5 m.
    for (const float drift : drifts) EXPECT_NEAR(drift, Degrees(9 * 5 * 0.01f * 0.2f), 0.05f);
}

TEST_F(OnFootCameraTest, ThePitchLevelsOutOnlyWhileTheHeroMoves) {
    // Off, so that a swing back behind the hero cannot be taken for the pitch levelling out.
    mode->AutoReset = false;
    config->SetFloat("Default", "DefaultYRotation", 20);
    config->SetFloat("Default", "AutoYRotation", 1);
    Turn({0, -0.4f});
    ASSERT_NEAR(Tilt(), 80, 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(Tilt(), 80, 0.1f);
    MoveHero({0, 0, 3}, 2);
    EXPECT_NEAR(Tilt(), 20, 0.5f);
}

TEST_F(OnFootCameraTest, AResetHoldsTheViewBehindTheHeroForATenthOfASecond) {
    Turn({0.5f, 0});
    ASSERT_GT(std::abs(Yaw()), 10);
    mode->AutoReset = false;
    Write(InputType::Reset, true);
    RunFrames();
    // Left set, the slot would ask for a reset again and the hold would not run out.
    Write(InputType::Reset, false);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    Turn({0.5f, 0});
    // The turn falls within the tenth of a second and is dropped, not kept for later.
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    RunSeconds(0.1f);
    Turn({0.5f, 0});
    EXPECT_GT(std::abs(Yaw()), 10);
}

TEST_F(OnFootCameraTest, AnAimPressTurnsTowardsTheAutoAimTargetForItsDurationOnly) {
    const auto aim = Build(R"({"TargetManager": {}})")->Find<TargetManager>();
    // Disabled, so that the target written by hand below is the one the camera finds.
    aim->SetEnabled(false);
    aim->UseAutoAim = true;
    aim->AutoAimTarget = Build(R"({"position": [6, 0, 4]})");
    const auto aimFor = [&](float seconds) {
        const float before = Yaw();
        Write(InputType::Aim, true);
        RunSeconds(seconds);
        return AngleDifference(before, Yaw());
    };
    const auto release = [&] {
        Write(InputType::Aim, false);
        RunFrames();
    };
    const float firstTurn = aimFor(0.2f);
    EXPECT_GT(firstTurn, 5);
    // Holding the button on does not prolong the turn, although the target has not been reached:
    // the next press still turns further.
    EXPECT_NEAR(aimFor(1), 0, 0.01f);
    release();
    EXPECT_GT(aimFor(0.2f), 1);
    release();

    aim->UseAutoAim = false;
    Enter(ModeType::ThirdPerson);
    EXPECT_NEAR(aimFor(1), 0, 0.01f);
}

TEST_F(OnFootCameraTest, ACrouchLowersTheHeadPointToOnePointTwoMetres) {
    // A ceiling within the target sphere leaves the pivot on the head point, and the level view at its height.
    config->SetVector3("Default", "TargetOffset", {0, 10, 0});
    CameraCollision::Instance()->Find<Config>()->SetFloat("Default", "TargetSphereRadius", 5);
    // The underside is at 3.9 m, which is 2.3 m above the standing head point and 2.7 m above the
    // crouching one, both within the radius of 5.
    Build(R"({"position": [0, 4, 0], "BoxCollider": {"Size": [40, 0.2, 40]}})");
    struct Case {
        bool crouching;
        float headHeight;
    };
    for (const Case& each : {Case{false, 1.6f}, Case{true, 1.2f}}) {
        Write(InputType::Crouch, each.crouching);
        RunSeconds(3);
        EXPECT_NEAR(view->Position().y, each.headHeight, 0.05f) << each.crouching;
    }
}

using ShippedOnFootCameraTest = HeroTest;

TEST_F(ShippedOnFootCameraTest, ThePlayerSeesTheHeroFromFourMetresAndAimsThroughANarrowerLens) {
    const auto director = CameraManager::Instance();
    const auto view = director->ViewCamera;
    RunSeconds(2);
    const Ref<Object> body = Hero().Host();
    // The sideways 0.55 m follows the view's right, made level, and not the body's, since the hero
    // may face another way than the camera.
    const Vec3 pivot = body->Position() + kUp * 1.85f + Flat(view->Host().Right()) * 0.55f;
    EXPECT_NEAR(Distance(view->Host().Position(), pivot), 4.2f, 0.1f);
    EXPECT_NEAR(view->FieldOfView, 60, 0.01f);

    director->GetCurrentCameraMode()->Configuration()->SetCameraMode("Aim");
    RunSeconds(1);
    EXPECT_NEAR(view->FieldOfView, 48, 0.01f);
}

}  // namespace
