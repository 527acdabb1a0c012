/*
 * Puts trigger zones with a CameraEvent around the hero or a test walker, and checks what each
 * zone changes in the camera and what it gives back. CameraEventTest uses the hero's scene, while
 * CameraZoneTest uses the bare camera rig with a walker that it moves in and out of zones at the
 * origin. Both read the configuration before, during and after a visit. Time has to run after each
 * move, as entering, leaving, smoothing and timeouts take effect while frames pass.
 */
#include "game/camera_input/events/camera_event.hpp"
#include "game/camera_input/config/config.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/director/camera_mode.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"
#include "tests/support/hero_test.hpp"

namespace CameraEventSample {

/// Writes down the messages that a zone sends it.
class Diary final : public engine::Component {
public:
    static void Describe(engine::Type<Diary>& type);

    void Opened() { notes += "opened "; }
    void Closed() { notes += "closed "; }

    std::string notes;
};

// The message zone names these methods as text in StringParam0 and StringParam1, so renaming one
// means changing that text too.
DESCRIBE(Diary) { METHODS(Opened, Closed); }

}  // namespace CameraEventSample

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
    // Names the Default set outright, so the reading does not depend on which set is current.
    const auto distance = [](Ref<Config> config) { return config->GetFloat("Default", "Distance"); };
    const auto stay = [&](bool inside, float seconds) {
        // The zone moves and the hero stays put. A height of 100 is well outside the radius of 20.
        zone->SetPosition(inside ? kZero : kUp * 100.0f);
        RunSeconds(seconds);
    };
    const float original = distance(onFoot);

    // A little longer than the one-second SmoothTimeout, so the value has arrived at exactly 12.
    stay(true, 1.2f);
    EXPECT_EQ(distance(onFoot), 12);
    // Leaves for half of the one-second return and enters again, so the second visit starts from a
    // value between 12 and the original. That value must not be taken for the original, which the
    // last checks would show.
    stay(false, 0.5f);
    stay(true, 2);

    // The mode changes while the hero is still inside. On leaving, the zone has to restore the
    // configuration it changed, not the one that is current by then.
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
    // Read before any time runs, because the zone sets 12 once the hero is found inside it.
    const float original = onFoot->GetFloat("Default", "Distance");
    RunSeconds(0.5f);
    ASSERT_EQ(onFoot->GetFloat("Default", "Distance"), 12);

    // As when the body is swapped for its ragdoll, which raises no trigger exit.
    Hero().Host().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(onFoot->GetFloat("Default", "Distance"), original);
}

/// Zones in the bare camera rig, set off by a walker that is moved into them and out.
class CameraZoneTest : public CameraRigTest {
protected:
    CameraZoneTest() {
        // Starts 300 away, outside the zones built at the origin. The kinematic body is moved by
        // SetPosition and not by forces.
        walker = Build(R"({"layer": "Character", "position": [0, 0, 300], "Body": {"Kinematic": true},
                           "SphereCollider": {"Radius": 0.5}, "CameraTrigger": {}})");
        onFoot = &Enter(ModeType::ThirdPerson);
    }

    // Takes the inside of the CameraEvent object without its braces. The zone sits at the origin
    // with radius 5, so the walker is inside at zero and outside at 300.
    Ref<CameraEvent> Zone(const std::string& settings) {
        return Build(R"({"layer": "Zone", "SphereCollider": {"Radius": 5, "IsTrigger": true}, "CameraEvent": {)" +
                     settings + "}}")
            ->Find<CameraEvent>();
    }

    /// Walks in or out and stays so long.
    void Stay(bool inside, float seconds) {
        walker->SetPosition(inside ? kZero : Vec3(0, 0, 300));
        RunSeconds(seconds);
    }

    float Distance() const { return onFoot->GetFloat("Default", "Distance"); }

    Ref<Object> walker;
    Config* onFoot = nullptr;
};

