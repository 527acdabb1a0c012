/*
 * Mirrors a collection's progress in an achievement. Counts come from the collection manager:
 * `ReadCounts` copies them once the manager is ready, and each element taken afterwards adds one.
 * Completion does not depend on these counts but on a separate event that names the finished
 * collection.
 */
#pragma once

#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/missions/achievements/achievement.hpp"

/// Find every element of a collection. The collection manager counts them; it reports the finished collection.
template <Game::GlobalComponent::CollectionTypes DefaultType>
class CollectionAchievement : public Achievement {
public:
    void Init() override {
        Achievement::Init();
        const auto manager = Game::GlobalComponent::CollectionPickUpsManager::Instance();
        // Without a manager the target stays 0 and nothing is subscribed.
        if (!manager) return;
        manager->OnManagerInitAction.Add(this, &CollectionAchievement::ReadCounts);
        manager->OnElementTakenEvent.Add(this, &CollectionAchievement::ElementTaken);
    }

    void LoadAchiev() override {
        Achievement::LoadAchiev();
        // The manager may have raised its event before the hub started.
        if (const auto manager = Game::GlobalComponent::CollectionPickUpsManager::Instance();
            manager && manager->Initialized())
            ReadCounts();
    }

    // The template argument is only the starting value; the field can select another collection.
    Game::GlobalComponent::CollectionTypes collectionType = DefaultType;

private:
    // Runs from the manager's own event or after a check that it exists, so the pointer is used
    // directly. It overwrites the loaded counts but leaves `isDone` alone.
    void ReadCounts() {
        const auto manager = Game::GlobalComponent::CollectionPickUpsManager::Instance();
        achiveParams.achiveTarget = manager->TotalCount(collectionType);
        achiveParams.achiveCounter = manager->TakenCount(collectionType);
    }

    void ElementTaken(Game::GlobalComponent::CollectionTypes kind) {
        // Only moves the displayed number; even the last element does not complete the achievement
        // here.
        if (kind == collectionType) ++achiveParams.achiveCounter;
    }

    void PickUpCollectionEvent(const std::string& collectionName) override {
        // The event carries text, so it must match the enumerator's name exactly.
        if (collectionName == engine::EnumName(collectionType)) AchievComplite();
    }
};

// Follows the `Wheel` collection by default.
class GetOrvaneCollectionAchievement final
    : public CollectionAchievement<Game::GlobalComponent::CollectionTypes::Wheel> {
public:
    static void Describe(engine::Type<GetOrvaneCollectionAchievement>& type);
};

// Follows the `Freshner` collection by default.
class GetPelmorCollectionAchievement final
    : public CollectionAchievement<Game::GlobalComponent::CollectionTypes::Freshner> {
public:
    static void Describe(engine::Type<GetPelmorCollectionAchievement>& type);
};

// Follows the `Fuel` collection by default.
class GetVandrelCollectionAchievement final
    : public CollectionAchievement<Game::GlobalComponent::CollectionTypes::Fuel> {
public:
    static void Describe(engine::Type<GetVandrelCollectionAchievement>& type);
};
