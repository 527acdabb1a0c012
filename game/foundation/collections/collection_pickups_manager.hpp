#pragma once

#include "game/foundation/collections/collection_types.hpp"
#include "game/foundation/services/service.hpp"

class ObjectRespawner;

namespace Game::GlobalComponent {

/// The collections hidden about the city: every respawn point below its container is one element. It keeps which
/// elements were taken, across games, and counts them by kind.
class CollectionPickUpsManager final : public engine::Component {
public:
    using OnElementTaken = engine::Signal<CollectionTypes>;

    /// What happens once this many elements of a kind are taken.
    struct Reward {
        CollectionTypes collectionType = CollectionTypes::Freshner;
        int count = 0;
        std::function<void()> Action;
    };

    static void Describe(engine::Type<CollectionPickUpsManager>& type);
    static engine::Ref<CollectionPickUpsManager> Instance() { return Service<CollectionPickUpsManager>::Found(); }

    static constexpr const char* StoredKey = "Collections";

    void OnPickupCreate(engine::Ref<ObjectRespawner> respawner, engine::Ref<engine::Object> pickupObject);
    void ElementWasTaken(engine::Ref<engine::Object> elem);
    void SaveCollections() const;
    void LoadCollections();
    void ResetCollections() const;
    void RefreshAmmount();
    void AddRevard();

    int TakenCount(CollectionTypes kind) const;
    int TotalCount(CollectionTypes kind) const;
    /// Whether `OnManagerInitAction` has been raised already.
    bool Initialized() const { return initialized; }

    /// Clears the stored collection when the manager starts.
    bool restart = false;
    engine::Ref<engine::Object> collectionsContainer;
    engine::Signal<> OnManagerInitAction;
    OnElementTaken OnElementTakenEvent;
    std::vector<Reward> RewardList;

private:
    static constexpr std::array kTypes{CollectionTypes::Freshner, CollectionTypes::Fuel, CollectionTypes::Wheel};

    void OnCreate() override;
    void Initialize();
    static std::string DisplayName(CollectionTypes kind);
    int IndexOf(engine::Ref<ObjectRespawner> respawner) const;

    std::vector<engine::Ref<ObjectRespawner>> collectionRespauners;
    std::deque<bool> collectinBools;
    std::map<engine::Ref<engine::Object>, engine::Ref<ObjectRespawner>> pickUpRespawnerDict;
    std::map<engine::Ref<ObjectRespawner>, engine::Ref<engine::Object>> respawnerPickUpDict;
    std::map<CollectionTypes, int> totalAmmount;
    std::map<CollectionTypes, int> countAmmount;
    bool initialized = false;
};

}  // namespace Game::GlobalComponent
