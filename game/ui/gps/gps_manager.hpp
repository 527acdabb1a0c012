#pragma once

#include "game/city/roads/road_map.hpp"
#include "game/foundation/services/service.hpp"
#include "game/ui/gps/path_finder.hpp"

namespace Game::UI {

class IGPSRenderer;

/// One route line of the GPS: its target, its path finder and the object that draws it.
struct GPSLine {
    static void Describe(engine::Type<GPSLine>& type);

    /// Whether it has a target.
    bool Enabled = false;
    engine::Ref<engine::Object> RendererGameObject;
    engine::Ref<IGPSRenderer> Renderer;
    engine::Vec3 TargetPos;
    engine::Vec3 LastRerenderTargetPos;
    std::shared_ptr<PathFinderAlgorithm> PathFinderForLine;
    std::optional<std::vector<engine::Vec3>> PathArray;
    /// Recompute at the next check.
    bool FirstRender = false;
    /// The quest's line, rather than the user mark's; each has its own labels on the road points.
    bool isQwestLine = false;
};

/// Draws, while the player drives, the routes along the roads to the quest target and to the user's mark.
class GPSManager final : public engine::Component {
public:
    using PointsBySector = engine::OrderedMap<int, std::vector<engine::Ref<Traffic::RoadMapPoint>>>;

    static void Describe(engine::Type<GPSManager>& type);
    /// Logs "GPSManager is not initialized" when there is none.
    static engine::Ref<GPSManager> Instance();
    static engine::Ref<GPSManager> Registered() { return Service<GPSManager>::Registered(); }

    /// From the traffic manager, once it has sorted the road points into sectors.
    void Init(const PointsBySector& sectorToRoadMapPoints, Traffic::RoadMap& map);
    void SetQwestPointPosition(engine::Vec3 newPos) { SetPointPosition(newPos, qwestLine); }
    void SetUserMarkPointPosition(engine::Vec3 newPos) { SetPointPosition(newPos, userMarkLine); }
    void DeleteQwestPoint() { DeletePoint(qwestLine); }
    void DeleteUserMarkPoint() { DeletePoint(userMarkLine); }
    void EnableGPS(bool enable);
    engine::Ref<engine::Object> PlayerGameObject() const;

    bool UseAdvancedLogic = false;
    /// Metres the player moves before a line is worked out again.
    float rerenderThreshold = 5;
    /// Seconds between checks.
    float timeStep = 0.5f;
    GPSLine qwestLine;
    GPSLine userMarkLine;

    float recalculateTimer = 0;
    engine::Vec3 lastRerenderPlayerPos;
    bool inited = false;

private:
    static constexpr float kFallbackFrameSeconds = 1.0f / 60;

    void OnCreate() override;
    void OnEnable() override { recalculateTimer = 0; }
    void OnFrame() override;

    void SetPointPosition(engine::Vec3 newPos, GPSLine& line);
    void DeletePoint(GPSLine& line);
    void CheckLine(GPSLine& line, float moved);
    static void ShowRenderer(const GPSLine& line, bool shown);
};

/// Switches the GPS on exactly while the player sits in a vehicle.
class GPSEnableHelper final : public engine::Component {
public:
    static void Describe(engine::Type<GPSEnableHelper>& type);

    engine::Ref<GPSManager> manager;

private:
    void OnFrame() override;
};

}  // namespace Game::UI
