#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/missions/achievements/achievement.hpp"

using namespace engine;
using Game::GlobalComponent::CollectionPickUpsManager;
using Game::GlobalComponent::CollectionTypes;

namespace {

/// Find every element of a collection. The collection manager counts them; it reports the finished collection.
template <CollectionTypes DefaultType>
class CollectionAchievement : public Achievement {
public:
    void Init() override {
        Achievement::Init();
        const auto manager = CollectionPickUpsManager::Instance();
        if (!manager) return;
        manager->OnManagerInitAction.Add(this, &CollectionAchievement::ReadCounts);
        manager->OnElementTakenEvent.Add(this, &CollectionAchievement::ElementTaken);
    }

    void LoadAchiev() override {
        Achievement::LoadAchiev();
        // The manager may have raised its event before the hub started.
        if (const auto manager = CollectionPickUpsManager::Instance(); manager && manager->Initialized()) ReadCounts();
    }

    CollectionTypes collectionType = DefaultType;

private:
    void ReadCounts() {
        const auto manager = CollectionPickUpsManager::Instance();
        achiveParams.achiveTarget = manager->TotalCount(collectionType);
        achiveParams.achiveCounter = manager->TakenCount(collectionType);
    }

    void ElementTaken(CollectionTypes kind) {
        if (kind == collectionType) ++achiveParams.achiveCounter;
    }

    void PickUpCollectionEvent(const std::string& collectionName) override {
        if (collectionName == EnumName(collectionType)) AchievComplite();
    }
};

class GetOrvaneCollectionAchievement final : public CollectionAchievement<CollectionTypes::Wheel> {
public:
    static void Describe(Type<GetOrvaneCollectionAchievement>& type) { FIELDS(collectionType); }
};

class GetPelmorCollectionAchievement final : public CollectionAchievement<CollectionTypes::Freshner> {
public:
    static void Describe(Type<GetPelmorCollectionAchievement>& type) { FIELDS(collectionType); }
};

class GetVandrelCollectionAchievement final : public CollectionAchievement<CollectionTypes::Fuel> {
public:
    static void Describe(Type<GetVandrelCollectionAchievement>& type) { FIELDS(collectionType); }
};

REGISTER_TYPE(GetOrvaneCollectionAchievement);
REGISTER_TYPE(GetPelmorCollectionAchievement);
REGISTER_TYPE(GetVandrelCollectionAchievement);

}  // namespace
