/*
 * Checks where the camera modes put the view as the hero moves, turns or stands still. A test
 * enters a mode through the director, changes the hero, the configuration or the input, runs
 * frames, and compares the view's place, yaw and tilt with worked values. The director holds the
 * current mode and its target, so shop modes must hand both back. The developer modes also need
 * the matching input preset, which is set before the mode is entered.
 */
#include "engine/input/input_feed.hpp"
#include "engine/os/screen.hpp"
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/modes/developer/look_at_camera_mode.hpp"
#include "game/camera_input/modes/developer/orbit_camera_mode.hpp"
#include "game/camera_input/modes/third_person_camera_mode.hpp"
#include "game/shop/counter/ammo_shop.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

using CameraModesTest = CameraRigTest;

TEST_F(CameraModesTest, ASwitchBlendsAndAFastOneEndsSooner) {
    CameraCollision::Instance()->Find<Config>()->SetFloat("Default", "ClipSpeed", 1);
    Enter(ModeType::ThirdPerson);
    for (const bool fast : {false, true}) {
        const Vec3 before = view->Position();
        hero->Move({50, 0, 0});
        director->SetMode(fast ? ModeType::ThirdPerson : ModeType::ThirdPersonBig, fast);
        RunFrames();
        // The hero has just jumped 50 m, so a view that cut straight to its new place would fail
        // here. After 0.55 seconds only the fast blend is within 2.1 m, close to the resting
        // distance of 2.
        EXPECT_LT(Distance(view->Position(), before), 1);
        RunSeconds(0.55f);
        EXPECT_EQ(DistanceToHero() < 2.1f, fast);
        RunSeconds(1);
        EXPECT_TRUE(Near(view->Position(), hero->Position() + kBack * 2.0f, 0.01f));
    }
    // No shop mode belongs to this rig, so asking for one by type throws, and the mode from the
    // last pass, ThirdPerson, stays current.
    EXPECT_THROW(director->SetMode(ModeType::Shop), Error);
    EXPECT_EQ(director->GetCurrentCameraMode()->Type(), ModeType::ThirdPerson);
    EXPECT_TRUE(director->IsInCameraFrustrum(hero->Position()));
    // The view is 2 m behind the hero, so this point lies 3 m behind the view.
    EXPECT_FALSE(director->IsInCameraFrustrum(hero->Position() + kBack * 5.0f));
}

TEST_F(CameraModesTest, ABlendSurvivesAPause) {
    Enter(ModeType::ThirdPerson);
    hero->Move({50, 0, 0});
    director->SetMode(ModeType::ThirdPersonBig);
    RunFrames(2);
    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    RunFrames(2);
    // The blend starts about 50 m away, and four running frames cover little of that. One that
    // ended or skipped ahead during the pause would be near 2 m.
    EXPECT_GT(DistanceToHero(), 40);
}