TEST_F(CameraZoneTest, TheRestoreFlagsDecideWhetherLeavingOrTheTimeoutGivesTheValueBack) {
    // The first two fields are the zone's flags, the last two say which event should bring the
    // original value back.
    struct Case {
        bool onExit;
        bool onTimeout;
        bool leavingRestores;
        bool timeoutRestores;
    };
    const float original = Distance();
    for (const Case& each : {Case{true, false, true, false}, Case{false, true, false, true},
                             Case{true, true, true, true}, Case{false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << each.onExit << each.onTimeout);
        // The flags are printed as true and false, which are valid JSON as they stand.
        const auto zone =
            Zone(fmt::format(R"("Type": "ConfigParam", "StringParam0": "Distance", "ConfigParamValueType": "Range",
                "ConfigParamFloat": 12, "RestoreOnExit": {}, "RestoreOnTimeout": {}, "RestoreTimeout": 1)",
                             each.onExit, each.onTimeout));
        // Half a second is short of the one-second RestoreTimeout, so the zone's value still
        // holds.
        Stay(true, 0.5f);
        EXPECT_EQ(Distance(), 12);
        Stay(false, 0.5f);
        EXPECT_EQ(Distance() == original, each.leavingRestores);
        // Put back by hand, because a case that restores nothing leaves 12 behind, and the next
        // visit would then start from 12.
        onFoot->SetFloat("Default", "Distance", original);
        // Two seconds inside pass the timeout without an exit, so this reading depends on
        // RestoreOnTimeout alone.
        Stay(true, 2);
        EXPECT_EQ(Distance() == original, each.timeoutRestores);
        Stay(false, 1.5f);
        onFoot->SetFloat("Default", "Distance", original);
        // Each case builds its own zone at the same place, so the old one has to go before the
        // walker returns.
        zone->Host().Destroy();
        RunFrames();
    }
}

TEST_F(CameraZoneTest, ASecondBodyWalkingInPutsTheTimeoutOff) {
    Zone(R"("Type": "ConfigParam", "StringParam0": "Distance", "ConfigParamValueType": "Range",
            "ConfigParamFloat": 12, "RestoreOnTimeout": true, "RestoreTimeout": 3)");
    const float original = Distance();
    Stay(true, 2);
    // Appears inside the zone at 2 s and starts the 3 s wait again. At 4.5 s only 2.5 s have
    // passed since, so 12 holds; at 5.5 s the wait is over and the original is back.
    Build(R"({"layer": "Character", "Body": {"Kinematic": true}, "SphereCollider": {"Radius": 0.5}})");
    RunSeconds(2.5f);
    EXPECT_EQ(Distance(), 12);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Distance(), original);
}

TEST_F(CameraZoneTest, EachKindOfValueIsSetAndGivenBack) {
    struct Case {
        const char* settings;
        std::function<std::string()> read;
        std::string inside;
    };
    // Values of different types are compared as text, so that one loop can serve them all. Vectors
    // are rounded to two decimals.
    const auto text = [](auto value) { return fmt::format("{}", value); };
    const auto vector = [](Vec3 value) { return fmt::format("{:.2f} {:.2f} {:.2f}", value.x, value.y, value.z); };
    // The DeadZone case asks for smoothing over zero seconds, which must give the full value
    // within the two frames run below.
    const std::vector<Case> cases{
        {R"("StringParam0": "Orthographic", "ConfigParamValueType": "Bool", "ConfigParamBool": true)",
         [&] { return text(onFoot->GetBool("Default", "Orthographic")); }, "true"},
        {R"("StringParam0": "TargetOffset", "ConfigParamValueType": "Vector3", "ConfigParamVector3": [1, 2, 3])",
         [&] { return vector(onFoot->GetVector3("Default", "TargetOffset")); }, "1.00 2.00 3.00"},
        {R"("StringParam0": "DeadZone", "ConfigParamValueType": "Vector2", "ConfigParamVector2": [1, 2],
            "SmoothFloatParams": true, "SmoothTimeout": 0)",
         [&] { return vector(Vec3(onFoot->GetVector2("Default", "DeadZone"), 0)); }, "1.00 2.00 0.00"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        // Read before the zone is built, so it is the value that leaving has to bring back.
        const std::string before = each.read();
        const auto zone = Zone(std::string(R"("Type": "ConfigParam", "RestoreOnExit": true, )") + each.settings);
        walker->SetPosition(kZero);
        RunFrames(2);
        EXPECT_EQ(each.read(), each.inside);
        Stay(false, 0.5f);
        EXPECT_EQ(each.read(), before);
        zone->Host().Destroy();
    }
}

