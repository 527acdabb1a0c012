/*
 * Drives the on-screen controls with fed touches, mouse moves and keys, and checks the axes and
 * buttons the game reads from them. Input goes in through InputFeed or VirtualControls, frames run
 * so that the widgets take it up, and Controls gives the result. The first tests build one widget
 * on an empty canvas; the later ones load the game's own controls scene and switch its panels.
 * Positions are pixels on a screen 1280 wide with its middle at (640, 360).
 */
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/input/virtual_controls.hpp"
#include "engine/ui/ui.hpp"
#include "game/camera_input/panels/controls_panel_manager.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/vehicles/body/vehicle_type.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using Game::Controls;
using Game::ControlsType;
using Game::Vehicle::VehicleType;

namespace {

class WidgetsTest : public RunTest {
protected:
    /// A widget that fills the screen, with the children "Base" and "Thumb".
    static void Show(const std::string& widget) {
        // The widget text is spliced in as bare members, so it must be one or more "Name": {...}
        // pairs without outer braces.
        Build(R"({"Canvas": {}, "children": {"Widget": {"Box": {"pivot": [1, 0]}, "Picture": {}, )" + widget +
              R"(, "children": {"Base": {"Box": {"size": 200}}, "Thumb": {"Box": {"size": 50}}}}}})");
    }
    void Touch(TouchPhase phase, Vec2 position, int finger = 0) {
        InputFeed::Touch(finger, phase, position);
        RunFrames();
    }
    void Key(const char* name, bool down) {
        InputFeed::Key(name, down);
        RunFrames();
    }
    static Vec2 Axes(const std::string& suffix = "") {
        return {Controls::GetAxis("Horizontal" + suffix), Controls::GetAxis("Vertical" + suffix)};
    }
};

TEST_F(WidgetsTest, AStickFillsASquareAlongItsCurveWhileItsThumbKeepsToACircle) {
    Show(R"("Joystick": {"Base": "Base", "Thumb": "Thumb", "InputModefaer": [[0, 0], [0.5, 0.2], [1, 1]]})");
    const Ref<Object> thumb = Scenes::FindObject("Thumb");
    Touch(TouchPhase::Down, {300, 300});
    Touch(TouchPhase::Move, {250, 300});
    // The base is 200 across, so 50 pixels left of the press is half its radius, and the curve
    // turns 0.5 into 0.2 with the sign kept.
    EXPECT_EQ(Axes(), Vec2(-0.2f, 0));
    Touch(TouchPhase::Move, {450, 450});
    // 150 pixels each way is past the radius of 100: each axis is cut to 1 by itself, while the
    // thumb stops 100 pixels along the diagonal.
    EXPECT_EQ(Axes(), Vec2(1, 1));
    EXPECT_NEAR(Distance(Vec2(thumb->Position()), {300, 300}), 100, 0.01f);
    Touch(TouchPhase::Up, {450, 450});
    EXPECT_EQ(Axes(), Vec2());
    EXPECT_TRUE(Near(thumb->Position(), {640, 360, 0}));
}

TEST_F(WidgetsTest, AJoyPadFollowsTheMouseAndTurnsOnBeyondItsDeadZone) {
    Show(R"("JoyPad": {"Base": "Base", "Thumb": "Thumb", "PadControlStyle": "Look", "JoySensitivityLimit": 0.2})");
    InputFeed::MouseTo({600, 300});
    Key("Mouse1", true);
    EXPECT_EQ(Axes(), Vec2());
    InputFeed::MouseTo({660, 315});
    RunFrames();
    EXPECT_FLOAT_EQ(Axes().x, 60.0f / 1280);
    RunFrames();
    // With the pointer at rest, its offset from the press counts instead of the swipe: 60 of 100
    // pixels is 0.6, and (0.6 - 0.2) / (1 - 0.2) = 0.5. The 15 pixels of y are 0.15, inside the
    // dead zone.
    EXPECT_NEAR(Axes().x, 0.5f, 0.001f);
    EXPECT_EQ(Axes().y, 0);
}

TEST_F(WidgetsTest, AWheelIgnoresItsMiddleAndTheFlipStopsAtItsLimitAndTurnsBack) {
    Show(R"("Game.UI.Wheel": {"WheelImage": "Base", "MaxMinRotationAngle": 180})");
    const auto onRim = [](float degrees) {
        return Vec2(640, 360) + Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * 100.0f;
    };
    Touch(TouchPhase::Down, {640, 360});
    for (const float degrees : {0.0f, 40.0f, 80.0f, 100.0f, 110.0f}) Touch(TouchPhase::Move, onRim(degrees));
    // Half of 180 is 90 degrees, which the moves give as 40 + 40 + 10: the way out from the middle
    // and the step from 80 to 100, across the vertical, add nothing.
    EXPECT_NEAR(Axes().x, 0.5f, 0.001f);
    for (const float degrees : {160.0f, 210.0f, 260.0f}) Touch(TouchPhase::Move, onRim(degrees));
    EXPECT_EQ(Axes().x, 1);
    Touch(TouchPhase::Up, onRim(260));
    RunSeconds(1);
    EXPECT_NEAR(Axes().x, 0.36f, 0.01f);
}

TEST_F(WidgetsTest, AnAxisButtonStepsOnceAPressHoweverLongItIsHeld) {
    Show(R"("Game.UI.AxisTouchButton": {"axisValue": -1})");
    Touch(TouchPhase::Down, {300, 300});
    // One frame's step at a rate of 3 a second; holding the button must not add to it.
    const float step = 3 * Time::Delta();
    EXPECT_FLOAT_EQ(Axes().x, -step);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Axes().x, -step);
    Touch(TouchPhase::Up, {300, 300});
    EXPECT_EQ(Axes().x, 0);
}

