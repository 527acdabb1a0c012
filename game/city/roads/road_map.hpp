#pragma once

#include "game/foundation/utilities/base_list_scriptable.hpp"

namespace Game::Traffic {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::max();

/// The way from a baked point to another of the same map.
struct RoadMapLink {
    static void Describe(engine::Type<RoadMapLink>& type);

    int index = 0;
    float SpacerLineWidth = 0;
};

/// A baked point of a road or pavement. It is known by its identity: hold it by `Ref`.
struct RoadMapPoint final : engine::Referable {
    static void Describe(engine::Type<RoadMapPoint>& type);

    engine::Vec3 Point;
    std::vector<RoadMapLink> links;
    /// Lanes in each direction.
    int LineCount = 0;
    /// km/h.
    float SpeedLimit = kNoSpeedLimit;

    // The route finder's labels: the distance to the goal and the next point towards it.
    float DijkstraDistQwest = 0;
    float DijkstraDistUser = 0;
    engine::Ref<RoadMapPoint> NextPointToQwest;
    engine::Ref<RoadMapPoint> NextPointToUserpoint;
};

/// The baked graph of the roads or of the pavements.
class RoadMap final : public BaseListScriptable<RoadMapPoint> {
public:
    static void Describe(engine::Type<RoadMap>& type);
};

}  // namespace Game::Traffic
