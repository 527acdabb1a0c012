#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::GlobalComponent {

/// Marks the components whose objects belong in the stash: props, respawners, traffic lights and effect areas.
class Stashable {
public:
    virtual ~Stashable() = default;
    /// Props are gathered only below the city's root, the others anywhere in the scene.
    virtual bool IsProp() const { return false; }
    /// Stays on while a sector beside its own is active too.
    virtual bool ReachesNeighbours() const { return false; }
};

/// Switches city objects on and off with the sectors that they stand in.
class StashManager final : public engine::Component {
public:
    static void Describe(engine::Type<StashManager>& type);
    static engine::Ref<StashManager> Instance() { return Service<StashManager>::Found(); }

    void SectorsToUnstash(const std::vector<int>& sectors) { SetSectorsActive(sectors, true); }
    void SectorsToStash(const std::vector<int>& sectors) { SetSectorsActive(sectors, false); }
    /// Adds every `Stashable` object of the scene to `ObjectsToManage`.
    void UpdateObjects();

    engine::Ref<engine::Object> RootCity;
    std::vector<engine::Ref<engine::Object>> ObjectsToManage;
    /// Runs `UpdateObjects` at the start, for a scene that is assembled from several files and has no list of its own.
    bool UpdateOnStart = false;

private:
    void OnCreate() override { Service<StashManager>::RegisterFirst(this); }
    void OnStart() override;

    void SetSectorsActive(const std::vector<int>& sectors, bool active);
    /// On while any sector that it is filed under is active.
    bool Unstashed(const engine::Object& object, int sector) const;

    std::map<int, std::vector<engine::Ref<engine::Object>>> objectsMap;
    /// The sectors of each object that reaches beyond its own.
    std::map<const engine::Object*, std::vector<int>> reaches;
    std::set<int> activeSectors;
};

/// A button for the stash manager on its own object.
class StashHelper final : public engine::Component {
public:
    static void Describe(engine::Type<StashHelper>& type);

    void UpdateObjects() { Find<StashManager>()->UpdateObjects(); }
};

}  // namespace Game::GlobalComponent