TEST_F(CameraZoneTest, ASetZoneSwitchesBackOnlyWhenItSwitched) {
    struct Case {
        const char* set;
        const char* inside;
        const char* after;
    };
    // Crouch differs from the current Default, so the zone switches and leaving brings Default
    // back. A zone for Default finds it already current, switches nothing, and so must leave Aim
    // alone on the way out.
    for (const Case& each : {Case{"Crouch", "Crouch", "Default"}, Case{"Default", "Default", "Aim"}}) {
        SCOPED_TRACE(each.set);
        onFoot->SetCameraMode("Default");
        const auto zone =
            Zone(fmt::format(R"("Type": "ConfigMode", "StringParam0": "{}", "RestoreOnExit": true)", each.set));
        Stay(true, 0.5f);
        EXPECT_EQ(onFoot->GetCurrentMode(), each.inside);
        // A change made during the visit tells the two cases apart: without it the second would
        // end in Default whether the zone restored or not.
        onFoot->SetCameraMode("Aim");
        Stay(false, 0.5f);
        EXPECT_EQ(onFoot->GetCurrentMode(), each.after);
        zone->Host().Destroy();
    }
}

TEST_F(CameraZoneTest, AnEffectZonePlaysItsEffectAndAMessageZoneTellsItsObjectOnEachSide) {
    Zone(R"("Type": "Effect", "CameraEffect": "Earthquake")");
    walker->SetPosition(kZero);
    RunFrames(2);
    EXPECT_TRUE(CameraEffects::EffectManager::Instance()->Create(CameraEffects::Type::Earthquake)->Playing());
    // Walks out first, so that the message zone below is entered from outside.
    Stay(false, 0.5f);

    const auto diary = Build("{}")->Add<CameraEventSample::Diary>();
    const auto zone = Zone(R"("Type": "CustomMessage", "StringParam0": "Opened", "StringParam1": "Closed",
                              "RestoreOnExit": true)");
    // The effect zone is still in place and is entered too, but just this zone is given the
    // diary's object.
    zone->CustomObject = diary->Host();
    // The second visit shows that an exit leaves the zone ready to send both messages again.
    for (int visit = 0; visit < 2; ++visit) {
        Stay(true, 0.5f);
        Stay(false, 0.5f);
    }
    EXPECT_EQ(diary->notes, "opened closed opened closed ");
}

TEST_F(CameraZoneTest, ALookAtZoneGivesTheModeItsDefaultSetWhenItRestores) {
    const auto target = Build("{}");
    const auto zone = Zone(R"("Type": "LookAt", "LookAtTo": true, "RestoreConfiguration": true,
                              "RestoreConfigurationName": "Sprint", "RestoreOnExit": true)");
    zone->LookAtToObject = target;
    Stay(true, 0.5f);
    EXPECT_EQ(director->GetCurrentCameraMode()->DefaultConfiguration, "Default");
    Stay(false, 0.5f);
    // Leaving sets the name given in RestoreConfigurationName, not the name that was there before
    // the visit.
    EXPECT_EQ(director->GetCurrentCameraMode()->DefaultConfiguration, "Sprint");

    // Without the object it asks for, it has nothing to restore.
    zone->Host().Destroy();
    // The first half left Sprint here. With Default back, a zone that wrongly restored would show.
    director->GetCurrentCameraMode()->DefaultConfiguration = "Default";
    Zone(R"("Type": "LookAt", "LookAtTo": true, "RestoreConfiguration": true, "RestoreConfigurationName": "Sprint",
            "RestoreOnExit": true)");
    Stay(true, 0.5f);
    Stay(false, 0.5f);
    EXPECT_EQ(director->GetCurrentCameraMode()->DefaultConfiguration, "Default");
}

}  // namespace
