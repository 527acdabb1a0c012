/*
 * Bakes small road graphs into a RoadMap and checks the points, the lanes and the routes that
 * traffic takes over them. A test adds nodes, which collect in `nodes`; Bake cures their links and
 * turns them into map points, and only then can At, ExpectLane and the route functions be used.
 * Nodes are linked from one side in most tests, as curing adds the way back. Expected positions
 * are in metres, with lanes counted from 1 at the middle of the road outwards.
 */
#include "game/city/roads/road_map_preprocessor.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Traffic;

namespace {

class RoadsTest : public RunTest {
protected:
    Ref<Node> AddNode(Vec3 position, std::vector<NodeLink> links = {}, int lanes = 1) {
        const Ref<Node> node = nodes.emplace_back(Object::Create("Node")->Add<Node>());
        node->Host().SetPosition(position);
        node->NodeLinks = std::move(links);
        node->LineCount = lanes;
        return node;
    }

    // Curing must come first: the preprocessor throws on a link that has no way back.
    void Bake() {
        RoadMapPreprocessor::CureNodes(nodes);
        map.m_Details = preprocessor->PrebuildRoadPoints(nodes);
    }

    // Finds a baked point by its place, to within a centimetre. The reference points into the map,
    // so it holds only until the next Bake. A wrong position throws instead of giving some other
    // point.
    RoadMapPoint& At(Vec3 position) {
        for (RoadMapPoint& point : map.m_Details) {
            if (Distance(point.Point, position) < 0.01f) return point;
        }
        throw Error("no road point there");
    }

    void ExpectLane(Vec3 from, Vec3 to, int line, Vec3 expectedStart, Vec3 expectedEnd) {
        Vec3 start;
        Vec3 end;
        traffic->CalcTargetPoint(map, At(from), At(to), line, start, end);
        EXPECT_TRUE(Near(start, expectedStart));
        EXPECT_TRUE(Near(end, expectedEnd));
    }

    /// A crossing of two lanes at the origin, with arms of 40 m to the south (two lanes), north and east.
    void BakeCrossing() {
        const Ref<Node> crossing = AddNode(kZero, {}, 2);
        AddNode({0, 0, -40}, {{crossing}}, 2);
        AddNode({0, 0, 40}, {{crossing}});
        AddNode({40, 0, 0}, {{crossing}});
        Bake();
    }

    std::vector<Ref<Node>> nodes;
    RoadMap map;
    Ref<RoadMapPreprocessor> preprocessor = Object::Create("Bake")->Add<RoadMapPreprocessor>();
    Ref<TrafficManager> traffic = Object::Create("Traffic")->Add<TrafficManager>();
};

TEST_F(RoadsTest, CuringDropsBadLinksAndAddsTheWayBack) {
    const Ref<Node> far = AddNode({0, 0, 10});
    const Ref<Node> near = AddNode(kZero);
    // One link to itself, one good link with a space of 2, and one to nothing: only the middle one
    // may survive, and its width must be copied to the way back.
    near->NodeLinks = {{near}, {far, 2}, {}};
    EXPECT_EQ(NodeHelper::FindLink(near->NodeLinks, far), &near->NodeLinks[1]);
    AddNode({99, 0, 0});
    Bake();
    EXPECT_EQ(near->GetLinkedNodesList(), std::vector{far});
    EXPECT_EQ(far->GetLinkedNodesList(), std::vector{near});
    EXPECT_EQ(far->GetSpaceLineWidthToNode(near), 2);
    EXPECT_EQ(map.Count(), 2) << "a node without links is left out";
}

TEST_F(RoadsTest, BakeRefusesALinkWithoutAWayBack) {
    // The nodes go to the preprocessor uncured here, so the link stays one-way.
    AddNode(kZero, {{AddNode({0, 0, 10})}});
    EXPECT_THROW(preprocessor->PrebuildRoadPoints(nodes), Error);
    EXPECT_TRUE(preprocessor->PrebuildRoadPoints({}).empty());
}

TEST_F(RoadsTest, LongLinksAreSplitEvenlyInBothDirections) {
    // Length against the expected number of points, both ends included: 50 m stays whole, 51 m
    // becomes two pieces of 25.5 m, and 120 m three of 40 m.
    for (const auto& [length, points] : {std::pair{50.0f, 2}, {51.0f, 3}, {100.0f, 4}, {120.0f, 4}}) {
        // Without this the next bake would take in the road of the round before.
        nodes.clear();
        const Ref<Node> start = AddNode(kZero, {}, 2);
        const Ref<Node> end = AddNode({0, 0, length}, {{start, 1}});
        // The two directions disagree on the width between them, 1 and 3; every piece is expected
        // to get 2, their mean.
        start->NodeLinks = {{end, 3}};
        start->SpeedLimit = end->SpeedLimit = 30;
        Bake();
        ASSERT_EQ(map.Count(), points) << length;

        const float step = length / (points - 1);
        for (int i = 1; i < points; ++i) {
            const RoadMapPoint& before = At({0, 0, step * (i - 1)});
            const RoadMapPoint& point = At({0, 0, step * i});
            // Along the road the last link of a point leads onwards and the first leads back. The
            // start has a single link, so there the two are the same.
            EXPECT_EQ(&map.Item(before.links.back().index), &point);
            EXPECT_EQ(&map.Item(point.links.front().index), &before);
            EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(map, before, point), 2);
            // Points put in between take the start's two lanes but no speed limit; only the far
            // end keeps its own 30 and its one lane.
            EXPECT_EQ(point.SpeedLimit, i < points - 1 ? kNoSpeedLimit : 30);
            EXPECT_EQ(point.LineCount, i < points - 1 ? 2 : 1);
        }
    }
}

