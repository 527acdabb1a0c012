/*
 * Drives on-screen touch controls with simulated fingers and checks what the registry reads for
 * them. The fixture loads a scene holding one registry, posts finger events to the input feed and
 * steps the frames, so a reading reflects the event posted just before it. Controls are made
 * through the registry by name, can be placed over a share of the screen, and are read back by
 * that name as axis, button, zoom, rotation or pan. Later tests carry whole layouts through JSON
 * and reach a control through the game's input wrapper.
 */
#include "engine/input/input_feed.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/input/input_wrapper.hpp"
#include "game/camera_input/touch/mobile_controls.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;
using namespace Game::Character::Touch;

namespace {

/// A registry of its own, fed by fingers as a person's reach the game. The screen is 1280 by 720.
class TouchTest : public RunTest {
protected:
    TouchTest() {
        LoadScene(R"({"Touch": {"MobileControls": {}}})");
        registry = Scenes::FindObject("Touch")->Find<MobileControls>();
    }

    // Posts the event first and steps the frames after it, because a reading changes when a frame
    // consumes the event. A test that needs two fingers to move in the same frame must post one of
    // them straight to InputFeed and send the last through here.
    void Finger(int id, TouchPhase phase, Vec2 at) {
        InputFeed::Touch(id, phase, at);
        RunFrames();
    }
    /// From one point to another in even steps, a frame each.
    void Drag(int id, Vec2 from, Vec2 to, int steps = 10) {
        // Starts at 1, since the finger already rests at the start point, and ends on the target,
        // where step equals steps and the share is 1. With two steps from 300 to 305 the finger
        // goes to 302.5 and then 305.
        for (int step = 1; step <= steps; ++step)
            Finger(id, TouchPhase::Move, from + (to - from) * (float(step) / steps));
    }
    /// A control over a share of the screen, from its top left.
    template <class T>
    Ref<T> Place(Ref<T> control, Rect share) {
        // Position and Size are shares of the screen measured from the top, while finger positions
        // are pixels measured from the bottom. Side is set to Arbitrary so that the control is
        // bound to this rectangle.
        control->Position = share.Min();
        control->Size = share.Size();
        control->Side = ControlSide::Arbitrary;
        return control;
    }

