/*
 * Turns the positions of a player and a target into the points of a route line along the road map.
 * Init has to supply the points and the sector grid first, as the searches all read that shared
 * state. CalculatePath finds a road point for each end, lets the line's own finder join them, and
 * converts the result to positions that run from the target to the player. The simple way ends the
 * line on road points, the advanced one on the stretch of road beside each position.
 */
#include "game/ui/gps/gps_calculator.hpp"

#include "game/ui/gps/gps_manager.hpp"
#include "game/ui/gps/path_finder.hpp"

using namespace engine;

namespace Game::UI {
namespace {

constexpr float kRightAngle = 90;

}  // namespace

// The grid is square, with lineCount sectors a side from gridCorner. The keys of sectorsToPoints
// must follow SectorOf's numbering, and the order of points must match the index that links carry.
void GPSCalculator::Init(std::vector<Point> points, PointsBySector sectorsToPoints, float searchRadius,
                         float sizeOfSector, int lineCount, Vec3 gridCorner) {
    *RoadMapPoints = std::move(points);
    *RoadMapPointsMap = std::move(sectorsToPoints);
    *maxRadiusForRoadsSearch = searchRadius;
    *sectorSize = sizeOfSector;
    *sectorLineCount = lineCount;
    *sectorCorner = gridCorner;
}

void GPSCalculator::CalculatePath(Vec3 playerPos, GPSLine& line, bool advanced) {
    PathFinderAlgorithm& finder = *line.PathFinderForLine;
    // Either way yields nullopt when an end finds no node or the finder returns no path.
    line.PathArray = advanced ? CalculateAdvancedPath(playerPos, line.TargetPos, finder)
                              : CalculateSimplePath(playerPos, line.TargetPos, finder);
}

GPSCalculator::Positions GPSCalculator::ConvertPathToPositionsArray(const std::optional<std::vector<Point>>& path,
                                                                    const PathFinderAlgorithm& algorithm) {
    if (!path) return std::nullopt;
    const int n = Count(*path);
    // One spare slot at each end is left for the caller to fill. A path A, B, C that is not
    // inverted becomes spare, C, B, A, spare, so the target's side comes first.
    std::vector<Vec3> positions(n + 2);
    for (int i = 0; i < n; ++i) {
        const int from = algorithm.PathIsInverted() ? i : n - 1 - i;
        positions[i + 1] = (*path)[from]->Point;
    }
    return positions;
}

GPSCalculator::Positions GPSCalculator::CalculateSimplePath(Vec3 playerPos, Vec3 targetPos,
                                                            PathFinderAlgorithm& finder) {
    const Point start = GetNearestNodeBySectors(playerPos);
    const Point goal = GetNearestNodeBySectors(targetPos);
    if (!start || !goal) return std::nullopt;
    Positions positions = ConvertPathToPositionsArray(finder.GetPath(start, goal), finder);
    if (!positions) return positions;
    auto& slots = *positions;
    // The spare slots repeat their neighbours, giving C, C, B, A, A.
    slots.front() = slots[1];
    slots.back() = slots[slots.size() - 2];
    return positions;
}

// A missing end gives no route, and so no positions to write into.
GPSCalculator::Positions GPSCalculator::CalculateAdvancedPath(Vec3 playerPos, Vec3 targetPos,
                                                              PathFinderAlgorithm& finder) {
    const Point start = GetNearestNodeGivenRoads(playerPos);
    const Point goal = GetNearestNodeGivenRoads(targetPos);
    if (!start || !goal) return std::nullopt;
    Positions positions = ConvertPathToPositionsArray(finder.GetPath(start, goal), finder);
    if (!positions) return positions;
    auto& slots = *positions;
    const std::size_t n = slots.size() - 2;

    Point playerEnd;
    const Vec3 p = CalculateNearestPointOfRoad(playerPos, *start, playerEnd);
    // If the route leaves the start node along the very link the player is beside, that node lies
    // behind the player. With nodes at 0 and 10 and the player at 4, keeping 0 would draw the line
    // back first, so 4 replaces it. Exact comparison works because the slots hold copies of the
    // nodes' points.
    if (playerEnd && n >= 2 && playerEnd->Point == slots[n - 1]) slots[n] = p;
    slots.back() = p;

    Point targetEnd;
    const Vec3 t = CalculateNearestPointOfRoad(targetPos, *goal, targetEnd);
    // The same at the other end, where slot 1 holds the goal and slot 2 the node before it.
    if (targetEnd && n >= 2 && targetEnd->Point == slots[2]) slots[1] = t;
    slots.front() = t;
    return positions;
}

std::pair<int, int> GPSCalculator::CellOf(Vec3 pos) {
    const Vec3 offset = pos - *sectorCorner;
    // Flooring keeps positions just outside the grid out of cell 0: -0.5 becomes -1, where a cast
    // would give 0. Height plays no part, and the cell returned may lie outside the grid.
    return {FloorToInt(offset.x / *sectorSize), FloorToInt(offset.z / *sectorSize)};
}

int GPSCalculator::SectorOf(Vec3 pos) {
    const auto [x, z] = CellOf(pos);
    const int lines = *sectorLineCount;
    // With 10 lines, cell (3, 2) is sector 23. The bounds check matters because x = 10 in row 2
    // would otherwise pass for the first sector of row 3.
    return x < 0 || z < 0 || x >= lines || z >= lines ? -1 : x + z * lines;
}

GPSCalculator::Point GPSCalculator::GetNearestNodeInSector(Vec3 pos, int sector) {
    // A sector of -1, one without an entry and an empty one all give null.
    const auto* found = sector < 0 ? nullptr : RoadMapPointsMap->Find(sector);
    if (!found || found->empty()) return nullptr;
    Point best;
    float bestDistance = kInfinity;
    for (const Point& point : *found) {
        const float distance = LengthSquared(point->Point - pos);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

// Tries the position's own sector, then square rings of sectors around it, 8 cells at radius 1 and
// 16 at radius 2. The first ring that holds a point settles the search, and the nearest is chosen
// within that ring only.
GPSCalculator::Point GPSCalculator::GetNearestNodeBySectors(Vec3 pos) {
    if (const Point own = GetNearestNodeInSector(pos, SectorOf(pos))) return own;
    const auto [column, row] = CellOf(pos);
    const int lines = *sectorLineCount;
    for (int radius = 1;; ++radius) {
        const int left = column - radius, right = column + radius, bottom = row - radius, top = row + radius;
        const bool away = right < 0 || top < 0 || left >= lines || bottom >= lines;
        const bool around = left < 0 && bottom < 0 && right >= lines && top >= lines;
        // Ends the search when the ring misses the grid or has passed it on all four sides. A
        // position two or more cells outside gets null already at radius 1.
        if (away || around) return nullptr;
        Point best;
        float bestDistance = kInfinity;
        const auto consider = [&](int x, int z) {
            if (x < 0 || z < 0 || x >= lines || z >= lines) return;
            const Point point = GetNearestNodeInSector(pos, x + z * lines);
            if (!point) return;
            const float distance = LengthSquared(point->Point - pos);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = point;
            }
        };
        for (int x = left; x <= right; ++x) {
            consider(x, bottom);
            consider(x, top);
        }
        // The rows above include the corners, so the sides leave them out and no cell is visited
        // twice.
        for (int z = bottom + 1; z < top; ++z) {
            consider(left, z);
            consider(right, z);
        }
        if (best) return best;
    }
}

// Linkless candidates are passed over: they are no road.
GPSCalculator::Point GPSCalculator::GetNearestNodeGivenRoads(Vec3 pos) {
    const float radius = *maxRadiusForRoadsSearch;
    const int lines = *sectorLineCount;
    const auto [lowX, lowZ] = CellOf(pos - Vec3(radius, 0, radius));
    const auto [highX, highZ] = CellOf(pos + Vec3(radius, 0, radius));
    std::vector<Point> candidates;
    // Clamping makes a position outside the grid search the border sectors. It needs at least one
    // line, as std::clamp requires its lower bound not to exceed the upper.
    for (int z = std::clamp(lowZ, 0, lines - 1); z <= std::clamp(highZ, 0, lines - 1); ++z) {
        for (int x = std::clamp(lowX, 0, lines - 1); x <= std::clamp(highX, 0, lines - 1); ++x) {
            if (const auto* found = RoadMapPointsMap->Find(x + z * lines))
                candidates.insert(candidates.end(), found->begin(), found->end());
        }
    }
    // The first candidate's first link is read below without a check, so each one left must have a
    // link.
    std::erase_if(candidates, [](const Point& point) { return point->links.empty(); });
    if (candidates.empty()) return GetNearestNodeBySectors(pos);

    std::pair<Point, Point> best{candidates[0], RoadMapPoints->at(candidates[0]->links.front().index)};
    float bestDistance = DistanceBetweenPointAndSegment(pos, best.first->Point, best.second->Point);
    std::set<const Traffic::RoadMapPoint*> seen;
    for (const Point& candidate : candidates) {
        for (const Traffic::RoadMapLink& link : candidate->links) {
            const Point other = RoadMapPoints->at(link.index);
            // A candidate enters the set once its links are measured, so a link listed at both
            // ends is measured once.
            if (seen.contains(other.Get())) continue;
            const float distance = DistanceBetweenPointAndSegment(pos, candidate->Point, other->Point);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {candidate, other};
            }
        }
        seen.insert(candidate.Get());
    }
    // The search was for the nearest stretch of road; the result is whichever of its two ends is
    // closer, even if a node of another road is closer still.
    return LengthSquared(best.first->Point - pos) < LengthSquared(best.second->Point - pos) ? best.first : best.second;
}

bool GPSCalculator::IsThePointBetweenSegmentEnds(Vec3 point, Vec3 a, Vec3 b) {
    // Testing the nearer end is enough, since the angle at the farther one is then below 90
    // degrees anyway. For ends at x 0 and 10, a point at x 3 lies between them and one at x -1
    // does not.
    const bool aNearer = LengthSquared(point - a) <= LengthSquared(point - b);
    const Vec3 near = aNearer ? a : b, far = aNearer ? b : a;
    return Angle(far - near, point - near) < kRightAngle;
}

float GPSCalculator::DistanceBetweenPointAndLine(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    if (LengthSquared(along) == 0) return Distance(point, a);
    // The cross product's length is the area of a parallelogram, and dividing by its base leaves
    // the height. With a at the origin, b at (10, 0, 0) and the point at (3, 0, 4) that is 40 / 10
    // = 4. Equal ends are handled above to avoid dividing by zero.
    return Length(Cross(along, point - a)) / Length(along);
}

float GPSCalculator::DistanceBetweenPointAndSegment(Vec3 point, Vec3 a, Vec3 b) {
    if (IsThePointBetweenSegmentEnds(point, a, b)) return DistanceBetweenPointAndLine(point, a, b);
    // Beyond the ends the line would come out too near: for the same segment, a point at (-3, 0,
    // 4) is 4 from the line but 5 from the segment.
    return std::min(Distance(point, a), Distance(point, b));
}

bool GPSCalculator::IsPointOppositeRoad(Vec3 point, const Traffic::RoadMapPoint& node, Point& other) {
    other = nullptr;
    // Starting from 0 rules out links at a right angle or more to the point's direction. Among the
    // rest the largest cosine wins, so a link 60 degrees off, at 0.5, beats one 80 degrees off, at
    // about 0.17. If none qualifies, other stays null.
    float best = 0;
    for (const Traffic::RoadMapLink& link : node.links) {
        const Point end = RoadMapPoints->at(link.index);
        const float facing = Dot(Normalized(node.Point - point), Normalized(node.Point - end->Point));
        if (facing > best) {
            best = facing;
            other = end;
        }
    }
    return static_cast<bool>(other);
}

// Rounding can make the squared leg slightly negative at the node itself.
Vec3 GPSCalculator::CalculateNearestPointOfRoad(Vec3 target, const Traffic::RoadMapPoint& node, Point& other) {
    // With no link towards the target, the node itself is the nearest point and other is null,
    // which the caller checks.
    if (!IsPointOppositeRoad(target, node, other)) return node.Point;
    const float d = DistanceBetweenPointAndLine(target, node.Point, other->Point);
    // The leg along the road follows from Pythagoras: a target 5 from the node and 3 from the line
    // gives 4, so the result lies 4 along the link.
    const float leg = std::sqrt(std::max(0.0f, LengthSquared(target - node.Point) - d * d));
    return node.Point + Normalized(other->Point - node.Point) * leg;
}

}  // namespace Game::UI
