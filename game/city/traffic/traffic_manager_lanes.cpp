/*
 * Turns a pair of road points and a lane number into the two ends of that lane, and picks the next
 * segment for walkers. The road and sidewalk versions differ only in the sizes they pass to
 * `CalcLane` and in the height they add. `CalcLane` finds the spacer for the pair and has
 * `LaneEnd` place each end, with `LineNormal` handling bends and `CrossRoadShift` handling
 * crossings.
 */
#include "game/city/traffic/traffic_manager.hpp"

using namespace engine;

namespace Game::Traffic {
namespace {

// Exactly this many links make a bend, where a lane has one way on. More make a crossing.
constexpr int kBendLinks = 2;

RoadMapPoint& Neighbour(RoadMap& map, const RoadMapPoint& point, int link) {
    return map.Item(point.links.at(link).index);
}

// Compares addresses, so `to` must be the map's own point and not a copy. Links have a direction:
// this one may exist without its opposite.
const RoadMapLink* LinkBetween(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to) {
    const auto link =
        std::ranges::find_if(from.links, [&](const RoadMapLink& each) { return &map.Item(each.index) == &to; });
    return link == from.links.end() ? nullptr : &*link;
}

/// Where a lane of the segment between the two points comes nearest to `at`, on the left of someone arriving there.
Vec3 LaneEnd(RoadMap& map, const RoadMapPoint& at, const RoadMapPoint& opposite, float leftOffset, float spacer,
             float pullBack) {
    float turnRadius = 1;
    const Vec3 left = TrafficManager::LineNormal(map, at, opposite, turnRadius);
    const Vec3 shift = TrafficManager::CrossRoadShift(at, Normalized(at.Point - opposite.Point), pullBack);
    // The turn stretches the lane offset only; the spacer is added unscaled.
    return at.Point - shift + left * (leftOffset * turnRadius + spacer);
}

void CalcLane(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, float offset, float pullBack,
              Vec3& startLine, Vec3& endLine) {
    const float spacer = TrafficManager::CalculateSpacerLineWidth(map, from, to);
    // Each end is seen by someone arriving there. At the start that person faces against the
    // traffic, so their left is the driver's right; at the end they face with it, hence the
    // negated offset and spacer. Both ends thus lie on the same side.
    startLine = LaneEnd(map, from, to, offset, spacer, pullBack);
    endLine = LaneEnd(map, to, from, -offset, -spacer, pullBack);
}

}  // namespace

Vec3 TrafficManager::CrossRoadShift(const RoadMapPoint& atPoint, Vec3 lineDirection, float shiftValue) {
    // A crossing with a `LineCount` of 2 and a shift of 3 holds the end 6 back.
    return Count(atPoint.links) > kBendLinks ? lineDirection * (shiftValue * atPoint.LineCount) : kZero;
}

Vec3 TrafficManager::LineNormal(RoadMap& map, const RoadMapPoint& normalPoint, const RoadMapPoint& oppositePoint,
                                float& turnRadius) {
    const Vec3 arriving = Normalized(normalPoint.Point - oppositePoint.Point);
    turnRadius = 1;
    // A dead end or a crossing has no single way on, so the normal stays square to the segment.
    if (Count(normalPoint.links) != kBendLinks) return Cross(arriving, kUp);

    const RoadMapPoint& onward = Neighbour(map, normalPoint, &Neighbour(map, normalPoint, 0) == &oppositePoint ? 1 : 0);
    const Vec3 leaving = Normalized(onward.Point - normalPoint.Point);
    // For a right-angled bend the difference has length 1.41, which moves a lane offset of 1.5 out
    // to 2.12 along the bisector and keeps the lane's width. A straight run gives 0; without the
    // lower limit of 1 all its lanes would fall together.
    turnRadius = std::max(1.0f, Length(arriving - leaving));
    return Cross(Normalized(arriving + leaving), kUp);
}

float TrafficManager::CalculateSpacerLineWidth(RoadMap& map, const RoadMapPoint& firsPoint,
                                               const RoadMapPoint& secondPoint) {
    const RoadMapLink* there = LinkBetween(map, firsPoint, secondPoint);
    const RoadMapLink* back = LinkBetween(map, secondPoint, firsPoint);
    // Averaging makes the result the same whichever point comes first, so both directions of a
    // road get equal spacers.
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) * 0.5f;
    if (there) return there->SpacerLineWidth;
    return back ? back->SpacerLineWidth : 0;
}

void TrafficManager::CalcTargetPoint(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                     Vec3& startLine, Vec3& endLine) const {
    // Half a lane is taken off to reach the middle of the lane: at a width of 3, lane 1 lies 1.5
    // out and lane 2 lies 4.5 out.
    CalcLane(map, from, to, RoadLineSize * (line - 0.5f), RoadLineSize + OffsetFromCrossRoadPoint, startLine, endLine);
    startLine.y += LinePointUpShift;
    endLine.y += LinePointUpShift;
}

void TrafficManager::CalcTargetSidewalkPoint(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                             Vec3& startLine, Vec3& endLine) const {
    CalcLane(map, from, to, SideWalkLineSize * (line - 0.5f), SideWalkLineSize, startLine, endLine);
}

void TrafficManager::GetNextRoute(RoadMap& map, Ref<RoadMapPoint>& from, Ref<RoadMapPoint>& to, int& line) {
    const int links = Count(to->links);
    const int choice = Random().Between(0, links);
    Ref<RoadMapPoint> next = Neighbour(map, *to, choice);
    // Steps to the following link rather than drawing again. With a single link, (0 + 1) % 1 is 0
    // again, and the walker turns back. `to` must have at least one link.
    if (next == from) next = Neighbour(map, *to, (choice + 1) % links);

    const bool choosesLane = to->LineCount < next->LineCount || links != kBendLinks;
    // The lane is kept through a bend that does not widen, but is cut to what the next point has:
    // lane 3 becomes 2 where `LineCount` is 2.
    line = choosesLane ? Random().Between(1, next->LineCount + 1) : std::min(line, next->LineCount);
    from = to;
    to = next;
}

Ref<RoadMapPoint> TrafficManager::BestDestinationPoint(RoadMap& map, const RoadMapPoint& point) {
    return Neighbour(map, point, Random().Between(0, Count(point.links)));
}

}  // namespace Game::Traffic
