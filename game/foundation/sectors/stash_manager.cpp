/*
 * Files each managed object under the sector it stands in, or under the whole block around it if
 * it reaches its neighbours, and switches it as sectors come and go. `OnStart` sorts the list into
 * the map once, sets each object's first state and then subscribes to the sector manager. Objects
 * are not filed again later, so one that moves stays with its first sectors.
 */
#include "game/foundation/sectors/stash_manager.hpp"

#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(StashManager) {
    FIELDS(RootCity, ObjectsToManage, UpdateOnStart);
    METHODS(UpdateObjects);
}

DESCRIBE(StashHelper) { METHODS(UpdateObjects); }

void StashManager::OnStart() {
    // Has to come before the sorting below, which empties `ObjectsToManage`.
    if (UpdateOnStart) UpdateObjects();
    const auto sectors = SectorManager::Instance();
    // The sector manager sends no signal for its first set, so it is copied here.
    const std::vector<int> active = sectors->GetAllActiveSectors();
    activeSectors = {active.begin(), active.end()};
    for (const Ref<Object>& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = sectors->GetSector(object->Position());
        const auto stashable = object->Find<Stashable>();
        std::vector<int> filed =
            stashable && stashable->ReachesNeighbours() ? sectors->GetAroundSectors(sector) : std::vector<int>{};
        // Holds for an object without reach, and for one outside the grid, where there is no block
        // around it.
        if (filed.empty()) filed = {sector};
        for (const int under : filed) objectsMap[under].push_back(object);
        if (filed.size() > 1) reaches[object.Get()] = std::move(filed);
        object->SetActive(Unstashed(*object, sector));
    }
    sectors->AddOnActivateListener({this, &StashManager::SectorsToUnstash});
    sectors->AddOnDeactivateListener({this, &StashManager::SectorsToStash});
}

void StashManager::SetSectorsActive(const std::vector<int>& sectors, bool active) {
    // The whole list enters the set before an object is judged, so one filed under several of
    // these sectors gets the same answer at each.
    for (const int sector : sectors) {
        if (active)
            activeSectors.insert(sector);
        else
            activeSectors.erase(sector);
    }
    for (const int sector : sectors) {
        for (const Ref<Object>& object : objectsMap[sector]) {
            // An object may have been destroyed since it was filed.
            if (object) object->SetActive(Unstashed(*object, sector));
        }
    }
}

bool StashManager::Unstashed(const Object& object, int sector) const {
    const auto reach = reaches.find(&object);
    if (reach == reaches.end()) return activeSectors.contains(sector);
    // An object in sector 23 that is also filed under 24 stays on when 23 is left, until 24 and
    // the rest of its block are inactive too.
    return std::ranges::any_of(reach->second, [&](int under) { return activeSectors.contains(under); });
}

void StashManager::UpdateObjects() {
    std::erase(ObjectsToManage, nullptr);
    std::set<Ref<Object>> listed(ObjectsToManage.begin(), ObjectsToManage.end());
    int added = 0;
    int props = 0;
    // What waits in the pools comes and goes with whoever takes it, not with a sector.
    const auto pools = Service<PoolManager>::Registered();
    for (const auto& stashable : Scenes::FindAll<Stashable>(Inactive::Include)) {
        Object& object = stashable.As<Component>()->Host();
        if (pools && object.IsUnder(pools->Host())) continue;
        if (stashable->IsProp() && !(RootCity && object.IsUnder(*RootCity))) continue;
        props += stashable->IsProp();
        // An object with several `Stashable` components, or one already in the list, is taken
        // once.
        if (!listed.insert(object).second) continue;
        ObjectsToManage.emplace_back(object);
        ++added;
    }
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", added, props, ObjectsToManage.size());
}

}  // namespace Game::GlobalComponent
