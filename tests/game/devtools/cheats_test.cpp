/*
 * Seats the hero in a car, applies the health cheat and checks that immortality lands on the hero
 * while the car's current driver object stays mortal.
 */
#include "game/devtools/cheats.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;

namespace {

using CheatsTest = VehicleTest;

TEST_F(CheatsTest, TheHealthCheatMakesTheHeroImmortalEvenAtTheWheel) {
    const auto car = SitIn(TakeCar());
    const auto cheats = Build(R"({"CheatManager": {}})")->Find<Game::Devtools::CheatManager>();
    RunFrames(2);
    cheats->AddHealth();
    EXPECT_TRUE(Hero().Immortal);
    EXPECT_FALSE(car->CurrentDriver->Immortal);
}

}  // namespace