    Ref<MobileControls> registry;
};

TEST_F(TouchTest, AStickAnswersQuadraticallyAndIsFullAtSixtyFourPixels) {
    registry->CreateMasterControl("Horizontal", "Vertical", ControlType::Stick, ControlSide::Left);
    const Vec2 start{300, 300};
    Finger(0, TouchPhase::Down, start);
    // The push is measured from the landing point, divided by 64, capped at 1 and squared, with
    // its direction kept. So 48 pixels down gives 0.75 squared, 0.5625, with a minus sign, and 120
    // pixels gives no more than 64 does.
    for (const auto& [push, expected] : std::vector<std::pair<Vec2, Vec2>>{
             {{32, 0}, {0.25f, 0}}, {{64, 0}, {1, 0}}, {{0, -48}, {0, -0.5625f}}, {{120, 0}, {1, 0}}}) {
        Finger(0, TouchPhase::Move, start + push);
        EXPECT_NEAR(registry->GetAxis("Horizontal"), expected.x, 1e-5f) << push.x;
        EXPECT_NEAR(registry->GetAxis("Vertical"), expected.y, 1e-5f) << push.y;
    }
    Finger(0, TouchPhase::Up, start);
    EXPECT_EQ(registry->GetAxis("Horizontal"), 0);

    // The right half is not the left stick's.
    Finger(0, TouchPhase::Down, {900, 300});
    Finger(0, TouchPhase::Move, {964, 300});
    EXPECT_EQ(registry->GetAxis("Horizontal"), 0);
}

TEST_F(TouchTest, AStickBelowFullSensitivityTurnsItsPushTowardsUpByThatShare) {
    const auto stick = registry->CreateMasterControl("Horizontal", "Vertical", ControlType::Stick, ControlSide::Left);
    const Vec2 start{300, 300};
    // A push of 32 pixels to the right reads 0.25; the share of the quarter turn to straight up is the sensitivity.
    for (const float sensitivity : {0.0f, 0.5f, 0.75f, 1.0f}) {
        // At 0.5 the push turns by 45 degrees, so both axes read about 0.177. Full sensitivity is
        // an exception to the formula: it would give a quarter turn, yet the push stays unturned,
        // just as at 0.
        const float turn = sensitivity < 1 ? sensitivity * kPi / 2 : 0;
        stick.As<Stick>()->Sensitivity = sensitivity;
        Finger(0, TouchPhase::Down, start);
        Finger(0, TouchPhase::Move, start + Vec2{32, 0});
        EXPECT_NEAR(registry->GetAxis("Horizontal"), 0.25f * std::cos(turn), 1e-5f) << sensitivity;
        EXPECT_NEAR(registry->GetAxis("Vertical"), 0.25f * std::sin(turn), 1e-5f) << sensitivity;
        Finger(0, TouchPhase::Up, start);
        RunFrames();
    }
}

TEST_F(TouchTest, TheFirstControlOfANameAnswersAndOtherKindsReadAsNothing) {
    registry->CreateMasterControl("Look", "Tilt", ControlType::Stick, ControlSide::Left);
    // Shares its first name with the left stick. The finger on the right half pushes this second
    // stick fully, while the name still answers from the first.
    registry->CreateMasterControl("Look", "Other", ControlType::Stick, ControlSide::Right);
    Place(registry->CreateButton("Fire"), {0.8f, 0.8f, 0.1f, 0.1f});
    Finger(0, TouchPhase::Down, {900, 300});
    Finger(0, TouchPhase::Move, {964, 300});
    EXPECT_EQ(registry->GetAxis("Look"), 0) << "the left stick is first and has no finger";
    EXPECT_EQ(registry->GetAxis("Other"), 0) << "the second name is the y axis";
    EXPECT_EQ(registry->GetAxis("Nobody"), 0);
    // From here on the names exist but are asked for a kind of reading that their control does not
    // give, which yields zero or false and no failure.
    EXPECT_EQ(registry->GetAxis("Fire"), 0);
    EXPECT_FALSE(registry->GetButton("Look"));
    EXPECT_EQ(registry->GetZoom("Fire"), 0);
    EXPECT_EQ(registry->GetPan("Fire"), Vec2());
}

TEST_F(TouchTest, AButtonGoesDownAndUpOnceAndHoldsItsGroupOff) {
    const Ref<InputManager> hub = InputManager::Instance();
    const auto button = Place(registry->CreateButton("Jump"), {0.5f, 0.5f, 0.2f, 0.2f});
    button->DisableInputGroup = InputGroup::Character;
    const Vec2 on{700, 300};  // 720 - 300 = 420 from the top, inside 360..504

    Finger(0, TouchPhase::Down, {100, 100});
    EXPECT_FALSE(registry->GetButton("Jump")) << "a finger that lands elsewhere";
    Finger(0, TouchPhase::Up, {100, 100});

    Finger(0, TouchPhase::Down, on);
    EXPECT_TRUE(registry->GetButtonDown("Jump"));
    EXPECT_TRUE(registry->GetButton("Jump"));
    // The touch has switched off the hub's jump input through the Character group. The release
    // below must switch it on again, or jumping would stay disabled.
    EXPECT_FALSE(hub->GetInput(InputType::Jump).Enabled);
    RunFrames();
    EXPECT_FALSE(registry->GetButtonDown("Jump"));
    EXPECT_TRUE(registry->GetButton("Jump"));
    Finger(0, TouchPhase::Up, on);
    EXPECT_TRUE(registry->GetButtonUp("Jump"));
    EXPECT_FALSE(registry->GetButton("Jump"));
    EXPECT_TRUE(hub->GetInput(InputType::Jump).Enabled);
    RunFrames();
    EXPECT_FALSE(registry->GetButtonUp("Jump"));

    // Another finger held elsewhere does not make the release read again.
    Finger(1, TouchPhase::Down, {100, 100});
    Finger(0, TouchPhase::Down, on);
    Finger(0, TouchPhase::Up, on);
    EXPECT_TRUE(registry->GetButtonUp("Jump"));
    RunFrames();
    EXPECT_FALSE(registry->GetButtonUp("Jump"));
    EXPECT_FALSE(registry->GetButtonDown("Jump"));
}

TEST_F(TouchTest, AToggleFlipsOnEachNewTouchAndKeepsItAfterRelease) {
    const auto button = Place(registry->CreateButton("Walk"), {0.5f, 0.5f, 0.2f, 0.2f});
    button->Toggle = true;
    // The reading is taken after the release and one more step, so it shows the kept state: the
    // first touch sets it, the second clears it and the third sets it again.
    for (const bool expected : {true, false, true}) {
        Finger(0, TouchPhase::Down, {700, 300});
        Finger(0, TouchPhase::Up, {700, 300});
        RunFrames();
        EXPECT_EQ(registry->GetButton("Walk"), expected);
    }
}

TEST_F(TouchTest, ADraggedOrLongHeldButtonGivesNoRelease) {
    // The two buttons split the screen at x 640, so each finger tests one option alone: the first
    // moves, and the second stays still for over half a second.
    const auto dragged = Place(registry->CreateButton("Dragged"), {0, 0, 0.5f, 1});
    dragged->InvalidateOnDrag = true;
    const auto held = Place(registry->CreateButton("Held"), {0.5f, 0, 0.5f, 1});
    held->HoldDrag = true;

    Finger(0, TouchPhase::Down, {300, 300});
    Finger(1, TouchPhase::Down, {900, 300});
    Drag(0, {300, 300}, {305, 300}, 2);
    EXPECT_FALSE(registry->GetButton("Dragged")) << "five pixels off its landing point";
    EXPECT_TRUE(registry->GetButton("Held"));
    RunSeconds(0.5f);
    Finger(0, TouchPhase::Up, {305, 300});
    Finger(1, TouchPhase::Up, {900, 300});
    EXPECT_FALSE(registry->GetButtonUp("Dragged"));
    EXPECT_FALSE(registry->GetButtonUp("Held"));
    EXPECT_FALSE(registry->GetButton("Held"));
}

TEST_F(TouchTest, TwoFingersZoomAndRotateInTheirAreas) {
    const auto zoom = Place(registry->CreateZoom("Zoom"), {0, 0, 1, 1});
    Place(registry->CreateRotation("Rotate"), {0, 0, 1, 1});

    Finger(0, TouchPhase::Down, {500, 360});
    EXPECT_EQ(registry->GetZoom("Zoom"), 0) << "one finger";
    Finger(1, TouchPhase::Down, {700, 360});
    Drag(1, {700, 360}, {800, 360});
    EXPECT_LT(registry->GetZoom("Zoom"), 0) << "spreading fingers";
    EXPECT_NEAR(registry->GetRotation("Rotate"), 0, 1e-4f) << "along one line";
    // The gap between the fingers shrinks from 300 pixels to 100; before that it grew from 200 to
    // 300. A growing gap reads negative and a shrinking one positive, unless ReverseZoom is set.
    Drag(1, {800, 360}, {600, 360});
    EXPECT_GT(registry->GetZoom("Zoom"), 0) << "pinching fingers";
    zoom->ReverseZoom = true;
    Drag(1, {600, 360}, {550, 360}, 2);
    EXPECT_LT(registry->GetZoom("Zoom"), 0) << "reversed";

    // Anticlockwise about the first finger.
    for (int degrees = 5; degrees <= 45; degrees += 5) {
        Finger(1, TouchPhase::Move,
               Vec2{500, 360} + 100.0f * Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))});
    }
    EXPECT_GT(registry->GetRotation("Rotate"), 0);

    Finger(1, TouchPhase::Up, {550, 360});
    RunFrames();  // a lifted finger counts until the frame after
    EXPECT_EQ(registry->GetZoom("Zoom"), 0);
    EXPECT_EQ(registry->GetRotation("Rotate"), 0);
}

