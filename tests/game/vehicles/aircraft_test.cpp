/*
 * Flies a plane from the pool with the hero as its pilot and checks thrust, ceiling, getting out
 * and water. Fly seats the hero, which gives the tests a controller and a throttle slider to work
 * with, and the tests then set the slider and watch the plane's position. Getting out is asked of
 * the hero's side, and so is getting back in.
 */
#include "engine/physics/body.hpp"
#include "engine/ui/controls.hpp"
#include "game/camera_input/panels/vehicle_panels.hpp"
#include "game/vehicles/aircraft/aircraft_controller.hpp"
#include "game/vehicles/aircraft/drivable_aircraft.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

class AircraftTest : public VehicleTest {
protected:
    // The order matters: the plane gets two frames before the hero enters, and three more pass
    // before the caller uses its controller or the slider.
    Ref<DrivableAircraft> Fly(Vec3 position) {
        const auto plane = Take<DrivableAircraft>("vehicles/plane", position);
        RunFrames(2);
        Riding().InstantEnterVehicle(plane, false);
        RunFrames(3);
        return plane;
    }
    // Looked up on each call rather than kept, so it is the current panel's slider even after the
    // pilot has left and come back.
    static Slider& Throttle() { return *Game::AircraftControlPanel::Instance()->AircraftSpeedSlider; }
};

// Thrust comes from the slider alone: at 0 the plane hangs where it is; above the ceiling it falls back.
TEST_F(AircraftTest, HangsWithoutThrustPullsWithItAndSinksAboveTheCeiling) {
    const auto plane = Fly({10, 50, 0});
    EXPECT_TRUE(plane->controller->IsInitialized);
    const float top = Throttle().Max();
    RunSeconds(2);
    EXPECT_NEAR(plane->Host().Position().y, 50, 1);
    EXPECT_LT(Length(plane->MainRigidbody()->Velocity()), 0.5f);
    Throttle().SetValue(top);
    RunSeconds(2);
    EXPECT_GT(plane->Host().Position().z, 20);

    Riding().GetOutFromVehicle(false);
    RunSeconds(1);
    Riding().InstantEnterVehicle(plane, false);
    RunFrames(3);
    // The slider was at its top when the pilot left; a new flight has to begin without thrust.
    EXPECT_EQ(Throttle().Value(), 0);
    EXPECT_EQ(plane->controller.As<AircraftController>()->MaxThrust(), top);

    // Starts 10 m above the height checked and with full thrust, so the plane comes down although
    // the engine pulls.
    plane->Host().SetPosition({10, 410, 0});
    Throttle().SetValue(top);
    EXPECT_TRUE(RunUntil([&] { return plane->Host().Position().y < 400; }, 10));
}

// Water stops the plane and hurts its pilot; a plane without one merely lies in it.
TEST_F(AircraftTest, APilotClimbsDownOnTheGroundAndDropsOutInTheAir) {
    for (const float height : {0.f, 40.f}) {
        const auto plane = Fly({10, height, 0});
        // Getting out is not possible straight after entering, so the test waits for it instead of
        // failing on an early request.
        ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2)) << height;
        ASSERT_EQ(plane->IsGrounded(), height == 0);
        Riding().GetOutFromVehicle(false);
        // On the ground the climb down needs time to finish; in the air half a second is enough to
        // see him fall.
        RunSeconds(height == 0 ? 3 : 0.5f);
        EXPECT_FALSE(Riding().inVehicle) << height;
        EXPECT_FALSE(Hero().Host().IsUnder(plane->Host())) << height;
        if (height == 0) EXPECT_LT(Distance(Hero().Host().Position(), plane->Host().Position()), 4);
        if (height > 0) EXPECT_LT(Hero().Host().Position().y, height - 0.5f) << "he falls";
        // The second round uses the same spot, so the plane is returned and the hero moved away
        // first.
        Pools().ReturnToPool(plane);
        Hero().Host().SetPosition(kZero);
        RunSeconds(1);
    }
}

TEST_F(AircraftTest, WaterStopsAPilotedPlaneAndLeavesAnEmptyOneAlone) {
    // The box's centre is at 2 - 2 = 0 and it is 4 high, so the water reaches from -2 to 2 and a
    // plane at 0.5 is in it.
    Build(
        R"({"layer": "Water", "position": [0, 2, 0], "BoxCollider": {"IsTrigger": true, "Center": [0, -2, 0], "Size": [99, 4, 99]}})");
    const auto empty = Take<DrivableAircraft>("vehicles/plane", {-20, 0.5f, 0});
    RunSeconds(1);
    EXPECT_TRUE(empty->Host().ActiveInScene());
    // He has to be able to lose health, or the last check could not hold.
    Hero().Immortal = false;
    const auto plane = Fly({10, 0.5f, 0});
    const float health = Hero().Health->Current;
    RunSeconds(1);
    EXPECT_FALSE(plane->controller->IsInitialized);
    EXPECT_LT(Hero().Health->Current, health);
}

}  // namespace
