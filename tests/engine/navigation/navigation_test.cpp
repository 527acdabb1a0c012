/*
 * Bakes a small square world into a walk map and sends agents across it, round a house, over a
 * kerb and along a ford. The fixture loads the map for each test and makes agents that either move
 * their object themselves or only plan for a caller who moves it. Tests watch the object's
 * position in each frame, and some save a picture of the way for the eye. Changes to obstacles and
 * maps are followed by a frame before they are checked.
 */
#include "engine/navigation/path_agent.hpp"
#include "tests/support/drawing_test.hpp"

using namespace engine;

namespace {

// The house covers -10 to 10 both ways and is 10 high. The kerb's top lies at 0.15, as it is
// centred on the ground.
const WalkBlock kHouse{{0, 5, 0}, {20, 10, 20}};
const WalkBlock kKerb{{0, 0, -50}, {120, 0.3f, 20}};

/// A square of 120 m with a house in its middle, a kerb in the south and a ford across the north.
std::string BakeSquare() {
    WalkMapBaker baker;
    // The three quads meet exactly at z = 40 and z = 50, so the ground is continuous and only the
    // area changes at the ford.
    baker.AddQuad({-60, 0, -60}, {-60, 0, 40}, {60, 0, 40}, {60, 0, -60});
    baker.AddQuad({-60, 0, 40}, {-60, 0, 50}, {60, 0, 50}, {60, 0, 40}, baker.Area("Water", 4));
    baker.AddQuad({-60, 0, 50}, {-60, 0, 60}, {60, 0, 60}, {60, 0, 50});
    baker.AddBox(kHouse);
    baker.AddBox(kKerb);
    return baker.Bake();
}

bool Inside(const WalkBlock& box, Vec3 point) {
    // The point is turned back into the box's own frame, where the box is upright. With a yaw of
    // 30, a point 5 m along its length lies at (2.5, 4.33) from the centre and turns back to (0,
    // 5).
    return Bounds::Around(kZero, box.size).Contains(Inverse(AboutAxis(kUp, box.yaw)) * Flat(point - box.center));
}

class NavigationTest : public DrawingTest {
protected:
    NavigationTest() {
        // Baked once and shared by the tests, while the map object is built anew for each.
        static const std::string square = BakeSquare();
        Pack::Provide("square.walk", square);
        map = Build(R"({"WalkMap": {"File": "square"}})");
    }

    static Ref<PathAgent> AgentAt(Vec3 position, bool moves) {
        const Ref<Object> walker = Object::Create("Walker");
        walker->SetPosition(position);
        // With both switched off, the agent only offers a desired velocity and leaves moving to
        // the caller.
        return walker->Add<PathAgent>([&](PathAgent& agent) { agent.MovesObject = agent.TurnsObject = moves; });
    }

    /// Whether the agent reaches its goal without ever entering the box. Its way is kept for `Picture`.
    bool ArrivesAvoiding(Ref<PathAgent> agent, Vec3 goal, const WalkBlock& box) {
        bool entered = false;
        int frame = 0;
        const auto arrived = [&] {
            // Once set, this stays set, so a short cut through the box counts even if the agent
            // leaves it again.
            entered |= Inside(box, agent->Host().Position());
            if (frame++ % 20 == 0) way.push_back(agent->Host().Position());
            return Distance(agent->Host().Position(), goal) < 0.3f;
        };
        // The run has to come first, since entered is only known once it is over.
        return RunUntil(arrived, 25) && !entered;
    }