TEST_F(TouchTest, APanFollowsOneFingerAndTwoThatGoTogether) {
    const auto pan = Place(registry->CreatePan("Pan"), {0, 0, 1, 1});
    Finger(0, TouchPhase::Down, {400, 300});
    Drag(0, {400, 300}, {450, 320}, 2);
    EXPECT_EQ(registry->GetPan("Pan"), Vec2(450, 320)) << "one finger reads at once";

    Finger(1, TouchPhase::Down, {600, 300});
    for (int step = 1; step <= 10; ++step) {
        // Posted without a frame of its own, so that both fingers have moved by the time the pan
        // reads them. Stepped separately, one finger would seem to rest while the other goes.
        InputFeed::Touch(0, TouchPhase::Move, Vec2{450, 320} + Vec2{0, 5.0f * step});
        Finger(1, TouchPhase::Move, Vec2{600, 300} + Vec2{0, 5.0f * step});
    }
    EXPECT_EQ(registry->GetPan("Pan"), Vec2(450, 370)) << "both upwards";

    Finger(0, TouchPhase::Up, {450, 370});
    Drag(1, {600, 350}, {610, 350}, 1);
    // The pan gains the second finger's own 10 pixels, from 450 to 460, and does not jump to where
    // that finger is, at 610, 350.
    EXPECT_EQ(pan->PanPosition, Vec2(460, 370)) << "the second finger goes on from where the first left it";
    Finger(1, TouchPhase::Up, {610, 350});

    pan->DoublePan = false;
    Finger(0, TouchPhase::Down, {400, 300});
    Finger(1, TouchPhase::Down, {600, 300});
    Drag(1, {600, 300}, {600, 400});
    EXPECT_EQ(registry->GetPan("Pan"), Vec2()) << "two fingers without the double pan";
}

