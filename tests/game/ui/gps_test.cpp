/*
 * Tests the way from a road map to a drawn line: nearest points are looked up by sector, a
 * Dijkstra search labels points with a distance and a next point, the chain of labels becomes a
 * list of positions, and a ribbon or line shows them. GPSCalculator is set up through a static
 * Init, so Share must follow the adding of points and be repeated when more are added. The labels
 * are stored in the road points themselves, so a search leaves state that later steps of the same
 * test see. The last fixture runs the whole way through GPSManager with a player.
 */
#include "engine/effects/ribbons.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/ui/gps/gps_calculator.hpp"
#include "game/ui/gps/gps_manager.hpp"
#include "game/ui/gps/gps_renderers.hpp"
#include "game/ui/gps/path_finder.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::UI;
using Game::Traffic::RoadMap;
using Game::Traffic::RoadMapPoint;

namespace {

/// A road map on a grid of four sectors of 100 m, from (0, 0) to (200, 200).
class GpsTest : public RunTest {
protected:
    static constexpr float kSector = 100;

    // Returns an index and not a Ref, because a later push_back may move the points to new memory
    // while their indices stay valid.
    int Add(Vec3 position) {
        map.m_Details.push_back({});
        map.m_Details.back().Point = position;
        return Count(map.m_Details) - 1;
    }
    // Links are stored per direction, so both ends need an entry for the road to be usable either
    // way.
    void Link(int a, int b) {
        map.m_Details[a].links.push_back({b});
        map.m_Details[b].links.push_back({a});
    }
    /// Call once all points are added: the map's list no longer moves.
    void Share() {
        std::vector<Ref<RoadMapPoint>> points;
        GPSCalculator::PointsBySector sectors;
        for (RoadMapPoint& point : map.m_Details) {
            points.push_back(point);
            // The key is x + z * 2 on a grid two sectors wide: (150, 0, 40) lies in sector 1 and
            // (30, 0, 150) in sector 2. Coordinates must stay from 0 up to but not including 200,
            // since x = 200 would give the same key as the row above.
            const int x = FloorToInt(point.Point.x / kSector), z = FloorToInt(point.Point.z / kSector);
            sectors[x + z * 2].push_back(point);
        }
        GPSCalculator::Init(points, sectors, 50, kSector, 2, kZero);
        finder.Init(points, true);
    }
    Ref<RoadMapPoint> Point(int index) { return map.m_Details[index]; }

    RoadMap map;
    AlgorithmDijkstra finder;
};

/// An L of three points with a long southern leg, and an island point that no road reaches.
class RouteTest : public GpsTest {
protected:
    RouteTest() {
        west = Add({10, 0, 10});
        corner = Add({90, 0, 10});
        north = Add({90, 0, 90});
        island = Add({150, 0, 150});
        Link(west, corner);
        Link(corner, north);
        Share();
    }

