/*
 * Plays the characters' graphs on the shared skeleton and measures the resulting bones: ground
 * speed and planted feet, aim, look and hand goals, shot timing, state changes and getting up.
 * `Make` builds a figure, `Set` gives the graph its parameters, and time then moves on by ticks of
 * the animator or by frames. Goals pass through `GoalSetter`, which hands them over whenever the
 * animator makes its IK pass. Two tests also save a picture.
 */
#include "engine/animation/animator.hpp"
#include "tests/support/drawing_test.hpp"

using namespace engine;

namespace {

class GoalSetter final : public Component, public IkListener {
public:
    // Replaces the whole set of goals, so what a test writes to `goals` takes effect from the next
    // pass and lasts until it is changed.
    void OnIkPass(IkGoals& asked) override { asked = goals; }

    IkGoals goals;
};

REGISTER_TYPE(GoalSetter);

using Settings = std::vector<std::pair<const char*, float>>;

/// The shared skeleton, a level below an animator that plays one of the characters' graphs.
class HumanoidTest : public DrawingTest {
protected:
    /// A figure with bones only, or dressed in a model of the shared skeleton.
    void Make(const std::string& graph, float scale = 1, const std::string& model = "") {
        // Starts with a comma because it continues the `extends` list after the skeleton; empty,
        // it leaves the skeleton alone.
        const std::string dressing = model.empty() ? "" : fmt::format(R"(, "models/characters/{}")", model);
        figure = Build(fmt::format(R"({{"Animator": {{"Graph": "animations/{}", "AppliesRootMotion": true}},
            "GoalSetter": {{}}, "WeaponController": {{}},
            "children": {{"Model": {{"extends": ["characters/skeleton"{}], "scale": {}}}}}}})",
                                   graph, dressing, scale));
        animator = figure->Find<Animator>();
    }

    /// The figure from its right, on a floor in daylight.
    void Picture(const std::string& name) {
        Pack::Provide("picture/floor.json", R"({"$type": "Material", "Color": "#9aa0a8"})");
        // The floor and camera are placed by where the figure is now, since root motion may have
        // carried it far from the origin.
        const Vec3 at = figure->Position();
        Build(fmt::format(
            R"({{"position": [{}, 0, {}], "MeshView": {{"Mesh": "shapes#Plane", "Materials": ["picture/floor"]}}}})",
            at.x, at.z));
        Build(R"({"rotation": [50, 120, 0], "Light": {"Kind": "Sun", "Color": "#ffd079", "Intensity": 0.36}})");
        Build(R"({"Atmosphere": {"AmbientSky": "#b3c0e4", "AmbientGround": "#ddd2d3", "Fog": false}})");
        Build(fmt::format(R"({{"position": [{}, 1.3, {}], "rotation": [8, 270, 0], "Camera": {{}}}})", at.x + 4, at.z));
        SaveScreenshot(name);
    }

    // Flags and whole numbers go through `SetFloat` as well, written as 0, 1 or the number itself.
    void Set(const Settings& settings) const {
        for (const auto& [name, value] : settings) animator->SetFloat(name, value);
    }
    Vec3 At(std::string_view bone) const { return animator->Bone(bone)->Position(); }
    // The barrel points against the up axis of the right hand bone, so the aim can be checked
    // without a weapon.
    Vec3 Barrel() const { return -animator->Bone("hand.R")->Up(); }

    Ref<Object> figure;
    Ref<Animator> animator;
};

TEST_F(HumanoidTest, GaitsCoverTheirGroundWithoutSlidingFeet) {
    struct Case {
        const char* graph;
        Settings settings;
        Vec3 velocity;
        float scale = 1;
    };
    // Velocities are in world space. The scaled hero shows that ground speed grows with the
    // figure: 5 m/s at scale 1.5 is 7.5.
    const Case cases[] = {
        {"pedestrian", {{"Walk", 1}}, {0, 0, 1.4f}},
        {"hero", {{"Forward", 0.8f}}, {0, 0, 5}},
        {"hero", {{"Forward", 0.8f}}, {0, 0, 7.5f}, 1.5f},
        {"hero", {{"Forward", 1}, {"RangedWeaponType", 4}}, {0, 0, 8}},
        {"hero", {{"Forward", 0.8f}, {"Crouch", 1}}, {0, 0, 1.6f}},
        {"hero", {{"StrafeDir", -0.8f}, {"Strafe", 1}}, {-3, 0, 0}},
        {"hero", {{"Forward", -0.8f}, {"Strafe", 1}}, {0, 0, -2.6f}},
        {"npc", {{"Forward", 2.5f}}, {0, 0, 6.5f}},
    };
    constexpr float kTick = 0.005f;
    constexpr int kTicks = 400;
    constexpr float kPlantedToeHeight = 0.023f;
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} at {} m/s", test.graph, Length(test.velocity)));
        Make(test.graph, test.scale);
        Set(test.settings);
        // Two seconds for blends to settle before the two seconds that are measured.
        for (int tick = 0; tick < kTicks; ++tick) animator->Advance(kTick);

        const Vec3 start = figure->Position();
        std::optional<Vec3> plantedAt;
        int plantedTicks = 0;
        float slide = 0;
        for (int tick = 0; tick < kTicks; ++tick) {
            animator->Advance(kTick);
            // Divided by the scale so that the same height and slide limits hold for larger
            // figures.
            const Vec3 toe = At("toe.L") / test.scale;
            ASSERT_GT(toe.y, 0.005f);
            // Keeps the place where the toe first came down for as long as it stays low, and
            // forgets it when the toe lifts. The slide is the farthest that a planted toe strays
            // from that place.
            plantedAt = toe.y < kPlantedToeHeight ? plantedAt.value_or(toe) : std::optional<Vec3>();
            if (plantedAt) slide = std::max(slide, Distance(toe, *plantedAt));
            plantedTicks += plantedAt.has_value();
        }
        EXPECT_TRUE(Near((figure->Position() - start) / (kTick * kTicks), test.velocity, 0.02f));
        // At least an eighth of the ticks must be planted, or a foot that hardly touches the
        // ground would pass the slide check.
        EXPECT_GT(plantedTicks, kTicks / 8);
        EXPECT_LT(slide, 0.02f);
    }
}

