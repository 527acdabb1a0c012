/*
 * Keeps two route lines, one to the quest target and one to the user's mark, and works them out
 * again as the player moves. Setting a point only marks its line; a later frame passes the marked
 * line to GPSCalculator and the resulting positions to the line's renderer. Init has to come
 * before any route, since it gives the lines their path finders and the calculator its grid.
 * GPSEnableHelper switches the whole on and off from the vehicle state.
 */
#include "game/ui/gps/gps_manager.hpp"

#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/ui/gps/gps_calculator.hpp"
#include "game/ui/gps/gps_renderers.hpp"

using namespace engine;

namespace Game::UI {

DESCRIBE(GPSLine) {
    FIELDS(RendererGameObject, isQwestLine);
    STATE(Enabled, TargetPos, LastRerenderTargetPos, PathArray, FirstRender);
}

DESCRIBE(GPSManager) {
    FIELDS(UseAdvancedLogic, rerenderThreshold, timeStep, qwestLine, userMarkLine);
    STATE(recalculateTimer, lastRerenderPlayerPos, inited);
    METHODS(SetQwestPointPosition, SetUserMarkPointPosition, DeleteQwestPoint, DeleteUserMarkPoint, EnableGPS);
}

Ref<GPSManager> GPSManager::Instance() {
    const Ref<GPSManager> manager = Service<GPSManager>::Registered();
    if (!manager) Log::Error("GPSManager is not initialized");
    return manager;
}

void GPSManager::OnCreate() {
    Service<GPSManager>::RegisterFirst(this);
    DeletePoint(qwestLine);
    DeletePoint(userMarkLine);
    SetEnabled(false);
}

void GPSManager::Init(const PointsBySector& sectorToRoadMapPoints, Traffic::RoadMap& map) {
    inited = true;
    std::vector<Ref<Traffic::RoadMapPoint>> points;
    points.reserve(map.m_Details.size());
    // Links name their ends by index into this list, so the points must keep the order of
    // m_Details.
    for (Traffic::RoadMapPoint& point : map.m_Details) points.push_back(point);
    const auto grid = GlobalComponent::SectorManager::Instance();
    const float side = grid->SectorSize * static_cast<float>(grid->SectorLineCount);
    // The grid is centred on its host, so the corner lies half a side away: 10 cells of 100 give a
    // side of 1000 and a corner 500 lower in x and z.
    GPSCalculator::Init(points, sectorToRoadMapPoints, *Traffic::TrafficManager::NodesMaxDistance, grid->SectorSize,
                        grid->SectorLineCount, grid->Host().Position() - Vec3(side / 2, 0, side / 2));
    for (GPSLine* line : {&qwestLine, &userMarkLine}) {
        line->PathFinderForLine = std::make_shared<AlgorithmDijkstra>();
        if (line->RendererGameObject) line->Renderer = line->RendererGameObject->Find<IGPSRenderer>();
        // The two lines must differ in isQwestLine, or their searches would overwrite each other's
        // labels on the shared points.
        line->PathFinderForLine->Init(points, line->isQwestLine);
    }
}

Ref<Object> GPSManager::PlayerGameObject() const {
    const auto players = Character::PlayerManager::Instance();
    if (!players || !players->Player) return nullptr;
    return players->Player->Host();
}

void GPSManager::SetPointPosition(Vec3 newPos, GPSLine& line) {
    line.TargetPos = newPos;
    line.Enabled = true;
    if (Enabled()) ShowRenderer(line, true);
    line.FirstRender = true;
}

void GPSManager::DeletePoint(GPSLine& line) {
    line.Enabled = false;
    ShowRenderer(line, false);
}

void GPSManager::ShowRenderer(const GPSLine& line, bool shown) {
    if (line.RendererGameObject) line.RendererGameObject->SetActive(shown);
}

void GPSManager::EnableGPS(bool enable) {
    SetEnabled(enable);
    for (const GPSLine* line : {&qwestLine, &userMarkLine}) ShowRenderer(*line, enable && line->Enabled);
}

void GPSManager::OnFrame() {
    const float frame = Time::Delta();
    // A frame time of zero still counts as 1/60 s, so checks go on while time stands still: about
    // 30 frames for a step of 0.5 s.
    recalculateTimer += frame == 0 ? kFallbackFrameSeconds : frame;
    if (!inited || recalculateTimer < timeStep) return;
    const Ref<Object> player = PlayerGameObject();
    if (!player) return;
    // Measured once for both lines, because checking the first overwrites lastRerenderPlayerPos
    // and would make the second see no movement.
    const float moved = Distance(lastRerenderPlayerPos, player->Position());
    CheckLine(qwestLine, moved);
    CheckLine(userMarkLine, moved);
    recalculateTimer = 0;
}

void GPSManager::CheckLine(GPSLine& line, float moved) {
    if (!line.Enabled || !(line.FirstRender || moved >= rerenderThreshold)) return;
    const Vec3 player = PlayerGameObject()->Position();
    GPSCalculator::CalculatePath(player, line, UseAdvancedLogic);
    line.LastRerenderTargetPos = line.TargetPos;
    lastRerenderPlayerPos = player;
    // No route becomes an empty list, so that the old one is not left on display.
    if (line.Renderer) line.Renderer->SetPositions(line.PathArray ? *line.PathArray : std::vector<Vec3>{});
    line.FirstRender = false;
}

DESCRIBE(GPSEnableHelper) { FIELDS(manager); }

void GPSEnableHelper::OnFrame() {
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    if (manager) manager->EnableGPS(interactions && interactions->inVehicle);
}

}  // namespace Game::UI
