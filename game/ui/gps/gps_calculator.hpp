#pragma once

#include "game/city/roads/road_map.hpp"

namespace Game::UI {

class PathFinderAlgorithm;
struct GPSLine;

/// Turns a player's and a target's positions into a route line on the vehicle road map.
class GPSCalculator {
public:
    using Point = engine::Ref<Traffic::RoadMapPoint>;
    using PointsBySector = engine::OrderedMap<int, std::vector<Point>>;
    using Positions = std::optional<std::vector<engine::Vec3>>;

    /// Takes the road map and the sector grid: its cell size, its cells along a side and its south-west corner.
    static void Init(std::vector<Point> points, PointsBySector sectorsToPoints, float searchRadius, float sizeOfSector,
                     int lineCount, engine::Vec3 gridCorner);

    /// Writes the line's positions, from the target end to the player end; none without a route.
    static void CalculatePath(engine::Vec3 playerPos, GPSLine& line, bool advanced);
    static Positions CalculateSimplePath(engine::Vec3 playerPos, engine::Vec3 targetPos, PathFinderAlgorithm& finder);
    static Positions CalculateAdvancedPath(engine::Vec3 playerPos, engine::Vec3 targetPos, PathFinderAlgorithm& finder);
    /// The route's points in slots 1 to n, the goal first; slots 0 and n + 1 are the caller's.
    static Positions ConvertPathToPositionsArray(const std::optional<std::vector<Point>>& path,
                                                 const PathFinderAlgorithm& algorithm);

    // Nearest points

    static Point GetNearestNodeBySectors(engine::Vec3 pos);
    static Point GetNearestNodeInSector(engine::Vec3 pos, int sector);
    static Point GetNearestNodeGivenRoads(engine::Vec3 pos);

    // Geometry

    static bool IsThePointBetweenSegmentEnds(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b);
    static float DistanceBetweenPointAndLine(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b);
    static float DistanceBetweenPointAndSegment(engine::Vec3 point, engine::Vec3 a, engine::Vec3 b);
    /// The road from the node that leads toward the point's side.
    static bool IsPointOppositeRoad(engine::Vec3 point, const Traffic::RoadMapPoint& node, Point& other);
    /// The foot of the perpendicular from the target on that road, or the node itself.
    static engine::Vec3 CalculateNearestPointOfRoad(engine::Vec3 target, const Traffic::RoadMapPoint& node,
                                                    Point& other);

    static inline engine::PerRun<std::vector<Point>> RoadMapPoints;
    static inline engine::PerRun<float> maxRadiusForRoadsSearch{50.0f};
    static inline engine::PerRun<PointsBySector> RoadMapPointsMap;
    static inline engine::PerRun<float> sectorSize{100.0f};
    static inline engine::PerRun<int> sectorLineCount{10};
    static inline engine::PerRun<engine::Vec3> sectorCorner;

private:
    static int SectorOf(engine::Vec3 pos);
    static std::pair<int, int> CellOf(engine::Vec3 pos);
};

}  // namespace Game::UI