TEST_F(HumanoidTest, AWalkBlendsIntoARunWithoutAJolt) {
    Make("hero", 1, "boltwalker");
    Set({{"Forward", 0.3f}});
    RunSeconds(1);
    float speed = 1.4f;
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 root = figure->Position();
        const float headHeight = At("head").y;
        animator->EaseFloat("Forward", 0.8f, 0.1f);
        RunFrames();
        const float newSpeed = Distance(figure->Position(), root) / Time::Step();
        // From one frame to the next the speed may drop by 0.01 m/s at most and rise by 0.51 at
        // most, so a jump or a dip in the blend fails.
        EXPECT_NEAR(newSpeed, speed + 0.25f, 0.26f);
        EXPECT_NEAR(At("head").y, headHeight, 0.025f);
        speed = newSpeed;
    }
    EXPECT_NEAR(speed, 5, 0.01f);
    // Waits for toes more than 0.8 m apart, so that the picture catches a full stride.
    ASSERT_TRUE(RunUntil([&] { return Distance(At("toe.L"), At("toe.R")) > 0.8f; }, 1)) << "no stride";
    Picture("figure_running");
}

TEST_F(HumanoidTest, TheGunStaysOnTargetWhileTheLegsStrafe) {
    Make("hero", 1, "boltwalker");
    Set({{"Strafe", 1}, {"StrafeDir", 0.8f}, {"RangedWeaponType", 4}});
    RunSeconds(0.5f);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        ASSERT_LT(Angle(Barrel(), kForward), 1);
        // The hips must really turn with the strafe; otherwise a barrel that stays forward would
        // show nothing.
        ASSERT_GT(animator->Bone("hips")->Euler().y, 40);
    }

    const Vec3 direction = Normalized(Vec3(1, 1, 2));
    // The point is 1000 m off, so the hand's distance from the origin changes the expected
    // direction by much less than the one degree allowed.
    figure->Find<GoalSetter>()->goals.look = {.point = direction * 1000.0f, .weight = 1, .bodyWeight = 1};
    RunFrames();
    EXPECT_LT(Angle(Barrel(), direction), 1);
    Picture("figure_aiming_up");
}

// The figure faces yaw 90 and the target lies at 180. The clamp lets the head cover 45 of those 90
// degrees, so it ends at 135, and the chest takes a fifth of that: 90 + 9 = 99.
TEST_F(HumanoidTest, TheHeadLooksAsFarAsItsClampAllowsAndAHandReachesItsGoal) {
    Make("pedestrian");
    figure->SetEuler({0, 90, 0});
    IkGoals& goals = figure->Find<GoalSetter>()->goals;
    goals.look = {.point = {0, 1.6f, -100}, .weight = 1, .bodyWeight = 0.2f, .headWeight = 2.5f, .clampWeight = 0.75f};
    goals.leftHand = {.position = {0.35f, 1.3f, 0.1f}, .positionWeight = 1, .elbow = {0, 5, 0}, .elbowWeight = 1};
    RunFrames();
    EXPECT_NEAR(animator->Bone("head")->Euler().y, 135, 1);
    EXPECT_NEAR(animator->Bone("chest")->Euler().y, 99, 2);
    EXPECT_TRUE(Near(At("hand.L"), goals.leftHand.position));
    // The elbow goal is high above, so the arm has to bend upwards.
    EXPECT_GT(At("forearm.L").y, At("upper_arm.L").y);

    // A goal 5 m away is out of reach: the arm stretches towards it and the hand stops 0.55 m from
    // the shoulder.
    goals.leftHand.position = At("upper_arm.L") + kRight * 5.0f;
    RunFrames();
    EXPECT_TRUE(Near(At("hand.L"), At("upper_arm.L") + kRight * 0.55f, 0.01f));
}

