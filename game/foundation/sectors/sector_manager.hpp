#pragma once

#include "game/foundation/services/service.hpp"
#include "game/foundation/services/slow_update_proc.hpp"

namespace Game::GlobalComponent {

/// The square grid of sectors around its own object, and the set of those that are active around the main camera.
/// A sector's index is x + z * `SectorLineCount`; -1 is outside.
class SectorManager final : public engine::Component {
public:
    using Sectors = std::vector<int>;
    using SectorStatusChange = engine::Listener<const Sectors&>;

    static void Describe(engine::Type<SectorManager>& type);
    static engine::Ref<SectorManager> Instance() { return Service<SectorManager>::Required(); }

    /// The viewer's position.
    engine::Vec3 DynamicWorldCenter();
    /// Whether the viewer is fast enough for a block ahead of it to be active too.
    bool IsExtraSectors() const { return engine::Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }
    int SectorCount() const { return SectorLineCount * SectorLineCount; }

    /// Logs an error for a position outside the grid.
    int GetSector(engine::Vec3 position) const;
    bool IsInActiveSector(engine::Vec3 position) const;
    /// The active set, and the viewer's sector once more.
    Sectors GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(Sectors& list) const;

    int SectorByCoords(int x, int z) const;
    std::pair<int, int> GetSectorCoords(int sector) const {
        return {sector % SectorLineCount, sector / SectorLineCount};
    }
    /// The sector's neighbours and then itself.
    Sectors GetAroundSectors(int sector) const;
    float DistanceInSectors(int a, int b) const;
    engine::Vec3 GetSectorCenter(int sector) const;

    void AddOnActivateListener(SectorStatusChange listener) { activateSectors.Add(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors.Add(std::move(listener)); }
    /// Has the next update switch every sector off, and the one after it those around the viewer on again.
    void PlayerDieEvent() { refreshSectors = true; }

    float SectorUpdateTime = 2;
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100;
    int SectorLineCount = 10;
    bool IsDebug = false;

    /// The last changes, kept while `IsDebug` is on.
    Sectors debugActiveSectors;
    Sectors debugDeactiveSectors;

private:
    static constexpr float VelocityEpsilon = 0.1f;
    static constexpr float ExtraSectorsAtVelocity = 15;

    void OnCreate() override;
    void OnStep() override;

    engine::Vec3 StartCorner() const;
    void UpdateSectors();
    void MoveActiveSet(int sector);
    Sectors WantedSectors(int sector) const;

    engine::Signal<const Sectors&> activateSectors;
    engine::Signal<const Sectors&> deactivateSectors;
    SlowUpdateProc sectorUpdateProc{[this] { UpdateSectors(); }, 1};
    engine::Ref<engine::Object> dynamicWorldCenter;
    engine::Vec3 dynamicWorldCenterOld;
    engine::Vec3 dynamicCenterVelocity;
    int viewerSector = -1;
    Sectors activeSectors;
    bool refreshSectors = false;
};

}  // namespace Game::GlobalComponent
