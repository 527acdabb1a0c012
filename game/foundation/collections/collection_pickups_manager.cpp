/*
 * Keeps one taken flag for each respawn point below the container and derives the counts for each
 * kind from these flags. Initialize gathers the points, loads the flags from the profile and
 * passes them on to the respawners. Later OnPickupCreate links a spawned object to its point, and
 * ElementWasTaken follows that link back to set the flag, recount, tell the player and raise the
 * rewards. Taking an element changes memory only; SaveCollections writes the flags to the profile.
 */
#include "game/foundation/collections/collection_pickups_manager.hpp"

#include "game/foundation/pickups/pickup_kinds.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/ui/log/in_game_log_manager.hpp"

using namespace engine;

namespace Game::GlobalComponent {

DESCRIBE(CollectionPickUpsManager) {
    FIELDS(restart, collectionsContainer, OnManagerInitAction, OnElementTakenEvent);
    STATE(collectionRespauners, collectinBools, initialized);
    METHODS(SaveCollections, LoadCollections, ResetCollections, RefreshAmmount, TakenCount, TotalCount);
}

void CollectionPickUpsManager::OnCreate() {
    Service<CollectionPickUpsManager>::RegisterFirst(this);
    Initialize();
}

// The respawn points are authored inactive, so that they spawn only with their sectors.
void CollectionPickUpsManager::Initialize() {
    if (initialized) return;
    // Set before the loading, because SaveCollections does nothing while it is unset and
    // LoadCollections may have to store a fresh array.
    initialized = true;
    if (collectionsContainer)
        collectionRespauners = collectionsContainer->FindAllInChildren<ObjectRespawner>(Inactive::Include);
    // Comes after the respawners are gathered, whose number sets the length of the array, and
    // before LoadCollections, which reads the cleared array back.
    if (restart) ResetCollections();
    collectinBools.assign(collectionRespauners.size(), false);
    LoadCollections();
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        ObjectRespawner& respawner = *collectionRespauners[i];
        respawner.ObjectType = RespawnedObjectType::CollectionItem;
        respawner.isTaken = collectinBools[i];
        // A respawner that spawned before this started.
        const auto spawned = respawnerPickUpDict.find(collectionRespauners[i]);
        if (respawner.isTaken && spawned != respawnerPickUpDict.end() && spawned->second) {
            PoolManager::Instance()->ReturnToPool(spawned->second);
            spawned->second->SetActive(false);
        }
    }
    // The totals must be known before AddRevard, which copies them into the rewards as the counts
    // to reach.
    RefreshAmmount();
    AddRevard();
    OnManagerInitAction();
}

// Anything but a stored array of the right length, also an empty one, is replaced by a fresh one once.
void CollectionPickUpsManager::LoadCollections() {
    const auto stored = BaseProfile::ResolveArray<bool>(StoredKey);
    if (stored && stored->size() == collectionRespauners.size()) {
        // Flags belong to respawners by position alone. Reordering the points below the container
        // keeps the length, so an old array is still accepted but its flags then apply to
        // different points.
        collectinBools.assign(stored->begin(), stored->end());
        return;
    }
    collectinBools.assign(collectionRespauners.size(), false);
    SaveCollections();
}

// Clears the profile only. The flags in memory stay as they are until LoadCollections runs.
void CollectionPickUpsManager::ResetCollections() const {
    BaseProfile::StoreArray(std::deque<bool>(collectionRespauners.size(), false), StoredKey);
}

void CollectionPickUpsManager::SaveCollections() const {
    if (!initialized) return;
    BaseProfile::StoreArray(collectinBools, StoredKey);
}

