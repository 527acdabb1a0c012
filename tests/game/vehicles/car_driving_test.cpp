/*
 * Drives cars by pressing keys and checks how they pull away, hold the road, brake, reverse and
 * behave when left or flooded. The hero sits in a pooled car, Hold sets the keys, and the scene
 * runs until the speed or place that a test asks for is reached. Speeds read from the car are
 * signed, with reverse below zero. One test is repeated for a list of cars, which all have to keep
 * the same limits.
 */
#include "engine/audio/speaker.hpp"
#include "engine/input/input_feed.hpp"
#include "game/ui/hud/danger_indicator.hpp"
#include "game/vehicles/car/car_controller.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

class CarDrivingTest : public VehicleTest {
protected:
    // Sets all four keys each time, so whatever is not named is released. A call replaces the keys
    // held before instead of adding to them.
    static void Hold(std::initializer_list<const char*> held) {
        for (const std::string key : {"W", "A", "S", "D"}) InputFeed::Key(key, Contains(held, key));
    }

    /// Infinite when it takes longer than `limit`.
    float SecondsUntil(const std::function<bool()>& condition, float limit) {
        // An infinite result fails any upper limit, so callers need not check separately that the
        // condition was met.
        const float start = Time::Now();
        return RunUntil(condition, limit) ? Time::Now() - start : kInfinity;
    }
};

class EveryCarTest : public CarDrivingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryCarTest, PullsAwayBrisklyStaysUprightInASlalomAndStops) {
    const auto car = SitIn(TakeCar({10, 0, 0}, GetParam()));
    Hold({"W"});
    const float toEighty = SecondsUntil([&] { return car->Speed() >= 80; }, 8);
    // Also limited from below: a car that jumps to 80 would be as wrong as a slow one.
    EXPECT_GT(toEighty, 3);
    EXPECT_LT(toEighty, 6.5f);
    EXPECT_TRUE(RunUntil([&] { return car->Speed() > car->MaxSpeed - 1; }, 15));
    // Two more seconds show that the car settles at its top speed and does not run past it.
    RunSeconds(2);
    EXPECT_NEAR(car->Speed(), car->MaxSpeed, 1.5f);

    float lean = 0;
    float drift = 0;
    // Each entry lasts a second. The swerves change sides at first, then the last three join into
    // one long curve to the right.
    for (const char* side : {"A", "D", "A", "D", "D", "D"}) {
        Hold({"W", side});
        RunUntil(
            [&] {
                // The condition never holds, so the run lasts its full second and serves only to
                // look at every step for the worst angle.
                lean = std::max(lean, Angle(car->Host().Up(), kUp));
                drift = std::max(drift, Angle(car->Host().Forward(), car->MainRigidbody()->Velocity()));
                return false;
            },
            1);
    }
    EXPECT_LT(lean, 8);
    EXPECT_LT(drift, 20);

    Hold({"S"});
    EXPECT_LT(SecondsUntil([&] { return car->Speed() <= 0; }, 4), 3);

    // From 80 km/h the brakes hold the car within a few lengths, yet it does not stop dead.
    Hold({"W"});
    ASSERT_TRUE(RunUntil([&] { return car->Speed() >= 80; }, 8));
    const Vec3 from = car->Host().Position();
    Hold({"S"});
    ASSERT_TRUE(RunUntil([&] { return car->Speed() <= 0; }, 4));
    EXPECT_GT(Distance(car->Host().Position(), from), 5);
    // 80 km/h is about 22 m a second, so stopping within 20 m takes at least 12 m a second lost
    // each second.
    EXPECT_LT(Distance(car->Host().Position(), from), 20);
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCarTest,
                         ::testing::Values("pipit", "meridian", "homestead", "stiletto", "brawler", "packmule",
                                           "ridgeback", "parcel", "taxi", "patrol"));

TEST_F(CarDrivingTest, BrakesWithLightsAndThenReversesAtHalfSpeed) {
    const auto car = SitIn(TakeCar());
    const auto lights = car->FindInChildren<CarSpecific>()->Taillights.front();
    Hold({"W"});
    RunSeconds(3);
    EXPECT_FALSE(lights->Active());
    Hold({"S"});
    RunSeconds(0.4f);
    // While the car still rolls forward the key means braking, with lights and sound; after that
    // the same held key means reverse, and the lights must be off.
    EXPECT_TRUE(lights->Active());
    EXPECT_TRUE(car->controller->BrakeAudioSource->Playing());
    RunSeconds(12);
    EXPECT_FALSE(lights->Active());
    EXPECT_NEAR(car->Speed(), -car->MaxSpeed / 2, 1.5f);
}

TEST_F(CarDrivingTest, ACarThatIsLeftAtFullThrottleStaysWhereItIs) {
    const auto car = SitIn(TakeCar());
    Hold({"W"});
    RunSeconds(1);
    Riding().GetOutFromVehicle(false);
    // Taken with the throttle still held down. The key is not released afterwards, so the empty
    // car has to ignore it.
    const Vec3 left = car->Host().Position();
    RunSeconds(5);
    EXPECT_TRUE(Near(car->Host().Position(), left, 0.1f));
}

TEST_F(CarDrivingTest, DeepWaterStopsTheEngineAndWarns) {
    const auto car = SitIn(TakeCar());
    Hero().Immortal = true;
    // The water's box reaches from 1 - 2 - 2 = -3 up to 1, so a car on the ground stands a metre
    // deep in it.
    Build(
        R"({"layer": "Water", "position": [0, 1, 0], "BoxCollider": {"IsTrigger": true, "Center": [0, -2, 0], "Size": [99, 4, 99]}})");
    RunSeconds(1);
    Hold({"W"});
    RunSeconds(1);
    EXPECT_NEAR(car->Speed(), 0, 0.1f);
    EXPECT_TRUE(Game::UI::DangerIndicator::Instance()->IsActive);
    EXPECT_FALSE(car->IsAbleToEnter());
}

}  // namespace
