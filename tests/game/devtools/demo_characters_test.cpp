/*
 * Drives two demo components and reads back what they leave behind: the size of a ring under a
 * projector marker, and values in the shared input hub. The input test feeds raw wheel and mouse
 * events, runs frames so the component can pass them on, then queries the hub.
 */
#include "game/devtools/demos/demo_characters.hpp"
#include "engine/input/input_feed.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"

using namespace engine;
using Game::Character::InputManager;
using Game::Character::InputPreset;
using Game::Character::InputType;
using Game::Demo::RTSProjector;

namespace {

using DemoCharactersTest = CameraRigTest;

/// Metres across the ring for a field of view, from three metres up.
float Across(float degrees) { return 2 * 3 * std::tan(Radians(degrees) / 2); }

TEST_F(DemoCharactersTest, TheMarkerPulsesTwiceAndThenStaysWide) {
    const Ref<RTSProjector> marker =
        Build(R"({"RTSProjector": {"AnimTimeout": 1, "Distance": 3, "FovMax": 40, "FovMin": 20},
                  "children": {"Ring": {"MeshView": {"Mesh": "shapes#Plane"}}}})")
            ->Find<RTSProjector>();
    const Ref<Object> ring = marker->Host().FindChild("Ring");
    marker->Project({5, 0, 5}, kWhite);
    // The marker hangs Distance, here 3, above the projected point, which is the height Across
    // assumes.
    EXPECT_TRUE(Near(marker->Host().Position(), {5, 3, 5}));
    EXPECT_NEAR(ring->LocalScale().x, Across(40), 1e-4f);
    struct Moment {
        float seconds;
        float degrees;
    };
    // Each pulse narrows from the widest to the narrowest cone; at the end it is wide again.
    float elapsed = 0;
    // One second holds two pulses of half a second, each falling from 40 to 20 degrees. At 0.55 s
    // the second pulse is a tenth done, so the cone is 40 - 0.1 * 20 = 38.
    for (const Moment moment : {Moment{0.25f, 30}, Moment{0.55f, 38}, Moment{0.75f, 30}, Moment{1.1f, 40}}) {
        // Moments count from the projection, so only the difference is run, such as 0.3 s to get
        // from 0.25 to 0.55.
        RunSeconds(moment.seconds - elapsed);
        elapsed = moment.seconds;
        EXPECT_NEAR(ring->LocalScale().x, Across(moment.degrees), 0.05f) << moment.seconds << " s";
    }
}

TEST_F(DemoCharactersTest, TheCustomInputTestFeedsTheWheelAsZoomAndAHeldButtonAsPan) {
    const Ref<InputManager> hub = InputManager::Instance();
    hub->SetInputPreset(InputPreset::Custom);
    Build(R"({"TestCustomInput": {}})");
    InputFeed::Wheel(2);
    InputFeed::MouseTo({300, 200});
    InputFeed::Key("Mouse1", true);
    RunFrames();
    // A wheel step of 2 reaches the hub as 0.2.
    EXPECT_NEAR(hub->GetInput(InputType::Zoom, 0.0f), 0.2f, 1e-5f);
    EXPECT_EQ(hub->GetInput(InputType::Pan, Vec2()), Vec2(300, 200));
    InputFeed::Key("Mouse1", false);
    RunFrames();
    EXPECT_FALSE(hub->TryGetInput<Vec2>(InputType::Pan)) << "the slots are cleared each frame";
}

}  // namespace
