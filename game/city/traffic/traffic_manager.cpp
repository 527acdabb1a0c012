#include "game/city/traffic/traffic_manager.hpp"

namespace Game::Traffic {

// TODO(city): the instance, the deferred start and the spawning of vehicles and pedestrians
DESCRIBE(TrafficManager) {
    FIELDS(RoadLineSize, OffsetFromCrossRoadPoint, SideWalkLineSize, m_RoadMapCars, m_RoadMapPedestrian);
    STATE(NodesMaxDistance);
}

}  // namespace Game::Traffic
