/*
 * Turns authored nodes into a flat list of points that refer to each other by index. CureNodes
 * comes first, then PrebuildRoadPoints walks the nodes, splits long links and translates pointers
 * into indices. The working links point into `points`, a deque, because adding at its end leaves
 * the existing elements where they are.
 */
#include "game/city/roads/road_map_preprocessor.hpp"

#include "game/city/traffic/traffic_manager.hpp"

using namespace engine;

namespace Game::Traffic {

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    const auto link = std::ranges::find(RoadLinks, toNode, &RoadLink::Link);
    return link == RoadLinks.end() ? 0 : link->SpacerLineWidth;
}

DESCRIBE(RoadMapPreprocessor) { FIELDS(m_RoadMapCars, m_RoadMapPedestrians); }

void RoadMapPreprocessor::CureNodes(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        // Dropping links to the node itself also protects the loop below: the back link then goes
        // into another node's vector, not the one being iterated.
        std::erase_if(node->NodeLinks, [&](const NodeLink& link) { return !link.Link || link.Link == node; });
        for (const NodeLink& link : node->NodeLinks) {
            if (!Contains(link.Link->GetLinkedNodesList(), node))
                link.Link->NodeLinks.push_back({node, link.SpacerLineWidth});
        }
    }
}

std::vector<RoadMapPoint> RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Ref<Node>>& nodes) {
    nodeToPoints.clear();
    points.clear();
    for (const Ref<Node>& node : nodes) NodeBypass(node);

    usedRPs.clear();
    // Goes over the nodes' points and not over `points`, which grows while links are split.
    for (const auto& [node, point] : nodeToPoints) RoadPointDistanceBypass(*point);
    return BakedPoints();
}

// Follows links depth first. A node without links gets no point, so a link to one ends in the
// error below.
void RoadMapPreprocessor::NodeBypass(Ref<Node> node) {
    if (nodeToPoints.Find(node) || node->NodeLinks.empty()) return;
    RoadPoint& point = points.emplace_back();
    point.Point = node->Host().Position();
    point.LineCount = node->LineCount;
    point.SpeedLimit = std::min(node->SpeedLimit, kNoSpeedLimit);
    // Entered before the recursion, so that a ring of nodes finds this point and stops instead of
    // going round forever.
    nodeToPoints[node] = &point;

    for (const Ref<Node>& linked : node->GetLinkedNodesList()) {
        NodeBypass(linked);
        if (!nodeToPoints.Find(linked)) throw Error("the road node {} has no link back", linked->Host().Path());
        point.RoadLinks.push_back({nodeToPoints[linked], node->GetSpaceLineWidthToNode(linked)});
    }
}

// Handles each link from the end that is visited first. SplitLink rewrites both directions, so the
// other end must not split it again.
void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& rp) {
    if (!usedRPs.insert(&rp).second) return;
    for (RoadLink& link : rp.RoadLinks) {
        const bool tooLong = Distance(rp.Point, link.Link->Point) > *TrafficManager::NodesMaxDistance;
        if (tooLong && !usedRPs.contains(link.Link)) SplitLink(rp, link);
    }
}

// Puts evenly spaced points between the ends. With a length of 80 and a maximum of 40 it adds 2
// points, 26.7 apart, which turns A-B into A-p1-p2-B.
void RoadMapPreprocessor::SplitLink(RoadPoint& rp, RoadLink& link) {
    RoadPoint& end = *link.Link;
    const float length = Distance(rp.Point, end.Point);
    const int added = ToInt(length / *TrafficManager::NodesMaxDistance);
    const Vec3 step = Normalized(end.Point - rp.Point) * (length / (added + 1));
    // Averages the two directions, so 2 and 4 give 3. It has to be read before the loop redirects
    // the link, after which the lookup would find none.
    const float spacer = (end.GetSpaceLineWidthToNode(&rp) + rp.GetSpaceLineWidthToNode(&end)) * 0.5f;

    RoadPoint* previous = &rp;
    RoadLink* onward = &link;
    for (int k = 1; k <= added; ++k) {
        points.push_back({rp.Point + step * static_cast<float>(k), {{previous, spacer}, {&end, spacer}}, rp.LineCount});
        previous = &points.back();
        usedRPs.insert(previous);
        *onward = {previous, spacer};
        // Link 0 of a new point leads back and link 1 to the end. The next round redirects link 1
        // to its own point, and the last one keeps it.
        onward = &previous->RoadLinks[1];
    }
    const auto back = std::ranges::find(end.RoadLinks, &rp, &RoadLink::Link);
    if (back != end.RoadLinks.end()) *back = {previous, spacer};
}

// An index is a place in the returned list, so the list must keep its order.
std::vector<RoadMapPoint> RoadMapPreprocessor::BakedPoints() const {
    std::map<const RoadPoint*, int> indices;
    for (int index = 0; index < Count(points); ++index) indices[&points[index]] = index;

    std::vector<RoadMapPoint> baked;
    for (const RoadPoint& point : points) {
        RoadMapPoint& result = baked.emplace_back();
        result.Point = point.Point;
        result.LineCount = point.LineCount;
        result.SpeedLimit = point.SpeedLimit;
        for (const RoadLink& link : point.RoadLinks)
            result.links.push_back({indices.at(link.Link), link.SpacerLineWidth});
    }
    return baked;
}

}  // namespace Game::Traffic
