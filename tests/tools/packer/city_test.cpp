/*
 * Checks the street grid that the packer lays out, then the island of the default pack as the game
 * meets it. The grid tests work on small layouts written as text. The island tests build the city
 * scene and probe it with rays, capsules and path searches: lanes and sidewalks must be free,
 * markers must have ground and room, and the world must be closed. The lanes come from the traffic
 * manager's own methods, so the tests measure the lines that the game computes.
 */
#include "engine/navigation/path_agent.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "tests/engine/physics/physics_test.hpp"
#include "tools/packer/city/street_grid.hpp"

using namespace engine;
using namespace Game::Traffic;
using packer::city::StreetGrid;

namespace {

// Three avenues and three streets, 100 apart, leave room for two rows of two blocks.
StreetGrid GridOf(std::vector<std::string> blocks) {
    return StreetGrid({.avenues = {{0}, {100}, {200}}, .streets = {{0}, {100}, {200}}, .blocks = std::move(blocks)});
}

TEST(StreetGrid, ANamedPlaceCoversTheStreetsBetweenItsBlocks) {
    // Each of the six lines has two stretches between crossings, which makes 12 roads. The equal
    // small names do not join their blocks.
    EXPECT_EQ(GridOf({"a a", "a a"}).Roads().size(), 12u);

    // The park takes both blocks of its row and swallows the stretch between them, so 11 of the 12
    // roads remain and the middle crossing keeps three of its four.
    const StreetGrid grid = GridOf({"Park Park", "a b"});
    EXPECT_EQ(grid.Roads().size(), 11u);
    EXPECT_EQ(grid.RoadCount({1, 1}), 3);
    EXPECT_EQ(grid.Lots().back().name, "Park");
    // The kerb lies 7.5 inside the lines around the park: from 7.5 to 192.5 is 185 across, and
    // from 107.5 to 192.5 is 85 deep. The first row of the text is thus the one between 100 and
    // 200.
    EXPECT_EQ(grid.Lots().back().kerb, (Rect{7.5f, 107.5f, 185, 85}));
}

TEST(StreetGrid, RefusesBlocksThatDoNotFit) {
    // The first layout lacks a row and the second a block. In the other four, the named place
    // covers three blocks with a different corner missing each time, so it is no rectangle.
    for (const auto& blocks : std::vector<std::vector<std::string>>{
             {"a a"}, {"a a", "a"}, {"P P", "P a"}, {"P P", "a P"}, {"P a", "P P"}, {"a P", "P P"}}) {
        EXPECT_THROW(GridOf(blocks), Error) << blocks.front() << " / " << blocks.back();
    }
}

/// The default pack's island, as the game's rules meet it.
class IslandTest : public PhysicsTest {
protected:
    static Vec3 Marker(const std::string& path) { return Scenes::FindObject("Markers/" + path)->Position(); }

    static std::optional<Hit> GroundBelow(Vec3 point) {
        // Starts 1 m above the point, so that ground exactly at its height is still hit, and ends
        // 39 m below it. Triggers do not count as ground; with nothing in reach the result is
        // empty.
        return Physics::CastRay({point + kUp, kDown}, 40, LayerMask::All(), Triggers::Skip);
    }

    /// Visits both ends of every lane of a map, in both directions.
    template <class Lay>
    void ForLanes(RoadMap& map, Lay lay, const std::function<void(Vec3, Vec3)>& visit) {
        for (const RoadMapPoint& from : map.m_Details) {
            for (const RoadMapLink& link : from.links) {
                // Lanes count from 1 up to and including `LineCount`. `lay` is a method of the
                // traffic manager that writes the two ends of the lane into `start` and `end`.
                for (int line = 1; line <= from.LineCount; ++line) {
                    Vec3 start;
                    Vec3 end;
                    std::invoke(lay, *traffic, map, from, map.Item(link.index), line, start, end);
                    visit(start, end);
                }
            }
        }
    }

    static int Reachable(RoadMap& map) {
        std::vector<int> found{0};
        // The list grows while the loop walks it, so the loop goes by index. `AddOnce` keeps out
        // points already found, which ends the walk even where roads form rings. If 0 links to 1
        // and 2, and 1 links to 0 and 3, the result is 4.
        for (int i = 0; i < Count(found); ++i) {
            for (const RoadMapLink& link : map.Item(found[i]).links) AddOnce(found, link.index);
        }
        return Count(found);
    }

    // Has to stay above `traffic`, which is looked up inside it; members are initialised in the
    // order they are declared.
    Ref<Object> city = Build(R"({"extends": "scenes/game/city"})");
    Ref<TrafficManager> traffic = city->FindInChildren<TrafficManager>();
};

std::string Text(Vec3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); }

TEST_F(IslandTest, EveryLaneIsOnLevelRoadAndFree) {
    RoadMap& map = *traffic->m_RoadMapCars;
    EXPECT_EQ(Reachable(map), map.Count());
    ForLanes(map, &TrafficManager::CalcTargetPoint, [](Vec3 start, Vec3 end) {
        // Probes the start, middle and end of a lane, each at four spots 1 m around it, so a slope
        // or kerb beside the line shows up too.
        for (const Vec3& point : {start, Lerp(start, end, 0.5f), end}) {
            for (const Vec3& wheel : {kLeft, kRight, kForward, kBack})
                ASSERT_NEAR(GroundBelow(point + wheel)->point.y, 0, 0.005f) << Text(point);
        }
        // The one layer that may overlap a lane is left out of the search.
        const LayerMask butStopLines = ~LayerMask::Of({"TrafficPseudoObstacles"});
        ASSERT_TRUE(Physics::InCapsule(start + kUp, end + kUp, 1.2f, butStopLines).empty()) << Text(start);
    });
}

