/*
 * Tests what pick-ups give, who may take them, how many can lie around and what happens when a
 * kind has no template. Most are dropped through the manager, which takes them from the pools; one
 * is copied by hand to show the difference. Taking is either left to frames, when the hero or a
 * car stands close, or forced with TakePickUp.
 */
#include <gmock/gmock.h>

#include "game/character/displays/use_medic.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/shop/items/game_item.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::GlobalComponent;
using Game::Character::PlayerInfoManager;
using testing::ThrowsMessage;
using Size = PickUpManager::HealthPackType;

namespace {

class PickUpTest : public PeopleTest {
protected:
    // The manager's call is not used for its result; the newest money in use, at the back of the
    // list, is the one just dropped.
    Ref<PickUp> DropMoney(Vec3 position) {
        manager.GenerateMoneyOnPoint(position);
        return Pools().GetItemInUse<MoneyPickup>(100).back();
    }

    // Bound once the base class has been constructed, so the manager must exist by then.
    PickUpManager& manager = *PickUpManager::Instance();
};

TEST_F(PickUpTest, MoneyPaysFromEightyToOneHundredAndTwenty) {
    std::set<int> sums;
    // If the 41 whole sums from 80 to 120 are equally likely, 400 draws miss a given end about
    // once in 20,000 runs.
    for (int i = 0; i < 400; ++i) {
        // Emptied each time, so the balance afterwards is the sum of one pick-up.
        PlayerInfoManager::SetMoney(0);
        DropMoney({0, 0, 20})->TakePickUp();
        sums.insert(PlayerInfoManager::Money());
    }
    EXPECT_EQ(*sums.begin(), 80);
    EXPECT_EQ(*sums.rbegin(), 120);
}

TEST_F(PickUpTest, OnlyTheHeroAndItsVehicleTakeThem) {
    const auto car = Pools().GetFromPool(Assets::Template("vehicles/cars/taxi"), {20, 0, 0});
    Place("clerk", {0, 0, 20});
    // One lies beside each possible taker: the hero, a clerk and a taxi that is not the hero's.
    const auto byHero = DropMoney({0, 0, 1}), byClerk = DropMoney({0, 0, 20}), byCar = DropMoney({20, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(manager.PickupWasTaked(byHero));
    EXPECT_FALSE(manager.PickupWasTaked(byClerk));
    EXPECT_FALSE(manager.PickupWasTaked(byCar));

    // The faction alone makes the taxi the hero's; the same car in the same place now takes the
    // money.
    car->FindInChildren<Game::Vehicle::VehicleStatus>()->Faction = Faction::Player;
    const auto byOwnCar = DropMoney({20, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(manager.PickupWasTaked(byOwnCar));
}

TEST_F(PickUpTest, TheOldestMakesRoomButOneThatLeftWithItsSectorNoLongerCounts) {
    // So far from the hero that it is switched off within two frames, without counting as taken.
    const auto leftBehind = DropMoney({400, 0, 400});
    RunFrames(2);
    EXPECT_FALSE(leftBehind->Host().Active());
    EXPECT_FALSE(manager.PickupWasTaked(leftBehind));

    // Twenty fit even though the one left behind came earlier. Five more push out the oldest, at x
    // = 0 to 4, so the rest lie at 5 or beyond.
    for (int i = 0; i < 20; ++i) DropMoney({i, 0, 20});
    EXPECT_EQ(CountOf<MoneyPickup>(), 20);
    for (int i = 20; i < 25; ++i) DropMoney({i, 0, 20});
    EXPECT_EQ(CountOf<MoneyPickup>(), 20);
    for (const auto& money : Scenes::FindAll<MoneyPickup>()) EXPECT_GE(money->Host().Position().x, 5);
}

TEST_F(PickUpTest, AHealthPackIsAKitOrElseHealsOnlyTheHurt) {
    const auto medicine = Game::UI::UseMedic::Instance();
    medicine->MedicineGameItem = Build(R"({"GameItemAmmo": {"ID": 7}})")->Find<Game::Items::GameItem>();
    const auto touch = [&] {
        manager.GenerateHealthPackOnPoint({0, 0, 20}, Size::Medium);
        const auto pack = Pools().GetItemInUse<HealthPickup>(100).back();
        pack->TakePickUp();
        return manager.PickupWasTaked(pack);
    };
    const int kits = medicine->MedicCount();
    EXPECT_TRUE(touch());
    EXPECT_EQ(medicine->MedicCount(), kits + 1);

    // Without kits the pack heals instead, and a hero in full health leaves it lying. Hurt down to
    // 10, the hero is healed to 50.
    medicine->useMedicine = false;
    EXPECT_FALSE(touch());
    Hero().Health->Setup(10, 102);
    EXPECT_TRUE(touch());
    EXPECT_EQ(Hero().Health->Current, 50);
}

TEST_F(PickUpTest, EnergyRestoresStaminaAndOnePlacedByHandIsDestroyed) {
    Hero().Stamina().Current = 10;
    // Copied from the template and not taken from a pool, so there is no pool to return to and it
    // is removed. It restores 35, from 10 to 45.
    const auto energy = Assets::Template("pickups/energy")->Copy({0, 0, 20}, {})->Find<PickUp>();
    energy->TakePickUp();
    EXPECT_EQ(Hero().Stamina().Current, 45);
    EXPECT_TRUE(energy->Removed());
}

TEST_F(PickUpTest, AKindWithoutATemplateIsNamed) {
    // With no templates left, each generator must throw an error that names the kind it lacks.
    manager.Pickups.clear();
    EXPECT_THAT([&] { manager.GenerateMoneyOnPoint(kZero); }, ThrowsMessage<Error>("Pickup Money not assigned!"));
    EXPECT_THAT([&] { manager.GenerateEnergyOnPoint(kZero); }, ThrowsMessage<Error>("Energy prefab not assigned!"));
    EXPECT_THAT([&] { manager.GenerateBulletsOnPoint(kZero, AmmoTypes::cal12); },
                ThrowsMessage<Error>("Pickup bullets for weapon cal12 not assigned!"));
    EXPECT_THAT([&] { manager.GenerateHealthPackOnPoint(kZero, Size::Random); },
                ThrowsMessage<Error>("Pickup for Helathpack type of Random not assigned!"));
}

}  // namespace
