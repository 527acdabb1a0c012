/*
 * Checks that collection items are counted when taken, that the taken ones are remembered in the
 * profile as one flag for each point, and that they stay away in the next game. The manager finds
 * its points in a container, and an item appears once its point becomes active. The last test
 * leaves the manager out and looks at a respawner that has its own waiting time.
 */
#include "game/foundation/collections/collection_pickups_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;

namespace {

class CollectionsTest : public PeopleTest {
protected:
    /// Two fuel cans and a freshener, each at a respawn point that waits for its sector.
    static Ref<CollectionPickUpsManager> Collection() {
        // The points start inactive, so a test can look at the manager's counts and the stored
        // flags before any item exists.
        return Build(
                   R"({"CollectionPickUpsManager": {"collectionsContainer": "Points"}, "children": {"Points": {"children": {
            "A": {"active": false, "position": [0, 0, 10], "ObjectRespawner": {"ObjectPrefab": "@pickups/fuel_can"}, "children": {"Placeholder": {}}},
            "B": {"active": false, "position": [5, 0, 10], "ObjectRespawner": {"ObjectPrefab": "@pickups/fuel_can"}, "children": {"Placeholder": {}}},
            "C": {"active": false, "position": [10, 0, 10], "ObjectRespawner": {"ObjectPrefab": "@pickups/freshener"}, "children": {"Placeholder": {}}}
        }}}})")
            ->Find<CollectionPickUpsManager>();
    }

    // Stands in for the game's sectors: activating a point makes its item appear, unless it was
    // already taken.
    static void SwitchSectorsOn(CollectionPickUpsManager& manager) {
        for (const auto& point : manager.Host().FindChild("Points")->Children()) point->SetActive(true);
    }

    // Gives null when nothing lies within 0.1 m, which the tests use to show that an item stayed
    // away.
    static Ref<CollectionPickup> ItemAt(Vec3 position) {
        for (const auto& item : Scenes::FindAll<CollectionPickup>())
            if (Distance(item->Host().Position(), position) < 0.1f) return item;
        return nullptr;
    }

    // A missing array reads as an empty one, so a check against three flags fails instead of
    // throwing.
    static std::vector<bool> Stored() {
        return BaseProfile::ResolveArray<bool>(CollectionPickUpsManager::StoredKey).value_or(std::vector<bool>{});
    }
};

TEST_F(CollectionsTest, AStoredArrayThatDoesNotFitIsReplacedOnceByAFreshOne) {
    // Four flags for three points. All are true, so if any of them were reused an element would
    // wrongly count as taken.
    BaseProfile::StoreArray(std::deque<bool>{true, true, true, true}, CollectionPickUpsManager::StoredKey);
    const auto manager = Collection();
    EXPECT_EQ(Stored(), std::vector<bool>(3, false));
    EXPECT_EQ(manager->TakenCount(CollectionTypes::Fuel), 0);
    EXPECT_EQ(manager->TotalCount(CollectionTypes::Fuel), 2);
    EXPECT_EQ(manager->TotalCount(CollectionTypes::Freshner), 1);

    // With no points at all the empty array reads back as nothing; that must not be stored and read for ever.
    const auto empty =
        Build(R"({"CollectionPickUpsManager": {"collectionsContainer": "."}})")->Find<CollectionPickUpsManager>();
    // The container is the manager's own object, which has no children, so there are no points.
    // The length entry must then hold 0.
    empty->LoadCollections();
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>(std::string(CollectionPickUpsManager::StoredKey) + "Length"),
              0);
}

TEST_F(CollectionsTest, ATakenElementIsCountedAndStaysAwayInTheNextGame) {
    auto manager = Collection();
    SwitchSectorsOn(*manager);
    ASSERT_TRUE(ItemAt({0, 0, 10}) && ItemAt({5, 0, 10}) && ItemAt({10, 0, 10}));
    int taken = 0;
    // The handler counts fuel alone, so the value of 1 below also proves that the event carries
    // the right kind.
    manager->OnElementTakenEvent.Add(manager, "count",
                                     [&](CollectionTypes kind) { taken += kind == CollectionTypes::Fuel; });
    ItemAt({0, 0, 10})->TakePickUp();
    EXPECT_EQ(manager->TakenCount(CollectionTypes::Fuel), 1);
    EXPECT_EQ(taken, 1);
    // Has to come before the restart: the next manager learns from the profile which element is
    // gone.
    manager->SaveCollections();

    Restart();
    Scenes::Load("HeroYard");
    RunFrames(5);
    manager = Collection();
    SwitchSectorsOn(*manager);
    RunFrames(2);
    // The flag belongs to one point and not to the kind: the can at A stays away while the can at
    // B, made from the same template, comes back.
    EXPECT_FALSE(ItemAt({0, 0, 10}));
    EXPECT_TRUE(ItemAt({5, 0, 10}));
    EXPECT_EQ(manager->TakenCount(CollectionTypes::Fuel), 1);
}

TEST_F(CollectionsTest, ACanThatNoPointPlacedCountsForNothing) {
    const auto manager = Collection();
    SwitchSectorsOn(*manager);
    // Copied straight from the template, so no respawn point knows it. Taking it still removes it,
    // but neither the count nor the flags may change.
    const auto loose = Assets::Template("pickups/fuel_can")->Copy({0, 0, 30}, {})->Find<PickUp>();
    loose->TakePickUp();
    EXPECT_TRUE(loose->Removed());
    EXPECT_EQ(manager->TakenCount(CollectionTypes::Fuel), 0);
    EXPECT_EQ(Stored(), std::vector<bool>(3, false));
}

TEST_F(CollectionsTest, APickUpThatCameBackUntakenIsShownAgainAtOnce) {
    const auto point = Build(R"({"active": false, "position": [0, 0, 10],
        "ControlableObjectRespawner": {"ObjectPrefab": "@pickups/money", "ObjectType": "Pickup", "RespawnTime": 60}})");
    const auto respawner = point->Find<ControlableObjectRespawner>();
    // Runs a frame after each switch so that the respawner can react before the next step.
    const auto sector = [&](bool on) {
        point->SetActive(on);
        RunFrames(1);
    };
    sector(true);
    respawner->GetControlledObject()->Find<PickUp>()->TakePickUp();
    RunFrames(1);
    sector(false);
    sector(true);
    EXPECT_FALSE(respawner->GetControlledObject()) << "back before its time";
    // Just past the RespawnTime of 60, so the next activation may bring the pick-up back.
    RunSeconds(61);
    sector(false);
    sector(true);
    // Most likely the same pooled pick-up, which was recorded as taken the last time.
    const auto again = respawner->GetControlledObject();
    ASSERT_TRUE(again);
    // Goes back to the pool without being taken, so the wait of 60 s must not apply and the next
    // activation shows one at once.
    Pools().ReturnToPool(again);
    RunFrames(1);
    sector(false);
    sector(true);
    EXPECT_TRUE(respawner->GetControlledObject());
}

}  // namespace