// Shots come 15, 10 and 2 times a second. Pulses last for 60 frames, and the remaining 30 let the
// final shot run out.
TEST_F(HumanoidTest, EveryShotPulseRestartsTheShotAndNoneLingers) {
    for (const int framesPerShot : {4, 6, 30}) {
        Make("hero");
        Set({{"Strafe", 1}, {"RangedWeaponType", 0}, {"ShootSpeed", 60.0f / framesPerShot}});
        for (int frame = 0; frame < 90; ++frame) {
            const bool pulse = frame < 60 && frame % framesPerShot == 0;
            animator->SetBool("RangedWeaponShoot", pulse);
            RunFrames();
            const StateProgress guns = animator->State(1);
            // Works both ways: a pulse restarts `Shoot` at 0 even if it is already playing, and no
            // other frame may show it at 0.
            ASSERT_EQ(guns.Is("Shoot") && guns.time == 0, pulse) << framesPerShot << " " << frame;
            ASSERT_FALSE(guns.Is("Shoot") && guns.time > 0.9f);
        }
        EXPECT_EQ(animator->State(1).name, "Aim");
    }
}

TEST_F(HumanoidTest, TheHeroFindsHisWayThroughEveryKindOfMovement) {
    struct Leg {
        Settings settings;
        const char* state;
    };
    // Settings add up: a leg changes what it names and the rest stays as earlier legs left it. The
    // empty one checks that landing leads to `Grounded` by itself, so the order of the legs
    // matters.
    const Leg journey[] = {
        {{{"OnGround", 0}, {"Jump", 10}}, "Air"},
        {{{"OnGround", 1}, {"Jump", -6}}, "Land"},
        {{}, "Grounded"},
        {{{"OnGround", 0}, {"ShootRopeFly", 1}, {"Flying", 1}}, "RopeFly"},
        {{{"Flying", 0}, {"NearWall", 1}}, "Climb"},
        {{{"NearWall", 0}, {"Gliding", 1}}, "Glide"},
        {{{"Gliding", 0}, {"OnGround", 1}, {"Jump", -11}, {"UseSuperheroLandings", 1}}, "HeroLanding"},
        {{{"IsFlying", 1}, {"Sprint", 1}}, "Dash"},
        {{{"IsFlying", 0}, {"IsOnWater", 1}, {"OnGround", 0}}, "Swim"},
        {{{"IsOnWater", 0}, {"OnGround", 1}, {"ShootRopeDrag", 1}}, "RopeDrag"},
        {{{"DoMelee", 1}, {"Melee", 105}}, "Melee"},
        {{{"Melee", -1}}, "Guard"},
        {{{"DoMelee", 0}, {"DoAbility", 1}}, "SuperKick"},
        {{{"GetIn", 1}}, "Seated"},
        {{{"GetOut", 1}}, "Grounded"},
        {{{"GetIn", 1}, {"GetOut", 1}}, "Grounded"},
        {{{"Die", 1}}, "Death"},
        {{{"Reset", 1}}, "Grounded"},
    };
    Make("hero");
    for (const Leg& leg : journey) {
        Set(leg.settings);
        RunFrames();
        ASSERT_TRUE(RunUntil([&] { return animator->State().Is(leg.state); }, 2))
            << leg.state << " was not reached from " << animator->State().name;
    }
    // A second later nothing left over from the journey may pull him out of `Grounded`.
    RunSeconds(1);
    EXPECT_EQ(animator->State().name, "Grounded");
}

TEST_F(HumanoidTest, TheHeroIsSeatedWhenHisGetInClipHandsOverToTheVehicle) {
    Make("hero");
    Set({{"GetIn", 1}, {"ForceGet", 1}});
    // The log line marks the moment of the handover; by then the state and the hips must already
    // be those of the seat.
    ASSERT_TRUE(RunUntil([&] { return Logged("StartTweak"); }, 3));
    EXPECT_EQ(animator->State().name, "Seated");
    EXPECT_TRUE(Near(At("hips"), {1, 0.6f, 0}, 0.02f));
}

TEST_F(HumanoidTest, ARagdollGetsUpFromEitherSideAndAgainAfterASecondFall) {
    Make("get_up");
    // The back comes twice to prove that a second fall starts again from lying down. One frame
    // after the flag rises, the hips must face up when on the back and down when on the chest.
    for (const auto& [parameter, chestFacing] :
         {std::pair{"GetUpFromBack", kUp}, {"GetUpFromBack", kUp}, {"GetUpFromChest", kDown}}) {
        animator->SetBool(parameter, true);
        RunFrames();
        EXPECT_LT(Angle(animator->Bone("hips")->Forward(), chestFacing), 10);
        RunSeconds(0.55f);
        animator->SetBool(parameter, false);
        RunSeconds(1.5f);
        EXPECT_TRUE(Near(At("head_end"), {0, 1.8f, 0}, 0.03f));
    }
}

}  // namespace
