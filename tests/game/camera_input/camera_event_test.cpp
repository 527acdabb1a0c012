#include "game/camera_input/config/config.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/director/camera_mode.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

using CameraEventTest = HeroTest;

TEST_F(CameraEventTest, AZoneGivesBackTheOriginalValueToTheConfigurationItChanged) {
    const auto zone = Build(R"({"layer": "Zone", "SphereCollider": {"Radius": 20, "IsTrigger": true}, "CameraEvent": {
        "Type": "ConfigParam", "StringParam0": "Distance", "ConfigParamValueType": "Range", "ConfigParamFloat": 12,
        "SmoothFloatParams": true, "SmoothTimeout": 1, "RestoreOnExit": true}})");
    const auto director = CameraManager::Instance();
    const auto onFoot = director->GetCurrentCameraMode()->Configuration();
    const auto distance = [](Ref<Config> config) { return config->GetFloat("Default", "Distance"); };
    const auto stay = [&](bool inside, float seconds) {
        zone->SetPosition(inside ? kZero : kUp * 100.0f);
        RunSeconds(seconds);
    };
    const float original = distance(onFoot);

    stay(true, 1.2f);
    EXPECT_EQ(distance(onFoot), 12);
    stay(false, 0.5f);
    stay(true, 2);

    const auto other = director->SetMode(Modes::Type::ThirdPersonBig)->Configuration();
    const float untouched = distance(other);
    stay(false, 1.2f);
    EXPECT_FLOAT_EQ(distance(onFoot), original);
    EXPECT_EQ(distance(other), untouched);
}

TEST_F(CameraEventTest, AHeroWhoIsSwitchedOffInAZoneLeavesIt) {
    Build(R"({"layer": "Zone", "SphereCollider": {"Radius": 20, "IsTrigger": true}, "CameraEvent": {
        "Type": "ConfigParam", "StringParam0": "Distance", "ConfigParamValueType": "Range", "ConfigParamFloat": 12,
        "RestoreOnExit": true}})");
    const auto onFoot = CameraManager::Instance()->GetCurrentCameraMode()->Configuration();
    const float original = onFoot->GetFloat("Default", "Distance");
    RunSeconds(0.5f);
    ASSERT_EQ(onFoot->GetFloat("Default", "Distance"), 12);

    // As when the body is swapped for its ragdoll, which raises no trigger exit.
    Hero().Host().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(onFoot->GetFloat("Default", "Distance"), original);
}

}  // namespace
