#pragma once

#include <deque>
#include <set>

#include "game/city/roads/node.hpp"
#include "game/city/roads/road_map.hpp"

namespace Game::Traffic {

struct RoadPoint;

/// A link while the bake works on it.
struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;
};

/// A point while the bake works on it.
struct RoadPoint {
    /// Of the first link to that point; 0 when there is none.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;

    engine::Vec3 Point;
    std::vector<RoadLink> RoadLinks;
    int LineCount = 0;
    float SpeedLimit = kNoSpeedLimit;
};

/// Bakes authored nodes into the points of a road map.
class RoadMapPreprocessor final : public engine::Component {
public:
    static void Describe(engine::Type<RoadMapPreprocessor>& type);

    /// Drops links that lead nowhere or back to their own node, and gives every other one a link back.
    static void CureNodes(const std::vector<engine::Ref<Node>>& nodes);
    /// The nodes must be cured. Links longer than `TrafficManager::NodesMaxDistance` are split evenly.
    std::vector<RoadMapPoint> PrebuildRoadPoints(const std::vector<engine::Ref<Node>>& nodes);

    engine::Ref<RoadMap> m_RoadMapCars;
    engine::Ref<RoadMap> m_RoadMapPedestrians;

private:
    void NodeBypass(engine::Ref<Node> node);
    void RoadPointDistanceBypass(RoadPoint& rp);
    void SplitLink(RoadPoint& rp, RoadLink& link);
    std::vector<RoadMapPoint> BakedPoints() const;

    std::deque<RoadPoint> points;
    std::set<const RoadPoint*> usedRPs;
    /// Also tells which nodes have been visited.
    engine::OrderedMap<engine::Ref<Node>, RoadPoint*> nodeToPoints;
};

}  // namespace Game::Traffic
