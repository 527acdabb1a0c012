#pragma once

#include "game/city/roads/road_map.hpp"

namespace Game::Traffic {

/// The scene's traffic service. It lays lanes along the road maps and chooses routes on them.
class TrafficManager final : public engine::Component {
public:
    static void Describe(engine::Type<TrafficManager>& type);

    /// The longest link that the bake keeps whole, in metres.
    static inline engine::PerRun<float> NodesMaxDistance{50.0f};
    /// Metres by which vehicle lanes lie above the road.
    static constexpr float LinePointUpShift = 0.5f;

    // Lanes. They lie on the right of the direction of travel and are counted from 1 at the centre line.

    /// How far a lane's end stays back from a crossing; zero anywhere else.
    static engine::Vec3 CrossRoadShift(const RoadMapPoint& atPoint, engine::Vec3 lineDirection, float shiftValue);
    /// The left of someone who arrives at `normalPoint` from `oppositePoint`; at a bend, halfway through the turn.
    static engine::Vec3 LineNormal(RoadMap& map, const RoadMapPoint& normalPoint, const RoadMapPoint& oppositePoint,
                                   float& turnRadius);
    static float CalculateSpacerLineWidth(RoadMap& map, const RoadMapPoint& firsPoint, const RoadMapPoint& secondPoint);
    void CalcTargetPoint(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                         engine::Vec3& startLine, engine::Vec3& endLine) const;
    void CalcTargetSidewalkPoint(RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                 engine::Vec3& startLine, engine::Vec3& endLine) const;

    // Routes

    /// Moves a walker on to a random next segment and its lane. It turns back only at a dead end.
    static void GetNextRoute(RoadMap& map, engine::Ref<RoadMapPoint>& from, engine::Ref<RoadMapPoint>& to, int& line);
    /// Where a random link of the point leads.
    static engine::Ref<RoadMapPoint> BestDestinationPoint(RoadMap& map, const RoadMapPoint& point);

    /// Metres across a vehicle lane.
    float RoadLineSize = 3;
    /// Metres by which each lane of a crossing holds lane ends further back.
    float OffsetFromCrossRoadPoint = 0;
    float SideWalkLineSize = 0.3f;
    engine::Ref<RoadMap> m_RoadMapCars;
    engine::Ref<RoadMap> m_RoadMapPedestrian;
};

}  // namespace Game::Traffic
