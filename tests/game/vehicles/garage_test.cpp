/*
 * Checks when the garage replaces its waiting car with the chosen one. The fixture builds a garage
 * with a respawner and a trigger sensor, ChooseTaxi hands the choice to GarageManager, and the
 * tests then move the hero or the car and count the pooled cars in use.
 */
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/respawners/object_respawner.hpp"
#include "game/shop/items/game_item_vehicle.hpp"
#include "game/vehicles/garage/garage_manager.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;

namespace {

class GarageTest : public VehicleTest {
protected:
    // Has to match the position written in the JSON below.
    static constexpr Vec3 kSpot{0, 0, 20};

    GarageTest() {
        Build(
            R"({"position": [0, 0, 20], "GarageManager": {"MainRespawner": "Respawner", "GarageSensor": "Sensor"}, "children": {
            "Respawner": {"ControlableObjectRespawner": {"ObjectPrefab": "@vehicles/cars/pipit"}},
            "Sensor": {"layer": "GarageSensor", "BoxCollider": {"IsTrigger": true, "Size": [4, 4, 7]},
                       "GarageSensor": {"GarageRespawner": "../Respawner"}}}})");
        RunFrames(3);
    }

    static void ChooseTaxi() {
        const auto item = Build(R"({"GameItemVehicle": {"ID": 7, "VehiclePrefab": "@vehicles/cars/taxi"}})");
        GarageManager::Instance()->SetVehicle(item->Find<Game::Items::GameItemVehicle>());
    }
    static Object& Waiting() { return *GarageManager::Instance()->MainRespawner->GetControlledObject(); }
};

TEST_F(GarageTest, AChoiceIsStoredAtOnceButWaitsForAFreeSpot) {
    // The sensor is 4 m wide and reaches 2 m to each side, so at 1.7 m the hero still blocks the
    // spot.
    Hero().Host().SetPosition(kSpot + kLeft * 1.7f);
    RunFrames(3);
    ChooseTaxi();
    // The stored ID changes at once, while the taxi itself has to wait.
    EXPECT_EQ(BaseProfile::ResolveValue("MainVehicle", 0), 7);
    RunSeconds(2);
    EXPECT_EQ(InUse("taxi"), 0);

    Hero().Host().SetPosition(kZero);
    RunSeconds(2.1f);
    EXPECT_EQ(Waiting().Name(), "taxi(Clone)");
    EXPECT_EQ(InUse("pipit"), 0);
}

TEST_F(GarageTest, AChoiceWaitsUntilTheCarIsBroughtBack) {
    Waiting().SetPosition({30, 0, 0});
    RunFrames(3);
    ChooseTaxi();
    RunSeconds(2);
    EXPECT_EQ(InUse("taxi"), 0);
    Waiting().SetPosition(kSpot);
    RunSeconds(1.1f);
    EXPECT_EQ(InUse("taxi"), 1);
}

TEST_F(GarageTest, ACarThatWasPooledOnTheSpotIsLeftAloneInItsNextLife) {
    Pools().ReturnToPool(Waiting());
    const auto reused = TakeCar({30, 0, 0}, "pipit");
    RunFrames(3);
    ChooseTaxi();
    // No frame runs after the choice: with the spot empty, the taxi appears within the SetVehicle
    // call.
    EXPECT_EQ(InUse("taxi"), 1);
    EXPECT_TRUE(reused->Host().Active());
}

}  // namespace
