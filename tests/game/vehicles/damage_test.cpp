/*
 * Damages cars and follows them from first smoke through fire to wreck and back to a whole car
 * from the pool. Health is lowered by chosen amounts through Damage, and the status, its smoke
 * point and the pool's counts show the result. Status references are kept over a car's
 * destruction, which works because the pool hands out the same car again.
 */
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/vehicles/damage/destroyed_car.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

using VehicleDamageTest = VehicleTest;

TEST_F(VehicleDamageTest, SmokesByItsRoundedHealthAndBurnsUntilRepaired) {
    const auto car = TakeCar();
    VehicleStatus& status = *car->GetVehicleStatus();
    // The shares lie on both sides of each limit and must fall from row to row, since each step
    // only takes away what is missing to the next.
    const std::pair<float, SmokeState> stages[] = {{0.76f, SmokeState::None},   {0.74f, SmokeState::Low},
                                                   {0.56f, SmokeState::Low},    {0.5f, SmokeState::Medium},
                                                   {0.26f, SmokeState::Medium}, {0.24f, SmokeState::Critical}};
    for (const auto& [share, state] : stages) {
        Damage(car, status.Health->Current - share * status.Health->Max);
        EXPECT_EQ(status.currentSmokeState, state) << share;
        EXPECT_EQ(status.SmokePoint->ChildCount(), state != SmokeState::None);
        EXPECT_EQ(status.burned, state == SmokeState::Critical);
    }
    RunSeconds(2.5f);
    // The fire has taken 30 points in 2.5 s, counted from the last share set above.
    EXPECT_NEAR(status.Health->Current, 0.24f * status.Health->Max - 30, 0.01f);

    status.Repair(status.Health->Max);
    // Long enough for a fire that the repair had not put out to take health again.
    RunSeconds(2);
    EXPECT_EQ(status.Health->Current, status.Health->Max);
    EXPECT_EQ(status.SmokePoint->ChildCount(), 0);
}

TEST_F(VehicleDamageTest, EnteringRepairsNothingAndHitsThenGoToThePlayer) {
    const auto car = TakeCar();
    const CharacterStat& health = *car->GetVehicleStatus()->Health;
    Damage(car, 50);
    SitIn(car);
    Damage(car, 20);
    // The 50 lost before entering stay lost, and the 20 after it are taken from the hero instead
    // of the car.
    EXPECT_EQ(health.Current, health.Max - 50);
    EXPECT_EQ(Hero().Health->Current, Hero().Health->Max - 20);
}

TEST_F(VehicleDamageTest, LeavesAWreckAndBothComeBackWhole) {
    const auto car = TakeCar({30, 0, 0});
    VehicleStatus& status = *car->GetVehicleStatus();
    // Leaves a fifth of the health, below the 0.24 at which a car burns, so the fire must be
    // cleared away when the next hit destroys it.
    Damage(car, status.Health->Max * 0.8f);
    Damage(car, status.Health->Max, Hero());
    EXPECT_FALSE(car->Host().Active());
    EXPECT_EQ(InUse("fire"), 0);
    EXPECT_EQ(StatisticsManager::Instance()->GetStatistics("FistsWeaponCarsKills"), 1);

    const auto wreck = Scenes::Find<DestroyedCar>();
    Object& wheel = wreck->LeftWheels.front()->Host();
    // The wheel's place on the wreck, noted before it flies off, to compare with once the wreck
    // has been put away.
    const Vec3 hub = wreck->Host().PointToLocal(wheel.Position());
    RunSeconds(0.5f);
    // The wreck is thrown up, and the left wheel has gone at least 2 m outwards from x 30.
    EXPECT_GT(wreck->Host().Position().y, 1);
    EXPECT_LT(wheel.Position().x, 28);
    RunSeconds(status.ReplacementDestroyTime);
    EXPECT_FALSE(wreck->Host().Active());
    // A wreck is used again, so its wheels have to be back in place by the time it is put away.
    EXPECT_TRUE(Near(wreck->Host().PointToLocal(wheel.Position()), hub));

    ASSERT_EQ(TakeCar(), car);
    // A fire left over from the last use would lower the health in this time.
    RunSeconds(2);
    EXPECT_EQ(status.Health->Current, status.Health->Max);
    EXPECT_FALSE(status.IsDead() || status.burned);
}

}  // namespace
