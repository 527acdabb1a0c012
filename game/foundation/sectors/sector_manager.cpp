/*
 * Divides the world into a square grid and tracks which sectors around the viewer are active. A
 * slowed update measures the viewer's velocity, sets its own next interval from it and, when the
 * viewer has entered another sector, works out the wanted set and signals only the differences.
 * The first set is made in `OnCreate` without a signal, so a listener has to read the current set
 * when it subscribes. A refresh empties the set in one update, and the next one fills it again.
 */
#include "game/foundation/sectors/sector_manager.hpp"

#include "engine/render/camera.hpp"

using namespace engine;

namespace Game::GlobalComponent {
namespace {

/// The share of the viewer's direction along an axis above which the look-ahead block moves along it.
constexpr float kLookAheadShare = 0.3f;

// Gives the members of `sectors` that `others` lacks; `MoveActiveSet` calls it both ways round to
// get the arrivals and the departures.
SectorManager::Sectors Without(SectorManager::Sectors sectors, const SectorManager::Sectors& others) {
    std::erase_if(sectors, [&](int sector) { return Contains(others, sector); });
    return sectors;
}

/// Also finds a camera that comes later in the scene and is not enabled yet.
Ref<Object> FindViewer() {
    if (const auto camera = Camera::Main()) return camera->Host();
    const auto tagged = Scenes::FindTagged("MainCamera");
    if (tagged.empty()) throw Error("the sectors follow the main camera, and there is none");
    return tagged.front();
}

}  // namespace

DESCRIBE(SectorManager) {
    FIELDS(SectorUpdateTime, SectorUpdateTimeSpeedFactor, SectorSize, SectorLineCount, IsDebug);
    STATE(activeSectors, viewerSector);
    METHODS(GetSector, IsInActiveSector, GetSectorCenter);
}

void SectorManager::OnCreate() {
    // A second manager stops here, and `OnStep` never updates it either.
    if (!Service<SectorManager>::RegisterFirst(this)) return;
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
    if (!IsDebug) return;
    AddOnActivateListener({this, "debug", [this](const Sectors& sectors) { debugActiveSectors = sectors; }});
    AddOnDeactivateListener({this, "debug", [this](const Sectors& sectors) { debugDeactiveSectors = sectors; }});
}

void SectorManager::OnStep() {
    if (Service<SectorManager>::Registered() == AnyRef(this)) sectorUpdateProc.ProceedOnFixedUpdate();
}

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = FindViewer();
        // The old position starts at the present one, so that the first velocity is not measured
        // from the world's origin.
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

Vec3 SectorManager::StartCorner() const {
    // With 10 sectors of 100 a side, the corner lies 500 before the manager's own position on both
    // axes.
    const float half = SectorSize * static_cast<float>(SectorLineCount) / 2;
    return Host().Position() - Vec3(half, 0, half);
}

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 offset = position - StartCorner();
    const float width = SectorSize * static_cast<float>(SectorLineCount);
    if (offset.x < 0 || offset.z < 0 || offset.x > width || offset.z > width) {
        Log::Error("Out of sector net for Position: ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
        return -1;
    }
    // A position exactly on the far edge passes the check above, but 1000 / 100 is column 10 of 0
    // to 9, so `SectorByCoords` returns -1 without a log entry.
    return SectorByCoords(ToInt(offset.x / SectorSize), ToInt(offset.z / SectorSize));
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    return sector == viewerSector || Contains(activeSectors, sector);
}

SectorManager::Sectors SectorManager::GetAllActiveSectors() const {
    Sectors sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

// Appends without clearing, so a caller that reuses its list has to empty it first.
void SectorManager::GetAllActiveSectorsNonAlloc(Sectors& list) const {
    list.insert(list.end(), activeSectors.begin(), activeSectors.end());
    list.push_back(viewerSector);
}

int SectorManager::SectorByCoords(int x, int z) const {
    // In a grid 10 wide, x = 3 and z = 2 give 23. Both coordinates are checked, because x = 10
    // would otherwise wrap into the next row.
    return x < 0 || z < 0 || x >= SectorLineCount || z >= SectorLineCount ? -1 : x + z * SectorLineCount;
}

SectorManager::Sectors SectorManager::GetAroundSectors(int sector) const {
    if (sector < 0 || sector >= SectorCount()) return {};
    const auto [x, z] = GetSectorCoords(sector);
    Sectors block;
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            const int neighbour = SectorByCoords(x + dx, z + dz);
            // Cells beyond the edge drop out: a sector inside the grid yields nine entries, one in
            // a corner four.
            if (neighbour >= 0 && neighbour != sector) block.push_back(neighbour);
        }
    }
    block.push_back(sector);
    return block;
}

float SectorManager::DistanceInSectors(int a, int b) const {
    const auto [ax, az] = GetSectorCoords(a);
    const auto [bx, bz] = GetSectorCoords(b);
    return Distance(Vec2(ax, az), Vec2(bx, bz));
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    const auto [x, z] = GetSectorCoords(sector);
    return StartCorner() + Vec3(x + 0.5, 0, z + 0.5) * SectorSize;
}

void SectorManager::UpdateSectors() {
    const Vec3 position = DynamicWorldCenter();
    dynamicCenterVelocity = Flat(position - dynamicWorldCenterOld) / sectorUpdateProc.DeltaTime();
    if (Length(dynamicCenterVelocity) < VelocityEpsilon) dynamicCenterVelocity = kZero;
    // The faster the viewer, the shorter the interval: at speed 20, with the default 2 seconds and
    // factor 0.2, it is 2 / (20 * 0.2 + 1) = 0.4 seconds.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1));

    const int sector = GetSector(position);
    // The set is worked out only on entering another sector or when it is empty, so a change of
    // speed within one sector does not alter it.
    if (activeSectors.empty() || sector != viewerSector) MoveActiveSet(sector);
    // Clearing the set makes the next update find it empty and activate the whole block, even if
    // the viewer has not moved.
    if (std::exchange(refreshSectors, false)) {
        deactivateSectors(activeSectors);
        activeSectors.clear();
    }
    dynamicWorldCenterOld = position;
}

void SectorManager::MoveActiveSet(int sector) {
    const Sectors wanted = WantedSectors(sector);
    // During a refresh nothing is activated, as `UpdateSectors` switches the new set off right
    // afterwards. Both signals go out before the members change, so a listener that queries the
    // manager still sees the old set.
    if (!refreshSectors) activateSectors(Without(wanted, activeSectors));
    deactivateSectors(Without(activeSectors, wanted));
    activeSectors = wanted;
    viewerSector = sector;
}

SectorManager::Sectors SectorManager::WantedSectors(int sector) const {
    Sectors wanted = GetAroundSectors(sector);
    if (!IsExtraSectors() || sector < 0) return wanted;
    const Vec3 direction = Normalized(dynamicCenterVelocity);
    // A direction of (0.95, 0.2) looks ahead along x only. The block there overlaps the viewer's
    // own, so it adds three sectors, or five on a diagonal. If its centre falls outside the grid
    // it adds none.
    const auto ahead = [](float share) { return std::abs(share) > kLookAheadShare ? ToInt(Sign(share)) : 0; };
    const auto [x, z] = GetSectorCoords(sector);
    for (const int extra : GetAroundSectors(SectorByCoords(x + ahead(direction.x), z + ahead(direction.z))))
        AddOnce(wanted, extra);
    return wanted;
}

}  // namespace Game::GlobalComponent