TEST_F(WidgetsTest, AnInputButtonClicksItsButtonOnceAPressOfItsName) {
    Show(R"("PushButton": {}, "Game.UI.InputButton": {"InputButtonName": "Jump"})");
    int clicks = 0;
    Scenes::FindObject("Widget")->Find<PushButton>()->Clicked.Add(nullptr, "count", [&] { ++clicks; });
    for (int press = 0; press < 2; ++press) {
        VirtualControls::Press("Jump");
        RunSeconds(0.5f);
        VirtualControls::Release("Jump");
        // Frames run with the name released, so that the second press is a new one to the button.
        RunFrames();
    }
    EXPECT_EQ(clicks, 2);
}

/// The pack's own control panels, on a bare canvas.
class ControlPanelsTest : public WidgetsTest {
protected:
    ControlPanelsTest() {
        Pack::Provide("scenes/Controls.json", R"({"extends": ["camera_input/bare_canvas", "scenes/game/controls"]})");
        run->LoadFirstScene("Controls");
        RunFrames(2);
    }

    static Vec2 MiddleOf(const char* path) { return Box::ScreenAreaOf(*Scenes::FindObject(path)).Center(); }
};

TEST_F(ControlPanelsTest, EveryVehiclesPanelTakesOverKeysAndMouse) {
    // Both keys go down once and stay down, so each panel that opens has to pick up keys already
    // held.
    Key("W", true);
    Key("D", true);
    for (const VehicleType vehicle : EnumValues<VehicleType>()) {
        SCOPED_TRACE(EnumName(vehicle));
        Controls::SetControlsByVehicle(vehicle);
        RunFrames();
        InputFeed::MouseBy({128, 0});
        RunFrames();
        EXPECT_EQ(Axes(), Vec2(1, 1));
        // 128 of 1280 pixels is 0.1, and a frame without mouse movement brings the axis back to 0.
        EXPECT_FLOAT_EQ(Axes("_R").x, 0.1f);
        RunFrames();
        EXPECT_EQ(Axes("_R"), Vec2());
    }
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    Controls::SetControlsSubPanel(ControlsType::Character, 2);
    RunFrames();
    EXPECT_TRUE(Scenes::FindObject("OnFlyControls"));
    EXPECT_FALSE(Scenes::FindObject("OnGroundControls"));
    EXPECT_EQ(Axes(), Vec2(1, 1));
}