    // Indices into the map's points, valid as arguments for Point and Link; they follow the order
    // of the Add calls.
    int west = 0, corner = 0, north = 0, island = 0;
};

TEST_F(RouteTest, TheRouteRunsFromTheTargetToThePlayerAlongTheLinks) {
    const auto positions = GPSCalculator::CalculateSimplePath({12, 0, 12}, {88, 0, 88}, finder);
    ASSERT_TRUE(positions);
    // The two outer positions are the points nearest to the target and to the player. The path
    // between them begins and ends at those same points, so both appear twice.
    const std::vector<Vec3> expected{{90, 0, 90}, {90, 0, 90}, {90, 0, 10}, {10, 0, 10}, {10, 0, 10}};
    EXPECT_EQ(*positions, expected);
    // 80 m from west to corner and 80 m from corner to north; the distance is stored at the start
    // and counts down towards the goal.
    EXPECT_FLOAT_EQ(Point(west)->DijkstraDistQwest, 160);
    EXPECT_EQ(Point(west)->NextPointToQwest, Point(corner));
    EXPECT_EQ(Point(west)->DijkstraDistUser, 0) << "the other line's labels are untouched";
}

TEST_F(RouteTest, TheSameGoalKeepsItsLabelsAndAGoalAtTheStartGivesOnePoint) {
    ASSERT_TRUE(finder.GetPath(Point(west), Point(north)));
    // 7 is a marker that no search would produce: the true distance from corner to north is 80, so
    // a second labelling for the same goal would overwrite it.
    Point(corner)->DijkstraDistQwest = 7;
    finder.GetPath(Point(corner), Point(north));
    EXPECT_EQ(Point(corner)->DijkstraDistQwest, 7) << "labels are worked out once for a goal";

    const auto positions = GPSCalculator::CalculateSimplePath({88, 0, 88}, {91, 0, 91}, finder);
    ASSERT_TRUE(positions);
    // Both places are nearest to the northern point, so the path is that one point, and the two
    // ends repeat it.
    EXPECT_EQ(*positions, std::vector<Vec3>(3, Vec3(90, 0, 90)));
}

TEST_F(RouteTest, AnUnreachableGoalGivesNoPositionsEitherWay) {
    EXPECT_FALSE(GPSCalculator::CalculateSimplePath({12, 0, 12}, {150, 0, 150}, finder));
    EXPECT_FALSE(GPSCalculator::CalculateAdvancedPath({12, 0, 12}, {150, 0, 150}, finder));
    // The finder must hold no path after a failed search, or a caller could draw the route of an
    // earlier one.
    EXPECT_FALSE(finder.Path);
}

TEST_F(RouteTest, TheAdvancedLineEndsAtTheFootsOfThePerpendicularsOnTheRoads) {
    // The player stands beside the middle of the long southern leg, the target beside the northern one.
    const auto positions = GPSCalculator::CalculateAdvancedPath({40, 0, 16}, {84, 0, 70}, finder);
    ASSERT_TRUE(positions);
    const auto& line = *positions;
    // The target at (84, 70) falls onto the northern road, x = 90, at (90, 70), and the player at
    // (40, 16) falls onto the southern road, z = 10, at (40, 10).
    EXPECT_TRUE(Near(line.front(), {90, 0, 70}));
    EXPECT_TRUE(Near(line.back(), {40, 0, 10}));
    EXPECT_TRUE(Near(line[1], {90, 0, 70})) << "the goal behind the target on its own road is skipped";
    EXPECT_TRUE(Near(line[2], {90, 0, 10}));
}

TEST_F(GpsTest, ATargetInAnEmptySectorFindsTheNearestPointOfTheFirstRingThatHasOne) {
    Add({30, 0, 150});
    Add({190, 0, 190});
    Add({130, 0, 20});
    Share();
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors({150, 0, 40}), Point(2)) << "its own sector";
    // Sector 0 is empty, and the other three sectors touch it and form its first ring. Point 2 is
    // about 92 m away, point 0 about 110 m and point 1 about 212 m.
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors({40, 0, 40}), Point(2)) << "the nearest of the first ring";
    EXPECT_FALSE(GPSCalculator::GetNearestNodeBySectors({900, 0, 900})) << "far outside the grid";
}

TEST_F(GpsTest, LinklessPointsAreNoRoadsAndAnEmptyMapGivesNoEnds) {
    Share();
    EXPECT_FALSE(GPSCalculator::CalculateAdvancedPath({10, 0, 10}, {50, 0, 50}, finder));
    TakeErrors();

    const int lone = Add({20, 0, 20});
    const int a = Add({60, 0, 10});
    const int b = Add({60, 0, 90});
    Link(a, b);
    // The first call shared an empty map, so the calculator and the finder must be set up again to
    // know the new points.
    Share();
    // The lone point is just 1.4 m away and a is about 40 m away, so plain distance would choose
    // the lone one.
    EXPECT_EQ(GPSCalculator::GetNearestNodeGivenRoads({21, 0, 21}), Point(a)) << "the lone point is passed over";
    EXPECT_NE(GPSCalculator::GetNearestNodeGivenRoads({21, 0, 21}), Point(lone));
}