// Moving apart by 50 pixels each blocks the double pan. The next ten frames go upwards together
// but still fall within the block, so they give nothing. After a second of rest the same motion
// counts, and the pan reads the first finger's place.
TEST_F(TouchTest, FingersThatPartBlockThePanForASecond) {
    Place(registry->CreatePan("Pan"), {0, 0, 1, 1});
    Finger(0, TouchPhase::Down, {400, 300});
    Finger(1, TouchPhase::Down, {600, 300});
    for (int step = 1; step <= 5; ++step) {
        InputFeed::Touch(0, TouchPhase::Move, Vec2{400 - 10.0f * step, 300});
        Finger(1, TouchPhase::Move, Vec2{600 + 10.0f * step, 300});
    }
    for (int step = 1; step <= 10; ++step) {
        InputFeed::Touch(0, TouchPhase::Move, Vec2{350, 300 + 10.0f * step});
        Finger(1, TouchPhase::Move, Vec2{650, 300 + 10.0f * step});
    }
    EXPECT_EQ(registry->GetPan("Pan"), Vec2()) << "still blocked";
    RunSeconds(1);
    for (int step = 11; step <= 20; ++step) {
        InputFeed::Touch(0, TouchPhase::Move, Vec2{350, 300 + 10.0f * step});
        Finger(1, TouchPhase::Move, Vec2{650, 300 + 10.0f * step});
    }
    EXPECT_EQ(registry->GetPan("Pan"), Vec2(350, 500));
}