// Counts anew from the flags, so repeated calls do no harm. The kind is read from the prefab,
// which works for points that have spawned nothing yet; a point without a prefab or a
// CollectionPickup counts for no kind. Ten fuel points with three flags set give a total of 10 and
// a count of 3.
void CollectionPickUpsManager::RefreshAmmount() {
    for (const CollectionTypes kind : kTypes) {
        int total = 0, taken = 0;
        for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
            ObjectRespawner& respawner = *collectionRespauners[i];
            if (collectinBools[i]) respawner.isTaken = true;
            const auto item = respawner.ObjectPrefab ? respawner.ObjectPrefab->Find<CollectionPickup>() : nullptr;
            if (!item || item->CollectionType != kind) continue;
            ++total;
            taken += collectinBools[i];
        }
        totalAmmount[kind] = total;
        countAmmount[kind] = taken;
    }
}

void CollectionPickUpsManager::AddRevard() {
    for (const CollectionTypes kind : kTypes) {
        // Each call appends another set, so a second call would make every reward act twice.
        RewardList.push_back({kind, totalAmmount[kind], [kind] {
                                  Qwest::GameEventManager::Instance()->Event().PickUpCollectionEvent(EnumName(kind));
                              }});
    }
}

int CollectionPickUpsManager::TakenCount(CollectionTypes kind) const {
    const auto found = countAmmount.find(kind);
    return found == countAmmount.end() ? 0 : found->second;
}

int CollectionPickUpsManager::TotalCount(CollectionTypes kind) const {
    const auto found = totalAmmount.find(kind);
    return found == totalAmmount.end() ? 0 : found->second;
}

void CollectionPickUpsManager::OnPickupCreate(Ref<ObjectRespawner> respawner, Ref<Object> pickupObject) {
    if (!pickupObject) return;
    // Keeps the two maps exact mirrors of each other. If an object that was linked to one point
    // turns up at another, the first point loses its entry and the object leads to the second
    // only. Without this, taking the object could be traced through a stale link.
    if (const auto old = respawnerPickUpDict.find(respawner); old != respawnerPickUpDict.end())
        pickUpRespawnerDict.erase(old->second);
    if (const auto old = pickUpRespawnerDict.find(pickupObject); old != pickUpRespawnerDict.end())
        respawnerPickUpDict.erase(old->second);
    pickUpRespawnerDict[pickupObject] = respawner;
    respawnerPickUpDict[respawner] = pickupObject;
}

int CollectionPickUpsManager::IndexOf(Ref<ObjectRespawner> respawner) const {
    const auto found = std::find(collectionRespauners.begin(), collectionRespauners.end(), respawner);
    // OnPickupCreate accepts any respawner, so one from outside the container is noticed only
    // here, before a flag has changed.
    if (found == collectionRespauners.end()) throw Error("{} is no collection respawner", respawner->Host().Name());
    return int(found - collectionRespauners.begin());
}

// A pick-up that no collection point placed, such as a weapon dropped by hand, counts for no collection.
void CollectionPickUpsManager::ElementWasTaken(Ref<Object> elem) {
    const auto found = pickUpRespawnerDict.find(elem);
    if (found == pickUpRespawnerDict.end()) return;
    collectinBools.at(IndexOf(found->second)) = true;
    // Must follow the flag and precede the message and the rewards, which both read the new
    // counts.
    RefreshAmmount();
    const auto item = elem->Find<CollectionPickup>();
    if (!item) return;
    const CollectionTypes kind = item->CollectionType;
    InGameLogManager::Instance()->RegisterNewMessage(
        MessageType::Collect,
        fmt::format("你已经收集 {} / {} {}", countAmmount[kind], totalAmmount[kind], DisplayName(kind)));
    OnElementTakenEvent(kind);
    // Compares for equality, so with a total of 10 the reward acts at the tenth element and not at
    // the ones before.
    for (const Reward& reward : RewardList)
        if (reward.collectionType == kind && reward.count == countAmmount[kind]) reward.Action();
}

std::string CollectionPickUpsManager::DisplayName(CollectionTypes kind) {
    switch (kind) {
        case CollectionTypes::Freshner: return "清新剂";
        case CollectionTypes::Fuel: return "燃料";
        case CollectionTypes::Wheel: return "轮胎";
    }
    return {};
}

}  // namespace Game::GlobalComponent
