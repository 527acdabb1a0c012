/*
 * Rides a motorcycle and a bicycle with simulated keys and checks how bike, rider and controller
 * answer. Ride puts the hero in the saddle, Hold sets the throttle and steering keys, and the Run
 * calls let time pass before a test looks at speed, tilt or stamina. The key state lives in
 * InputFeed and outlasts a call, so whatever a test pressed stays pressed until the next Hold.
 */
#include "engine/input/input_feed.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/wheel.hpp"
#include "game/character/player/player.hpp"
#include "game/vehicles/bicycle/bike_controller.hpp"
#include "game/vehicles/bicycle/drivable_bike.hpp"
#include "game/vehicles/motorcycle/drivable_motorcycle.hpp"
#include "game/vehicles/motorcycle/motorcycle_controller.hpp"
#include "game/vehicles/motorcycle/motorcycle_specific.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

class TwoWheelsTest : public VehicleTest {
protected:
    // Sets all four keys in one go, so a key that is not named is released: Hold({"S"}) after
    // Hold({"W", "D"}) lets go of both. Space is not among the four and has to be released
    // separately.
    static void Hold(std::initializer_list<const char*> held) {
        for (const std::string key : {"W", "A", "S", "D"}) InputFeed::Key(key, Contains(held, key));
    }

    // Returns the bike with the hero on it, after waiting up to 3 s until he could get off again.
    // A timeout is recorded as a failure, but the test goes on, as EXPECT_TRUE does not return.
    template <class T>
    Ref<T> Ride(const std::string& path) {
        const auto bike = Take<T>(path, {10, 0, 0});
        RunFrames(2);
        Riding().InstantEnterVehicle(bike, false);
        EXPECT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 3));
        return bike;
    }

    /// Rides ahead, then round in a circle both ways, and tells how far it leaned at most.
    float RideAndTurn(DrivableVehicle& bike, float seconds) {
        float tilt = 0;
        // Never reports success, so RunUntil uses up its whole time while the largest angle is
        // kept.
        const auto watch = [&] {
            tilt = std::max(tilt, Angle(bike.Host().Up(), kUp));
            return false;
        };
        Hold({"W"});
        RunUntil(watch, seconds);
        for (const char* side : {"A", "D"}) {
            // W stays down in both turns. W and D are still held on return, so the caller has to
            // set the keys anew.
            Hold({"W", side});
            RunUntil(watch, 3);
        }
        return tilt;
    }
};

TEST_F(TwoWheelsTest, AMotorcycleStaysUpInTurnsAndReversesSlowly) {
    const auto bike = Ride<DrivableMotorcycle>("vehicles/bikes/hornet");
    const Vec3 start = bike->Host().Position();
    const float yaw = bike->Host().Euler().y;
    const float tilt = RideAndTurn(*bike, 4);
    EXPECT_GT(Distance(start, bike->Host().Position()), 60);
    EXPECT_LT(tilt, 45);
    // 0.7 is the cosine of about 45.6 degrees, so this asks at the end for roughly what the limit
    // above asks of the whole ride.
    EXPECT_GT(bike->Host().Up().y, 0.7f);
    EXPECT_GT(std::abs(AngleDifference(yaw, bike->Host().Euler().y)), 20);

    // Reverse throttle brakes first; backwards it is held below 10 km/h, whose sign is negative.
    Hold({"S"});
    EXPECT_TRUE(RunUntil([&] { return bike->Speed() < -1; }, 12));
    RunSeconds(6);
    EXPECT_GT(bike->Speed(), -12);
    // Holds on either side of the limit: at -9 the wheel must still be driven, at -10.5 its torque
    // must be 0. The bound of -12 above leaves room for overshoot.
    EXPECT_EQ(bike->controller.As<MotorcycleController>()->RearWheel()->MotorTorque == 0, bike->Speed() < -10);
}

TEST_F(TwoWheelsTest, TheRidersArmsSwingWithTheHandlebar) {
    const auto bike = Ride<DrivableMotorcycle>("vehicles/bikes/hornet");
    const auto& hands = *bike->controller->VehicleSpecific.As<MotorcycleSpecific>()->HandsController;
    const auto& arm = hands.RightArm.Upperarm;
    // Compares local rotations, so the lean and heading of the bike do not count.
    const auto offBy = [&](const MotorcicleHandsPositionController::BoneState& pose) {
        return Angle(arm.bone->LocalRotation(), FromEuler(pose.rotation));
    };
    RunSeconds(3.5f);
    ASSERT_TRUE(arm.bone);
    EXPECT_LT(offBy(arm.MiddleState), 1);
    // The second side starts from the first one's full turn, so the arm has half a second to swing
    // from one pose to the opposite one.
    for (const char* side : {"D", "A"}) {
        Hold({side});
        RunSeconds(0.5f);
        EXPECT_LT(offBy(*side == 'D' ? arm.TurnRightState : arm.TurnLeftState), 5) << side;
        EXPECT_GT(offBy(arm.MiddleState), 10) << side;
    }
    Hold({});
    EXPECT_TRUE(RunUntil([&] { return offBy(arm.MiddleState) < 1; }, 1));
}