TEST_F(CameraModesTest, OnFootTheViewIsHeldThenTurnsWithinItsLimitsAndSwingsBack) {
    Look(0.1f, 0);
    EXPECT_NEAR(Yaw(), 0, 0.01f);

    Enter(ModeType::ThirdPerson);
    Look(0.1f, -0.4f);
    // A look of 0.1 turns by 0.8 radians, which is 45.8 degrees; the tilt stops at its limit of
    // 80.
    EXPECT_NEAR(Yaw(), Degrees(0.8f), 0.1f);
    EXPECT_NEAR(Tilt(), 80, 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(Yaw(), Degrees(0.8f), 0.1f);

    director->GetCurrentCameraMode().As<ThirdPersonCameraMode>()->AutoReset = true;
    // Any look restarts the wait: the view has not swung back 0.9 seconds later, but is nearly
    // behind the hero again after another second.
    Look(0.01f, 0);
    RunSeconds(0.9f);
    EXPECT_GT(Yaw(), 45);
    RunSeconds(1);
    EXPECT_LT(Angle(view->Forward(), kForward), 8);
}

TEST_F(CameraModesTest, TheFollowPointLeavesItsDeadZoneOnlyByTheExcess) {
    Enter(ModeType::ThirdPerson).SetVector2("Default", "DeadZone", {1, 3});
    RunFrames();
    hero->SetPosition({0, 0, 2.5f});
    RunSeconds(1);
    // 2.5 m along the view is within the zone's 3, so nothing moves. Sideways the zone is 1, so
    // the same 2.5 m moves the view by 1.5. The hero goes back to the origin in between so that
    // both moves start from the zone's middle.
    EXPECT_TRUE(Near(view->Position(), {0, 0, -2}, 0.01f));
    hero->SetPosition(kZero);
    RunSeconds(1);
    hero->SetPosition({2.5f, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(Near(view->Position(), {1.5f, 0, -2}, 0.01f));
}

TEST_F(CameraModesTest, AnOrthographicSetShowsTheSameSpan) {
    Config& config = Enter(ModeType::ThirdPerson);
    config.SetBool("Aim", "Orthographic", true);
    config.SetCameraMode("Aim");
    RunFrames();
    EXPECT_TRUE(camera->Orthographic);
    EXPECT_NEAR(camera->OrthographicSize, 1, 0.01f);
}

TEST_F(CameraModesTest, InAVehicleItPullsBackAndFollowsTheTravelDownToATenthOfTheThreshold) {
    Enter(ModeType::ThirdPersonVehicle);
    // The speeds bracket two thresholds. From rest, 4 a second is too slow to turn the view and 40
    // is enough; once it follows, 1 a second still turns it, but 0.4 does not.
    MoveHero({4, 0, 0}, 2);
    EXPECT_NEAR(Yaw(), 0, 0.1f);
    MoveHero({40, 0, 0}, 8);
    EXPECT_NEAR(Yaw(), 90, 1);
    EXPECT_NEAR(DistanceToHero(), 4, 0.05f);
    MoveHero({0, 0, 1}, 8);
    EXPECT_NEAR(Yaw(), 0, 1);
    MoveHero({0.4f, 0, 0}, 2);
    EXPECT_NEAR(Yaw(), 0, 1);
}

TEST_F(CameraModesTest, InTheAirItPitchesWithTheDive) {
    Enter(ModeType::Fly);
    MoveHero(FromEuler(30, 0, 0) * kForward * 20.0f, 6);
    EXPECT_NEAR(Tilt(), 30, 1);
}

TEST_F(CameraModesTest, TheSharksCameraPitchesWithIt) {
    hero->SetEuler({20, 90, 0});
    Enter(ModeType::Shark);
    // The 7 m go back along the pitched direction, so a nose 20 degrees down lifts the view by 7 *
    // sin(20) = 2.4 m on top of the 4.
    EXPECT_TRUE(Near(view->Position(), kUp * 4.0f - hero->Forward() * 7.0f, 0.01f));
}

TEST_F(CameraModesTest, TheDeadAreCircledAtAFixedTilt) {
    Enter(ModeType::Dead);
    const float before = Yaw();
    RunSeconds(1);
    // It circles at half a radian, 28.6 degrees, a second.
    EXPECT_NEAR(AngleDifference(before, Yaw()), Degrees(0.5f), 0.6f);
    EXPECT_NEAR(Tilt(), 50, 0.01f);
    EXPECT_NEAR(DistanceToHero(), 2, 0.01f);
}

TEST_F(CameraModesTest, TheShopGlidesBesideTheItem) {
    const auto shelf = Build(R"({"position": [10, 0, 0], "ShopCameraMode": {"CameraSpeed": 0.2},
                                 "children": {"Item": {"position": [0, 1, 3]}}})");
    director->SetCameraTarget(shelf->FindChild("Item"));
    director->SetMode(shelf->Find<CameraMode>());
    RunSeconds(4);
    // The item stands at (10, 1, 3) in the world, and the view stops 2 m short of it, facing along
    // x.
    EXPECT_TRUE(Near(view->Position(), {8, 1, 3}, 0.05f));
    EXPECT_NEAR(Yaw(), 90, 1);
}

TEST_F(CameraModesTest, TheAmmunitionCounterShowsItsWeaponAndGivesTheViewBackOrLeavesItAloneWithoutAMode) {
    const auto walking = Enter(ModeType::ThirdPerson).Host().Find<CameraMode>();
    for (const bool withMode : {false, true}) {
        const auto counter =
            Build(
                R"({"position": [10, 0, 0], "AmmoShop": {"Weapons": [{"WeaponObject": "Gun"}], "lastMovableObject": "Gun"},
            "children": {"Gun": {"position": [0, 1, 3]}, "View": {"active": false, "ShopCameraMode": {}}}})")
                ->Find<Game::Shop::AmmoShop>();
        // Without a mode the counter must leave the director's mode and target alone, which is
        // what the first pass checks.
        if (withMode) counter->cameraMode = counter->Host().FindChild("View")->Find<CameraMode>();
        counter->InitCamera();
        EXPECT_EQ(director->GetCurrentCameraMode(), withMode ? counter->cameraMode : walking);
        EXPECT_EQ(director->CameraTarget, withMode ? counter->Weapons[0].WeaponObject : hero);
        RunFrames();
        counter->DeInitShop();
        EXPECT_EQ(director->GetCurrentCameraMode(), walking);
        EXPECT_EQ(director->CameraTarget, hero);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CameraModesTest, LookAtTurnsOnTheSpotAndReportsItsEndOnce) {
    Enter(ModeType::LookAt);
    const Vec3 place = view->Position();
    hero->SetPosition(place + Vec3(10, -1, 0));
    RunSeconds(6);
    EXPECT_NEAR(Yaw(), 90, 1);
    EXPECT_TRUE(Near(view->Position(), place));

    const auto mode = director->GetCurrentCameraMode().As<LookAtCameraMode>();
    int finished = 0;
    mode->RegisterFinishCallback({mode, "count", [&] { ++finished; }});
    // Losing its target ends the mode. The second of frames that follows would show a callback
    // repeated each frame.
    director->SetCameraTarget(nullptr);
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(CameraModesTest, EachDeveloperModeAnswersItsPreset) {
    struct Case {
        ModeType mode;
        InputPreset preset;
        const char* key;
    };
    // The strategy camera scrolls when the pointer is at the screen's edge, so the middle keeps
    // the idle frames still.
    InputFeed::MouseTo(Screen::Size() / 2.0f);
    for (const Case& each :
         {Case{ModeType::FPS, InputPreset::FPS, "Right"}, Case{ModeType::Debug, InputPreset::FPS, "W"},
          Case{ModeType::Orbit, InputPreset::Orbit, "D"}, Case{ModeType::RPG, InputPreset::RPG, "Q"},
          Case{ModeType::RTS, InputPreset::RTS, "W"}}) {
        SCOPED_TRACE(EnumName(each.mode));
        InputManager::Instance()->InputPreset = each.preset;
        Enter(each.mode);
        const Vec3 ahead = view->PointToWorld(kForward);
        RunFrames(10);
        EXPECT_TRUE(Near(view->PointToWorld(kForward), ahead, 0.01f));
        InputFeed::Key(each.key, true);
        RunFrames(10);
        InputFeed::Key(each.key, false);
        EXPECT_GT(Distance(view->PointToWorld(kForward), ahead), 0.2f);
    }
}

TEST_F(CameraModesTest, TheStrategyCameraKeepsTheGrabbedPointUnderThePointerAndStaysOnItsMap) {
    InputManager::Instance()->InputPreset = InputPreset::RTS;
    InputFeed::MouseTo(Screen::Size() / 2.0f);
    Enter(ModeType::RTS);
    InputFeed::Key("Mouse1", true);
    RunFrames(3);
    InputFeed::MouseTo({900, 200});
    RunFrames(20);
    // The origin was under the pointer when the button went down, so it must be under the
    // pointer's new place once the drag settles.
    EXPECT_LT(Distance(Vec2(camera->WorldToScreen(kZero)), {900, 200}), 2);

    InputFeed::Key("Mouse1", false);
    InputFeed::Key("W", true);
    RunSeconds(10);
    // The looked-at point is 10 m ahead. W moves it diagonally over the map, and both x and z stop
    // at 50.
    EXPECT_TRUE(Near(view->Position() + view->Forward() * 10.0f, {-50, 0, 50}, 0.1f));
}

TEST_F(CameraModesTest, TheOrbitViewersPanKeepsThePivotWithinItsDragLimitsAndMovesTheCameraAsFar) {
    Config& config = Enter(ModeType::Orbit);
    const auto orbit = director->GetCurrentCameraMode().As<OrbitCameraMode>();
    config.SetVector2("Default", "DragLimitX", {-1, 1});
    config.SetVector2("Default", "DragLimitY", {-1, 1});
    for (const auto& [limited, expected] :
         std::vector<std::pair<bool, Vec3>>{{false, {5, 0.5f, 0}}, {true, {1, 0.5f, 0}}}) {
        config.SetBool("Default", "DragLimits", limited);
        // This puts the pivot back on the hero; otherwise the 5 m of the first pass would carry
        // over into the limited one.
        orbit->SetCameraTarget(hero);
        RunSeconds(0.5f);
        const Vec3 before = view->Position();
        orbit->PanCameraDelta({5, 0.5f, 0});
        EXPECT_TRUE(Near(view->Position() - before, expected)) << limited;
    }
}

TEST_F(CameraModesTest, TheStrategyCameraMovesAtTheSameSpeedByTheScreensEdgeAtAnyFrameRate) {
    InputManager::Instance()->InputPreset = InputPreset::RTS;
    InputFeed::MouseTo(Screen::Size() / 2.0f);
    Enter(ModeType::RTS);
    std::vector<float> travelled;
    for (const float frameSeconds : {1 / 30.0f, 1 / 60.0f, 1 / 144.0f}) {
        InputFeed::MouseTo({Screen::Size().x - 1, Screen::Size().y / 2});
        const Vec3 before = view->Position();
        // Rounding in the sum may add a frame, at most 1/30 of the distance, which the 5 percent
        // allowed below covers.
        for (float time = 0; time < 1; time += frameSeconds) run->Frame(frameSeconds);
        travelled.push_back(Distance(view->Position(), before));
        InputFeed::MouseTo(Screen::Size() / 2.0f);
        RunSeconds(0.5f);
    }
    // "ScreenBorderSpeed" 1 a second, times the zoom factor of the 10 m distance.
    const float metresPerSecond = 10 / (std::log(10.0f) + 1);
    // 10 / (2.303 + 1) is about 3.03 m.
    for (const float metres : travelled) EXPECT_NEAR(metres, metresPerSecond, 0.05f * metresPerSecond);
}

}  // namespace