TEST_F(ControlPanelsTest, TheGetOutButtonComesLateEvenToAClosedPanel) {
    EXPECT_THROW(Game::HelicopterControlPanel::Instance(), Error);
    Controls::SetControlsByVehicle(VehicleType::Copter);
    const Ref<Object> button = Game::HelicopterControlPanel::Instance()->GetOutButton;
    RunSeconds(4.9f);
    EXPECT_FALSE(button->Active());
    // The panel closes at 4.9 seconds and the button is on by 5.1, so the delay has to run on
    // without its panel.
    Controls::SetControlsByType(ControlsType::Character);
    RunSeconds(0.2f);
    EXPECT_TRUE(button->Active());
}

TEST_F(ControlPanelsTest, TheFireButtonTurnsTheViewWithItsOwnFingerAfterAnEarlierOneLifts) {
    const Vec2 fire = MiddleOf("Fire");
    Touch(TouchPhase::Down, MiddleOf("Move"), 0);
    Touch(TouchPhase::Down, fire, 1);
    // Finger 0 lifts first, so the button must know its finger by number, not by its place among
    // the touches.
    Touch(TouchPhase::Up, MiddleOf("Move"), 0);
    EXPECT_TRUE(Controls::GetButton("Fire"));
    EXPECT_EQ(Axes("_R"), Vec2());
    Touch(TouchPhase::Move, fire - Vec2(32, 0), 1);
    EXPECT_NEAR(Axes("_R").x, -0.025f, 1e-5f);

    Touch(TouchPhase::Up, fire, 1);
    EXPECT_FALSE(Controls::GetButton("Fire"));
    Touch(TouchPhase::Down, {640, 400});
    Touch(TouchPhase::Move, {640, 464});
    // Vertical swipes are measured against the width too: 64 / 1280 = 0.05.
    EXPECT_FLOAT_EQ(Axes("_R").y, 0.05f);
}

TEST_F(ControlPanelsTest, KeysWorkOnlyWhatIsShownAndUncovered) {
    Key("R", true);
    EXPECT_FALSE(Controls::GetButton("ShootRope"));
    Scenes::FindObject("RopeButton", Inactive::Include)->SetActive(true);
    RunFrames();
    EXPECT_FALSE(Controls::GetButton("ShootRope")) << "it takes a new press";

    Key("Left Shift", true);
    Key("W", true);
    EXPECT_TRUE(Controls::GetButton("Sprint"));
    const Ref<Object> mask = Build(R"({"Box": {}, "Picture": {}})", Scenes::FindObject("Canvas"));
    RunFrames();
    EXPECT_FALSE(Controls::GetButton("Sprint"));
    EXPECT_EQ(Axes(), Vec2());
    EXPECT_FALSE(Mouse::Captured());

    mask->Destroy();
    RunFrames();
    // Shift was pressed while its button was shown, so it counts again without a new press, unlike
    // R above.
    EXPECT_TRUE(Controls::GetButton("Sprint"));
    EXPECT_TRUE(Mouse::Captured());
}

TEST_F(ControlPanelsTest, AClickWithTheFreeMouseIsNoShotEvenOnceItIsCapturedAgain) {
    InputFeed::MouseTo({640, 500});
    Key("Left Alt", true);
    EXPECT_FALSE(Mouse::Captured());
    Key("Mouse1", true);
    // Alt is let go with the mouse button still down, so the capture returns in the middle of a
    // click; only the next press may fire.
    Key("Left Alt", false);
    RunFrames(2);
    EXPECT_TRUE(Mouse::Captured());
    EXPECT_FALSE(Controls::GetButton("Fire"));

    Key("Mouse1", false);
    Key("Mouse1", true);
    InputFeed::MouseBy({0, 64});
    RunFrames();
    EXPECT_TRUE(Controls::GetButton("Fire"));
    EXPECT_FLOAT_EQ(Axes("_R").y, 0.05f);
}

TEST_F(ControlPanelsTest, KeysMoveTheThrustAndChangeTheStation) {
    Controls::SetControlsByVehicle(VehicleType::Aircraft);
    Key("Left Shift", true);
    RunSeconds(1);
    EXPECT_NEAR(Game::AircraftControlPanel::Instance()->AircraftSpeedSlider->Share(), 0.5f, 0.02f);

    Controls::SetControlsByVehicle(VehicleType::Car);
    Key("Z", true);
    EXPECT_EQ(Controls::GetAxis("Radio"), -1);
    Key("Z", false);
    EXPECT_EQ(Controls::GetAxis("Radio"), 0);
}

}  // namespace