TEST_F(RoadsTest, LanesLieOnTheRightAndFollowBends) {
    const Ref<Node> bend = AddNode({0, 0, 40}, {{AddNode(kZero)}});
    AddNode({40, 0, 40}, {{bend, 1}});
    Bake();
    EXPECT_EQ(At(kZero).SpeedLimit, kNoSpeedLimit);
    // A lane is 3 m wide, so lane 1 runs 1.5 m to the right of the line and lane 2 runs 4.5 m.
    // Before a right-hand bend the inner lane ends early, at 40 - 1.5 = 38.5.
    ExpectLane(kZero, {0, 0, 40}, 1, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 38.5f});
    ExpectLane({0, 0, 40}, kZero, 2, {-4.5f, 0.5f, 44.5f}, {-4.5f, 0.5f, 0});
    // The space of 1 on this link pushes the lane out to 1.5 + 1 = 2.5 m, hence z = 37.5. At the
    // bend that metre lies along the diagonal: 1.5 + 0.707 = 2.207.
    ExpectLane({0, 0, 40}, {40, 0, 40}, 1, {2.207f, 0.5f, 37.793f}, {40, 0.5f, 37.5f});
}

TEST_F(RoadsTest, LanesStopShortOfCrossings) {
    BakeCrossing();
    traffic->OffsetFromCrossRoadPoint = 1;
    // Lanes end and begin 8 m from the middle of the crossing, whichever arm they belong to.
    ExpectLane({0, 0, -40}, kZero, 2, {4.5f, 0.5f, -40}, {4.5f, 0.5f, -8});
    ExpectLane(kZero, {40, 0, 0}, 1, {8, 0.5f, -1.5f}, {40, 0.5f, -1.5f});

    Vec3 start;
    Vec3 end;
    traffic->CalcTargetSidewalkPoint(map, At({0, 0, -40}), At(kZero), 2, start, end);
    // Pavement lanes are far narrower: lane 2 lies 0.45 m to the side, not 4.5 m, and at height 0.
    EXPECT_TRUE(Near(end, {0.45f, 0, -0.6f}));
}

TEST_F(RoadsTest, WalkersTakeEveryTurnAndLaneButTurnBackOnlyAtDeadEnds) {
    BakeCrossing();
    Ref<RoadMapPoint> from = At(kZero);
    Ref<RoadMapPoint> to = TrafficManager::BestDestinationPoint(map, *from);
    int line = 1;
    std::set<std::pair<Ref<RoadMapPoint>, int>> taken;
    for (int leg = 0; leg < 200; ++leg) {
        const Ref<RoadMapPoint> cameFrom = from;
        TrafficManager::GetNextRoute(map, from, to, line);
        // GetNextRoute moves `from` on to the old `to`, so a walker has turned back when the new
        // `to` is where he came from. That must happen at an arm's end, with its single link, and
        // never at the crossing.
        ASSERT_EQ(to == cameFrom, from->links.size() == 1);
        taken.emplace(to, line);
    }
    EXPECT_EQ(taken.size(), 6u) << "two lanes to the crossing and to the south, one north and east";
}

TEST_F(RoadsTest, WalkerKeepsItsLaneUntilTheRoadNarrows) {
    AddNode(kZero, {}, 2);
    // `nodes.back()` is read before AddNode appends, so each node links to the one before it. At
    // 20 m apart no points are added between them.
    for (int i = 1; i <= 4; ++i) AddNode({0, 0, 20 * i}, {{nodes.back()}}, i < 4 ? 2 : 1);
    Bake();
    Ref<RoadMapPoint> from = At(kZero);
    Ref<RoadMapPoint> to = At({0, 0, 20});
    int line = 2;
    // The legs are 20 to 40, 40 to 60 and 60 to 80; only the last ends at a point with a single
    // lane, which forces lane 2 down to 1.
    for (const int expected : {2, 2, 1}) {
        TrafficManager::GetNextRoute(map, from, to, line);
        EXPECT_EQ(line, expected);
    }
}

}  // namespace