TEST_F(GpsTest, TheFootOfAPerpendicularAtTheNodeItselfIsTheNode) {
    const int a = Add({50, 0, 50});
    // The tiny offsets keep the road from being exactly straight along z and put the place about
    // 0.00014 m from the node. Vectors this short are where a division by a length can give NaN;
    // floats near 50 are fine enough to keep the offsets.
    const int b = Add({50.0001f, 0, 150});
    Link(a, b);
    Share();
    Ref<RoadMapPoint> other;
    const Vec3 foot = GPSCalculator::CalculateNearestPointOfRoad({49.9999f, 0, 50.0001f}, *Point(a), other);
    EXPECT_FALSE(std::isnan(foot.x) || std::isnan(foot.z));
    EXPECT_TRUE(Near(foot, {50, 0, 50}));
}

TEST_F(GpsTest, ABrokenChainOfLabelsIsAnEndlessCycle) {
    const int a = Add({10, 0, 10});
    const int b = Add({20, 0, 10});
    Link(a, b);
    Share();
    ASSERT_TRUE(finder.GetPath(Point(a), Point(b)));
    // The first point now names itself as the next one, so a walk along the labels can never
    // arrive at b and has to be broken off.
    Point(a)->NextPointToQwest = Point(a);
    finder.ReconstructPath(Point(a), Point(b));
    EXPECT_FALSE(finder.Path);
    EXPECT_TRUE(Logged("Endless cycle!"));
    TakeErrors();
}

class RibbonTest : public RunTest {
protected:
    // Members are initialised before this body runs, so the ribbon declared below already exists
    // for this frame.
    RibbonTest() { RunFrames(); }

    std::vector<Vec3> Row(int count) {
        std::vector<Vec3> row;
        row.reserve(count);
        for (int i = 0; i < count; ++i) row.push_back({0, 0, 10.0f * static_cast<float>(i)});
        return row;
    }

    Ref<AdvancedGPSRenderer> ribbon =
        Build(R"({"position": [5, 5, 5], "AdvancedGPSRenderer": {"Width": 4}})")->Find<AdvancedGPSRenderer>();
};

TEST_F(RibbonTest, EachPositionGivesTwoVerticesAndEachSegmentTwoTriangles) {
    // A row of n positions needs 2n vertices and 6(n - 1) indices: 3 positions give 6 and 12.
    for (const auto& [count, vertices, indices] : {std::tuple{2, 4, 6}, {3, 6, 12}}) {
        ribbon->SetPositions(Row(count));
        const auto& data = ribbon->mesh->Data();
        EXPECT_EQ(ribbon->oldVertexCount, count);
        // Half the width of 4 lies on either side of the row; which side comes first is left open.
        EXPECT_TRUE(Near(data.positions[0], {2, -1, 0}) || Near(data.positions[0], {-2, -1, 0}));
        EXPECT_EQ(Distance(data.positions[0], data.positions[1]), 4) << "the width, at the height Y";
        EXPECT_EQ(data.positions[vertices], kZero) << "no vertex past " << vertices;
        EXPECT_NE(data.indices[indices - 1], 0u);
        EXPECT_TRUE(std::all_of(data.indices.begin() + indices, data.indices.end(), [](auto i) { return i == 0; }));
    }
    // The object was built at (5, 5, 5) but ends at the origin, so mesh coordinates can be read as
    // world coordinates.
    EXPECT_EQ(ribbon->Host().Position(), kZero);
}

