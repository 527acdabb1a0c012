/*
 * Lists the baked graph's fields, and keeps the route finder's labels apart from them as state.
 */
#include "game/city/roads/road_map.hpp"

namespace Game::Traffic {

DESCRIBE(RoadMapLink) { FIELDS(index, SpacerLineWidth); }

DESCRIBE(RoadMapPoint) {
    FIELDS(Point, links, LineCount, SpeedLimit);
    STATE(DijkstraDistQwest, DijkstraDistUser, NextPointToQwest, NextPointToUserpoint);
}

DESCRIBE(RoadMap) { DescribeList(type); }

}  // namespace Game::Traffic
