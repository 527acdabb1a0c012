/*
 * Checks the input hub, which turns virtual buttons and axes into typed inputs as frames run, by
 * way of groups that can be switched off and presets that fill the values. A last test looks from
 * a pixel into the world for a waypoint.
 */
#include "engine/input/input_feed.hpp"
#include "game/camera_input/input/game_input.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class InputHubTest : public CameraRigTest {
protected:
    bool Reads(InputType type) const { return hub->GetInput(type, false); }

    Ref<InputManager> hub = InputManager::Instance();
};

TEST_F(InputHubTest, ADisabledGroupReadsAsTheDefault) {
    for (const char* button : {"Aim", "Jab"}) VirtualControls::Press(button);
    hub->EnableInputGroup(InputGroup::Character, false);
    RunFrames();
    // MeleeArm goes with the character's group and Aim with the camera's, so each disabled group
    // silences one of them while both buttons stay down.
    EXPECT_TRUE(Reads(InputType::Aim));
    EXPECT_FALSE(Reads(InputType::MeleeArm));

    hub->EnableInputGroup(InputGroup::All, true);
    hub->EnableInputGroup(InputGroup::CameraMove, false);
    RunFrames();
    EXPECT_FALSE(Reads(InputType::Aim));
    EXPECT_TRUE(Reads(InputType::MeleeArm));
}

TEST_F(InputHubTest, AReleasedStickFadesOverNineFrames) {
    VirtualAxis stick = VirtualAxis::Register("Vertical");
    stick.Set(1);
    RunFrames();
    // The newest of nine samples weighs 0.4041. The single frame at 1 is the oldest sample after
    // eight more frames and gone after the ninth.
    EXPECT_NEAR(hub->GetInput(InputType::Move, Vec2()).y, 0.4041f, 0.0001f);
    stick.Set(0);
    RunFrames(8);
    EXPECT_GT(hub->GetInput(InputType::Move, Vec2()).y, 0);
    RunFrames();
    EXPECT_EQ(hub->GetInput(InputType::Move, Vec2()).y, 0);
}

TEST_F(InputHubTest, TheCustomPresetKeepsItsValuesAndAMissingPresetIsNotTaken) {
    hub->InputPreset = InputPreset::Custom;
    RunFrames();
    hub->Find<CustomInput>()->OnDie(true);
    RunFrames(3);
    EXPECT_TRUE(Reads(InputType::Die));

    const auto plain = Build(R"({"InputManager": {}, "ThirdPersonInput": {}})")->Find<InputManager>();
    plain->InputPreset = InputPreset::Orbit;
    RunFrames();
    EXPECT_EQ(plain->GetInputPresetCurrent()->PresetType(), InputPreset::ThirdPerson);
}

TEST_F(InputHubTest, AWaypointIsTheFirstSolidPointUnderThePixel) {
    Enter(ModeType::ThirdPerson);
    EXPECT_FALSE(GameInput::FindWaypointPosition({640, 360}));
    Build(R"({"position": [0, 0, 3], "BoxCollider": {"IsTrigger": true}})");
    // Meeting only a trigger gives the origin, whereas meeting nothing gives no value. The solid
    // box behind it then answers with its near face, at 6 - 0.5 = 5.5.
    EXPECT_EQ(GameInput::FindWaypointPosition({640, 360}), kZero);
    Build(R"({"position": [0, 0, 6], "BoxCollider": {}})");
    EXPECT_TRUE(Near(GameInput::FindWaypointPosition({640, 360}).value(), {0, 0, 5.5f}, 0.01f));
}

}  // namespace