TEST_F(RibbonTest, AShorterRouteKeepsTheBuffersAndNoneOrOnePositionChangesLittle) {
    // 70 positions need 140 vertices and 414 indices; the buffers are larger than that, which
    // leaves room for growth.
    ribbon->SetPositions(Row(70));
    const std::size_t vertices = ribbon->verticesArray.size(), indices = ribbon->trianglesArray.size();
    EXPECT_EQ(vertices, 160u);
    EXPECT_EQ(indices, 468u);
    ribbon->SetPositions(Row(4));
    EXPECT_EQ(ribbon->verticesArray.size(), vertices);
    EXPECT_EQ(ribbon->trianglesArray.size(), indices);
    // Four positions fill vertices 0 to 7 and indices 0 to 17. These are the first entries past
    // them, which the longer row had filled and which must be cleared so that no old triangles are
    // drawn.
    EXPECT_EQ(ribbon->verticesArray[8], kZero);
    EXPECT_EQ(ribbon->trianglesArray[18], 0u);

    ribbon->SetPositions({{1, 0, 1}});
    EXPECT_TRUE(Logged("Less than two positions"));
    TakeErrors();
    EXPECT_EQ(ribbon->positions.size(), 4u) << "the last ribbon stays";
    EXPECT_TRUE(ribbon->meshRenderer->Enabled());
    // An empty list means no route and hides the ribbon, unlike a single position, which counts as
    // an error and changes nothing.
    ribbon->SetPositions({});
    EXPECT_FALSE(ribbon->meshRenderer->Enabled());
}

}  // namespace

namespace {

class GpsManagerTest : public HeroTest {
protected:
    GpsManagerTest() {
        // Both points are added before Refs to them are handed out, since adding another could
        // move the list.
        for (const Vec3& point : {Vec3(10, 0, 20), Vec3(10, 0, 80)}) {
            map.m_Details.push_back({});
            map.m_Details.back().Point = point;
        }
        map.m_Details[0].links.push_back({1});
        map.m_Details[1].links.push_back({0});
        GPSManager::PointsBySector sectors;
        for (RoadMapPoint& point : map.m_Details)
            sectors[Game::GlobalComponent::SectorManager::Instance()->GetSector(point.Point)].push_back(point);
        gps->Init(sectors, map);
    }

    RoadMap map;
    Ref<GPSManager> gps = Build(R"({"GPSManager": {"qwestLine": {"RendererGameObject": "Route", "isQwestLine": true}},
        "children": {"Route": {"Line": {}, "SimpleGPSRenderer": {}}}})")
                              ->Find<GPSManager>();
};

TEST_F(GpsManagerTest, ALineIsWorkedOutAgainOnlyOnceThePlayerHasMovedFiveMetres) {
    const Ref<Object> route = gps->qwestLine.RendererGameObject;
    gps->SetQwestPointPosition({10, 0, 80});
    EXPECT_FALSE(route->Active()) << "not shown while the GPS is off";
    gps->EnableGPS(true);
    EXPECT_TRUE(route->Active());
    RunSeconds(0.6f);
    ASSERT_TRUE(gps->qwestLine.PathArray);
    // The two road points of the route and one more position for each end.
    EXPECT_EQ(route->Find<Line>()->Points.size(), 4u);
    const Vec3 rendered = gps->lastRerenderPlayerPos;

    Hero().Host().SetPosition(rendered + Vec3(4.9f, 0, 0));
    RunSeconds(0.6f);
    EXPECT_EQ(gps->lastRerenderPlayerPos, rendered);
    // The offset is measured from the place of the last drawing and not from the previous stop.
    // The player moves just 0.15 m here, yet is 5.05 m from that place, so small moves add up.
    Hero().Host().SetPosition(rendered + Vec3(5.05f, 0, 0));
    RunSeconds(0.6f);
    EXPECT_NE(gps->lastRerenderPlayerPos, rendered);

    gps->DeleteQwestPoint();
    EXPECT_FALSE(route->Active());
    EXPECT_FALSE(gps->qwestLine.Enabled);
}

}  // namespace
