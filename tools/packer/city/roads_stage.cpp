#include "game/city/roads/road_map_preprocessor.hpp"
#include "tools/packer/city/street_grid.hpp"

using namespace engine;
using namespace Game::Traffic;

namespace packer::city {
namespace {

/// The share of the pavement's width, from the kerb, at which people walk.
constexpr float kWalkingLine = 0.58f;
/// Metres from a junction at which a road's own points begin. Cars slow down for a junction only on the last link.
constexpr float kApproachLength = 30;

/// Road nodes, made as they are first asked for.
class NodeGraph {
public:
    explicit NodeGraph(int lanes) : lanes_(lanes) {}

    Ref<Node> At(Vec3 position) {
        Ref<Node>& node = byPlace_[{RoundToInt(position.x), RoundToInt(position.z)}];
        if (!node) {
            node = nodes_.emplace_back(Object::Create("Node")->Add<Node>());
            node->Host().SetPosition(position);
            node->LineCount = lanes_;
        }
        return node;
    }

    void Link(Vec3 from, Vec3 to, float spacer = 0) { At(from)->NodeLinks.push_back({At(to), spacer}); }

    std::string Bake() const {
        RoadMapPreprocessor::CureNodes(nodes_);
        RoadMap map;
        map.m_Details = Object::Create("Bake")->Add<RoadMapPreprocessor>()->PrebuildRoadPoints(nodes_);
        return Json(Json::Members{{"$type", "RoadMap"}, {"m_Details", ToJson(ValueOf(map.m_Details))}}).Dump();
    }

private:
    int lanes_;
    std::vector<Ref<Node>> nodes_;
    std::map<std::pair<int, int>, Ref<Node>> byPlace_;
};

NodeGraph VehicleGraph(const StreetGrid& grid) {
    NodeGraph graph(grid.Source().lanes);
    for (const StreetGrid::Road& road : grid.Roads()) {
        const Vec3 from = Raised(grid.Position(road.from));
        const Vec3 to = Raised(grid.Position(road.to));
        const std::array points{from, Approach(from, to, kApproachLength), Approach(to, from, kApproachLength), to};
        for (int i = 1; i < Count(points); ++i) graph.Link(points[i - 1], points[i], grid.Median(road) / 2);
    }
    for (const StreetGrid::Corner& corner : grid.Junctions()) {
        const bool straight = grid.RoadCount(corner) == 2 && grid.HasRoad(corner, 0) == grid.HasRoad(corner, 2);
        if (!straight) graph.At(Raised(grid.Position(corner)))->SpeedLimit = grid.Source().junctionSpeed;
    }
    return graph;
}

/// A square round each junction, whose sides are the zebra crossings, and a line along each side of each road.
NodeGraph PavementGraph(const StreetGrid& grid) {
    NodeGraph graph(grid.Source().pavementLanes);
    // The pavement corner ahead in a direction, on the right (1) or on the left (-1).
    const auto pavement = [&](StreetGrid::Corner corner, int direction, int side) {
        const Vec2 quadrant = kCompass[direction % 4] + kCompass[(direction + 1) % 4] * side;
        const Vec2 reach = grid.HalfWidths(corner) + grid.Source().pavementWidth * kWalkingLine;
        return Raised(grid.Position(corner) + quadrant * reach, kKerbHeight);
    };
    for (const StreetGrid::Corner& corner : grid.Junctions()) {
        for (int direction = 0; direction < 4; ++direction)
            graph.Link(pavement(corner, direction, -1), pavement(corner, direction, 1));
    }
    for (const StreetGrid::Road& road : grid.Roads()) {
        for (const int side : {-1, 1})
            graph.Link(pavement(road.from, road.direction, side), pavement(road.to, road.direction + 2, -side));
    }
    return graph;
}

void BuildRoadMaps(Job& job) {
    const StreetGrid grid(ReadRecord<StreetPlan>(job.SourceJson()));
    job.Write(job.Name() + "/cars.json", VehicleGraph(grid).Bake());
    job.Write(job.Name() + "/pedestrians.json", PavementGraph(grid).Bake());
}

const StageRegistration registration({.suffix = ".streets.json",
                                      .code = {"tools/packer/city", "game/city/roads",
                                               "game/city/traffic/traffic_manager.hpp",
                                               "game/city/traffic/traffic_manager_lanes.cpp"},
                                      .build = BuildRoadMaps,
                                      .round = 1,
                                      .needsRun = true});

}  // namespace
}  // namespace packer::city