TEST_F(IslandTest, AnAgentThatPrefersRoadsGoesRoundThePlaza) {
    const auto agent =
        Build(R"({"position": [45, 0, -170], "PathAgent": {"PreferredAreas": ["Road"]}})")->Find<PathAgent>();
    ASSERT_TRUE(agent->SetDestination({-41, 0, -290}));
    // Looks along the planned path without moving the agent, every 5 m from 10 m on. Roads lie at
    // height 0, so a point at any other height has left them.
    for (float metres = 10; metres < agent->RemainingDistance(); metres += 5)
        EXPECT_NEAR(GroundBelow(agent->PointAhead(metres)->position)->point.y, 0, 0.005f) << metres;
}

TEST_F(IslandTest, NothingStandsInThePedestriansWay) {
    RoadMap& map = *traffic->m_RoadMapPedestrian;
    EXPECT_EQ(Reachable(map), map.Count());
    ForLanes(map, &TrafficManager::CalcTargetSidewalkPoint, [](Vec3 start, Vec3 end) {
        // Sidewalks are compared with the height the game computes for them, as they need not lie
        // at 0.
        ASSERT_NEAR(GroundBelow(start)->point.y, start.y, 0.005f) << Text(start);
        // The capsule is clear of the ground by 0.3 m and reaches 1.1 m above it, so low steps do
        // not count as obstacles.
        ASSERT_TRUE(Physics::InCapsule(start + kUp * 0.7f, end + kUp * 0.7f, 0.4f).empty()) << Text(start) << Text(end);
    });
}

TEST_F(IslandTest, EveryMarkerHasGroundAndRoomAndThoseBelowTheRoofsCanBeWalkedTo) {
    for (const Ref<Object>& group : Scenes::FindObject("Markers")->Children()) {
        // A group without children is itself a marker.
        for (const Ref<Object>& marker : group->ChildCount() > 0 ? group->Children() : std::vector{group}) {
            SCOPED_TRACE(marker->Path());
            const Vec3 ground = GroundBelow(marker->Position()).value().point;
            const float drop = marker->Position().y - ground.y;
            // Metro markers hang more than 1.5 m above their ground; the others lie within 0.1 m
            // of it.
            EXPECT_TRUE(group->Name() == "Metro" ? drop > 1.5f : std::abs(drop) < 0.1f) << drop;
            // Asks for free space from 0.3 to 1.9 m above the ground, enough for someone standing.
            EXPECT_TRUE(Physics::InCapsule(ground + kUp * 0.7f, ground + kUp * 1.5f, 0.4f).empty());
            if (group->Name() != "Roofs") {
                EXPECT_TRUE(Navigation::FindPath(Marker("Start"), ground).value().complete);
            }
        }
    }
}

TEST_F(IslandTest, TheWorldHasAFloorEverywhereAndWallsAllRound) {
    for (float x = -485; x < 490; x += 9.7f) {
        // Each axis gets 101 samples, from -485 to 485. The rays fall from 300 m and reach down to
        // -100.
        for (float z = -485; z < 490; z += 9.7f) {
            const auto floor = Physics::CastRay({{x, 300, z}, kDown}, 400, LayerMask::All(), Triggers::Skip);
            ASSERT_TRUE(floor) << x << ", " << z;
            const bool inTown = std::abs(x) < 340 && z > -345 && z < 420;
            // Outside the town any floor will do, however deep; inside it, one at -2.6 m or lower
            // counts as a hole.
            ASSERT_TRUE(!inTown || floor->point.y > -2.6f) << "a hole at " << x << ", " << z;
        }
    }
    // Level rays from 400 m up show that the walls are at least that tall and less than 500 m from
    // the middle. A side without a wall makes `value` throw.
    for (const Vec3& direction : {kLeft, kRight, kForward, kBack})
        EXPECT_LT(Physics::CastRay({kUp * 400.0f, direction}).value().distance, 500);

    const Hit water = Physics::CastRay({{0, 10, -480}, kDown}).value();
    EXPECT_EQ(water.collider->Host().Layer(), Layers::Named("Water"));
    // The water's object sits at the height of its surface.
    EXPECT_NEAR(water.collider->Host().Position().y, water.point.y, 0.01f);
    EXPECT_EQ(Navigation::NearestPoint({0, -4, -420}, 3).value().area, Navigation::AreaNamed("Water"));
}

TEST_F(IslandTest, AWalkerCrossesAStreetAndItsKerbsWithoutCatching) {
    constexpr float kSpeed = 3;
    const Ref<Body> walker = Spawn("physics/walker", Marker("Start") + kBack * 20.0f);
    const Vec3 start = walker->Host().Position();
    float highest = 0;
    RunUntil(
        [&] {
            // Sets the pace anew before each frame, so friction cannot slow the walker for long.
            // Falling is allowed, but any upward speed is dropped, so a kerb cannot throw the
            // walker into the air.
            walker->SetVelocity({0, std::min(walker->Velocity().y, 0.0f), -kSpeed});
            highest = std::max(highest, walker->Host().Position().y);
            // The condition never holds, so all 8 s run; at 3 m/s the walker should cover 24 m.
            return false;
        },
        8);
    EXPECT_NEAR(start.z - walker->Host().Position().z, 8 * kSpeed, 0.3f);
    EXPECT_NEAR(walker->Host().Position().y, start.y, 0.02f);
    EXPECT_LT(highest, start.y + 0.05f);
}

}  // namespace