    /// The square seen from above its northern edge, which shows the side along which the agents go: the house, the
    /// kerb, the ford, these blocks, and the agent's way as a row of dots.
    void Picture(const std::string& name, const std::vector<WalkBlock>& blocks) {
        for (const auto& [material, color] : {std::pair("grass", "#8db174"),
                                              {"house", "#d9c7a7"},
                                              {"kerb", "#9aa0a8"},
                                              {"water", "#4b8fd6"},
                                              {"way", "#e0452b"},
                                              {"obstacle", "#f2b632"}}) {
            // The materials have to be provided before the shapes that name them are built.
            Pack::Provide(fmt::format("picture/{}.json", material),
                          fmt::format(R"({{"$type": "Material", "Color": "{}"}})", color));
        }
        const auto place = [](const char* shape, const char* material, Vec3 position, Vec3 scale, float yaw = 0) {
            const Ref<Object> object = Build(fmt::format(
                R"({{"MeshView": {{"Mesh": "shapes#{}", "Materials": ["picture/{}"]}}}})", shape, material));
            object->SetPose(position, AboutAxis(kUp, yaw));
            object->SetLocalScale(scale);
        };
        place("Plane", "grass", kZero, Vec3(12, 1, 12));
        // A plane is 10 m wide at scale 1, so this covers z from 40 to 50. It is raised a little
        // to keep it from coinciding with the grass.
        place("Plane", "water", {0, 0.02f, 45}, Vec3(12, 1, 1));
        for (const WalkBlock& block : {kHouse, kKerb})
            place("Cube", block == kHouse ? "house" : "kerb", block.center, block.size, block.yaw);
        for (const WalkBlock& block : blocks) place("Cube", "obstacle", block.center, block.size, block.yaw);
        for (const Vec3& point : way) place("Sphere", "way", point + kUp * 0.3f, Vec3(0.8f));
        Build(R"({"rotation": [50, 30, 0], "Light": {"Kind": "Sun", "Color": "#ffd079", "Intensity": 0.36}})");
        Build(R"({"Atmosphere": {"AmbientSky": "#b3c0e4", "AmbientGround": "#ddd2d3", "Fog": false}})");
        // Looking south and down at 45 degrees from a height of 60, the camera is centred on the
        // ground at z = 75 - 60 = 15.
        Build(R"({"position": [0, 60, 75], "rotation": [45, 180, 0], "Camera": {}})");
        SaveScreenshot(name);
    }

    std::vector<Vec3> way;

    Ref<Object> map;
};

TEST_F(NavigationTest, AgentWalksRoundABuildingAndComesToRest) {
    const auto agent = AgentAt({-25, 0, 1}, true);
    ASSERT_TRUE(agent->SetDestination({25, 0, 1}));
    EXPECT_TRUE(agent->PathComplete());
    // Straight on it would be 50 m. Round the northern corners, kept about 0.6 m clear, it is 17.3
    // + 21.2 + 17.3. Starting at z = 1 makes the north the shorter side.
    EXPECT_NEAR(agent->RemainingDistance(), 56, 2);
    EXPECT_TRUE(ArrivesAvoiding(agent, {25, 0, 1}, kHouse));
    Picture("navigation_round_a_house", {});
    RunSeconds(1);
    EXPECT_TRUE(Near(agent->Host().Position(), {25, 0, 1}, 0.15f));
    EXPECT_TRUE(Near(agent->DesiredVelocity(), kZero));
    EXPECT_GT(agent->Host().Forward().x, 0.7f);
}

TEST_F(NavigationTest, AgentWalksRoundAnObstacleCarvedOnItsWay) {
    const auto agent = AgentAt({-20, 0, 25}, true);
    agent->SetDestination({20, 0, 25});
    RunSeconds(1);
    // The obstacle appears when the agent is already under way, so the agent has to change a path
    // it is following.
    const auto lorry = Build(R"({"position": [0, 0.4, 25], "rotation": [0, 30, 0],
                                 "PathObstacle": {"Center": [0, 1, 0], "Size": [3, 2, 12]}})");
    // The obstacle's footprint in the world: its own centre at 1 on top of the object's 0.4 gives
    // 1.4.
    const WalkBlock carved{{0, 1.4f, 25}, {3, 2, 12}, 30};
    EXPECT_TRUE(ArrivesAvoiding(agent, {20, 0, 25}, carved));
    Picture("navigation_round_a_carved_obstacle", {carved});

    lorry->SetPosition({30, 0.4f, 0});
    RunFrames();
    // Moving the obstacle must open the old place as well as close the new one.
    EXPECT_TRUE(Navigation::NearestPoint({0, 0, 25}, 0.5f));
    EXPECT_FALSE(Navigation::NearestPoint({30, 0, 0}, 0.5f));
    lorry->Destroy();
    RunFrames();
    EXPECT_TRUE(Navigation::NearestPoint({30, 0, 0}, 0.5f));
}

TEST_F(NavigationTest, PlanningAgentSteersItsObjectWithoutMovingIt) {
    const auto agent = AgentAt({-25, 0, 1}, false);
    agent->SetDestination({25, 0, 1});
    RunFrames(10);
    EXPECT_EQ(agent->Host().Position(), Vec3(-25, 0, 1));
    EXPECT_NEAR(Length(agent->DesiredVelocity()), agent->Speed, 1e-3);

    for (int frame = 0; frame < 1200 && agent->RemainingDistance() > 0.3f; ++frame) {
        // The caller moves the object, and the frame after it lets the agent plan on from the new
        // position.
        agent->Host().Move(agent->DesiredVelocity() * Time::Step());
        RunFrames();
        ASSERT_FALSE(Inside(kHouse, agent->Host().Position()));
    }
    EXPECT_TRUE(Near(agent->Host().Position(), {25, 0, 1}, 0.5f));

    agent->Host().SetPosition({-25, 0, -9});
    RunFrames();
    // From z = -9 the way round the south is shorter, so the agent must not aim for its old
    // northern path.
    EXPECT_LT(agent->SteeringTarget().z, -9) << "put elsewhere, it plans from there";

    // Driven away from its way in small steps, north past the house, it does not lead back down its track.
    while (agent->Host().Position().z < 25) {
        agent->Host().Move({0, 0, 0.5f});
        RunFrames();
    }
    // From (-25, 25) past the north-eastern corner it is about 56 m. A way back down the track
    // would be far longer.
    EXPECT_LT(agent->RemainingDistance(), 60) << "the way from here round the north of the house";
    EXPECT_GT(agent->SteeringTarget().z, 5);
}

TEST_F(NavigationTest, AgentHoldsWhileStoppedAndEndsInsideItsStoppingDistance) {
    const auto agent = AgentAt({30, 0, -30}, true);
    agent->StoppingDistance = 2;
    // The goal lies on the kerb, so the agent also has to climb its edge of 0.15 m.
    agent->SetDestination({30, 0.15f, -50});
    agent->SetStopped(true);
    RunSeconds(1);
    EXPECT_EQ(agent->Host().Position(), Vec3(30, 0, -30));
    agent->SetStopped(false);
    RunSeconds(8);
    EXPECT_LT(agent->RemainingDistance(), 2);
    // It must use up nearly all of the way it is allowed, not stop early.
    EXPECT_GT(agent->RemainingDistance(), 1.8f);

    agent->SetEnabled(false);
    // Disabling drops the path, and no new one is accepted while it lasts.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->SetDestination(kZero));
}

TEST_F(NavigationTest, AreasAreReportedAndCanBeAvoided) {
    const auto agent = AgentAt({0, 0, 30}, false);
    agent->SetDestination({0, 0, 55});
    // 15 m on from z = 30 is z = 45, in the ford. 50 m is past the end of the path, where the goal
    // itself answers.
    EXPECT_EQ(agent->PointAhead(15)->area, Navigation::AreaNamed("Water"));
    EXPECT_EQ(agent->PointAhead(50)->area, Navigation::AreaNamed("Walkable"));

    agent->AvoidedAreas = {"Water"};
    ASSERT_TRUE(agent->SetDestination({0, 0, 57}));
    EXPECT_FALSE(agent->PathComplete());
    // With the water avoided, the path ends at the near bank. Past the end of such an incomplete
    // path there is no point ahead.
    EXPECT_NEAR(agent->Destination().z, 40, 1);
    EXPECT_FALSE(agent->PointAhead(50));
}

TEST_F(NavigationTest, NearestPointFindsRoofsButNothingInsideBuildings) {
    // The walls are 10 m away, so a search of 5 m stays within the house.
    EXPECT_FALSE(Navigation::NearestPoint(kZero, 5));
    EXPECT_TRUE(Near(Navigation::NearestPoint({0, 11, 0}, 2)->position, {0, 10, 0}, 0.15f));
    // The nearest ground is outside the east wall at 10, plus the agent's clearance.
    EXPECT_NEAR(Navigation::NearestPoint({9, 0, 0}, 3)->position.x, 10.6f, 0.5f);
    // A roof that cannot be reached still gives a path, though an incomplete one. A goal off the
    // map gives none.
    EXPECT_FALSE(Navigation::FindPath({30, 0, 0}, {0, 10, 0})->complete);
    EXPECT_FALSE(Navigation::FindPath({30, 0, 0}, {300, 0, 0}));
}

TEST_F(NavigationTest, PathEndsWithItsMap) {
    const auto agent = AgentAt({-25, 0, 1}, true);
    agent->SetDestination({25, 0, 1});
    map->Destroy();
    RunFrames();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->OnMap());
}

TEST_F(NavigationTest, BakeRepeatsExactlyAndDamageIsNoticed) {
    std::string bytes = BakeSquare();
    EXPECT_TRUE(bytes == Pack::Read("square.walk"));
    // A single flipped bit must be enough for the map to be refused with one error.
    bytes[bytes.size() / 2] ^= 1;
    Pack::Provide("broken.walk", bytes);
    Build(R"({"WalkMap": {"File": "broken"}})");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