// Once it has let go of its wheels the controller waits for its return, and neither steps nor steers.
TEST_F(TwoWheelsTest, ALeftMotorcycleIsLeftAlone) {
    const auto bike = Ride<DrivableMotorcycle>("vehicles/bikes/hornet");
    Hold({"W", "D"});
    RunSeconds(1);
    // Fetched while he still rides, so the check below looks at the controller that did the
    // driving. W and D stay down after he gets off, so zero torque shows that held keys no longer
    // drive the wheels.
    const auto controller = bike->controller;
    Riding().GetOutFromVehicle(false);
    RunSeconds(2);
    EXPECT_FALSE(controller->IsInitialized);
    for (const auto& wheel : bike->FindAllInChildren<Wheel>()) EXPECT_EQ(wheel->MotorTorque, 0);
    Hold({});
}

TEST_F(TwoWheelsTest, AHardKnockThrowsTheRiderOff) {
    Ride<DrivableMotorcycle>("vehicles/bikes/hornet");
    // Same x as the bike and 70 m along z, so W alone runs straight into it.
    Wall({10, 1, 70}, {8, 2, 1});
    Hold({"W"});
    EXPECT_TRUE(RunUntil([] { return !Riding().inVehicle; }, 8));
    EXPECT_TRUE(Hero().CurrentRagdoll());
    Hold({});
}

TEST_F(TwoWheelsTest, ABicycleStaysUpAndReversesSlowly) {
    const auto bike = Ride<DrivableBike>("vehicles/bikes/bicycle");
    const auto rider = bike->controller.As<BikeController>();
    // The start is noted only once the crashed flag has cleared, so the distance below is measured
    // from a bike that is being ridden.
    EXPECT_TRUE(RunUntil([&] { return !rider->crashed; }, 3));
    const Vec3 start = bike->Host().Position();
    const float tilt = RideAndTurn(*bike, 8);
    EXPECT_GT(Distance(start, bike->Host().Position()), 30);
    EXPECT_LT(tilt, 10);

    Hold({"S"});
    EXPECT_TRUE(RunUntil([&] { return bike->Speed() < -1; }, 15));
    RunSeconds(6);
    EXPECT_GT(bike->Speed(), -12);
    Hold({});
}

TEST_F(TwoWheelsTest, ATiredRiderStopsPedalling) {
    const auto bike = Ride<DrivableBike>("vehicles/bikes/bicycle");
    const auto rider = bike->controller.As<BikeController>();
    RunUntil([&] { return !rider->crashed; }, 3);
    Hold({"W"});
    RunSeconds(0.5f);
    EXPECT_GT(rider->MotorInput, 0);
    // W is still held, so the input can only drop to 0 because 5 points of stamina are too few.
    Hero().Stamina().Current = 5;
    RunFrames(2);
    EXPECT_EQ(rider->MotorInput, 0);
    Hold({});
}

// A hop needs the rear wheel down and costs its stamina; anything solid that meets the rider throws him off.
TEST_F(TwoWheelsTest, ABicycleHopsOffItsRearWheelAndABarAtHeadHeightThrowsTheRiderOff) {
    const auto bike = Ride<DrivableBike>("vehicles/bikes/bicycle");
    const auto rider = bike->controller.As<BikeController>();
    ASSERT_TRUE(RunUntil([&] { return !rider->crashed; }, 3));
    const auto rear = bike->Host().FindChild("Wheels/Rear")->Find<Wheel>();
    auto& stamina = Hero().Stamina();
    stamina.Current = 50;
    const float ground = bike->Host().Position().y;
    InputFeed::Key("Space", true);
    RunFrames(1);
    InputFeed::Key("Space", false);
    // A hop costs 3 points: 50 becomes 47.
    EXPECT_NEAR(stamina.Current, 47, 0.1f);
    EXPECT_TRUE(RunUntil([&] { return bike->Host().Position().y > ground + 0.3f; }, 1)) << "the hop lifts it";
    EXPECT_TRUE(RunUntil([&] { return !rear->Grounded(); }, 1));
    stamina.Current = 50;
    InputFeed::Key("Space", true);
    RunFrames(1);
    InputFeed::Key("Space", false);
    EXPECT_NEAR(stamina.Current, 50, 0.1f) << "no hop in the air";

    ASSERT_TRUE(RunUntil([&] { return rear->Grounded(); }, 3));
    RunSeconds(0.5f);
    ASSERT_TRUE(Riding().inVehicle);
    // Worked out in the bike's own frame after it has landed and settled, so the block meets the
    // rider wherever the hop has carried them.
    const Vec3 seat = bike->Host().PointToWorld({0, 1.5f, -0.1f});
    Wall(seat, {0.3f, 0.3f, 0.3f});
    EXPECT_TRUE(RunUntil([] { return !Riding().inVehicle; }, 2));
    EXPECT_TRUE(Hero().CurrentRagdoll());
}

}  // namespace