TEST_F(TouchTest, ALayoutSurvivesARoundTrip) {
    const auto stick =
        registry->CreateMasterControl("Horizontal", "Vertical", ControlType::Stick, ControlSide::Left).As<Stick>();
    stick->CircleSize = 200;
    stick->MoveControlsCircle = "StickCircle";
    registry->CreateMasterControl("Horizontal_R", "Vertical_R", ControlType::CameraPanel, ControlSide::Right);
    const auto button = Place(registry->CreateButton("Fire"), {0.8f, 0.6f, 0.1f, 0.2f});
    button->Toggle = button->InvalidateOnDrag = true;
    button->TextureDefault = "ButtonFire";
    button->DisableInputGroup = InputGroup::CameraMove;
    Place(registry->CreateZoom("Zoom"), {0.1f, 0.1f, 0.3f, 0.3f})->ReverseZoom = true;
    Place(registry->CreateRotation("Rotate"), {0.5f, 0.1f, 0.3f, 0.3f})->Sensitivity = 2;
    Place(registry->CreatePan("Pan"), {0, 0, 1, 1})->DoublePan = false;
    const Json layout = registry->Serialize();
    ASSERT_EQ(layout.AsObject().size(), 6u);

    const auto other = Build(R"({"MobileControls": {}})")->Find<MobileControls>();
    // The target starts with a control and a panel index of its own, so that leftovers would show:
    // the stale button would make seven controls.
    other->CreateButton("Stale");
    other->LeftPanelIndex = 2;
    other->Deserialize(layout);
    EXPECT_EQ(other->Serialize(), layout);
    EXPECT_EQ(other->Controls().size(), 6u);
    EXPECT_EQ(other->LeftPanelIndex, 0);
    EXPECT_EQ(other->Controls()[2].As<Button>()->DisableInputGroup, InputGroup::CameraMove);
}

TEST_F(TouchTest, EachShippedLayoutLoads) {
    for (const MobileControls::Layout layout : EnumValues<MobileControls::Layout>()) {
        registry->LoadLayout(layout);
        RunFrames();
        EXPECT_EQ(registry->Controls().empty(), layout == MobileControls::Layout::Empty) << EnumName(layout);
    }
}

TEST_F(TouchTest, AnEmptyTextChangesNothingAndAFaultyOneIsLoggedAndLeavesNoControls) {
    Pack::Provide("Config/MobileLayouts/OrbitLayout.text.json", "");
    Pack::Provide("Config/MobileLayouts/RTSLayout.text.json", R"({"0": {"Type": "Button", "PositionX": 0}})");
    registry->LoadLayout(MobileControls::Layout::FPS);
    const std::size_t controls = registry->Controls().size();
    registry->LoadLayout(MobileControls::Layout::Orbit);
    EXPECT_EQ(registry->Controls().size(), controls);

    // The provided button has no PositionY. The load logs one error that names the field and drops
    // the controls that were there before, so no half-read layout remains.
    registry->LoadLayout(MobileControls::Layout::RTS);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("PositionY"), std::string::npos) << errors[0];
    EXPECT_TRUE(registry->Controls().empty());
}

TEST_F(TouchTest, TheDeveloperPresetsReadTheFingersWhileTheHubIsMobile) {
    LoadScene(R"({"GameCamera": {"children": {"CameraInput": {"InputManager": {"MobileInput": true}}}}})");
    const Ref<MobileControls> touch = MobileControls::Instance();
    EXPECT_TRUE(touch->Live());
    touch->CreateMasterControl("Horizontal", "Vertical", ControlType::Stick, ControlSide::Left);
    InputManager::Instance()->GameUpdate();
    Finger(0, TouchPhase::Down, {300, 300});
    Finger(0, TouchPhase::Move, {300, 364});
    EXPECT_EQ(InputWrapper::GetAxis("Vertical"), 1);
    *InputWrapper::Mobile = false;
    // The finger is still down and the stick still pushed, so the zero comes from the switch
    // alone.
    EXPECT_EQ(InputWrapper::GetAxis("Vertical"), 0);
}

}  // namespace
