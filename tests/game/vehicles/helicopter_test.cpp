/*
 * Flies a pooled helicopter with simulated keys and checks its flight, its weapons and how pilots
 * get in and out. Fly takes the craft, seats the hero and waits until the controller reports that
 * it is initialised; Hold then steers while the simulation runs. The controller belongs to the
 * drive and not to the craft: it is gone after the pilot leaves and can come back for the next
 * one, so several tests look at the craft after the exit.
 */
#include "engine/input/input_feed.hpp"
#include "engine/physics/body.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"
#include "game/vehicles/helicopter/helicopter_controller.hpp"
#include "game/vehicles/helicopter/helicopter_gun_controller.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

class HelicopterTest : public VehicleTest {
protected:
    using Copter = Ref<DrivableHelicopter>;

    static void Hold(std::initializer_list<const char*> held) {
        // Keys that are not passed in are released, so each call describes the whole state of
        // these controls.
        for (const std::string key : {"W", "A", "S", "D", "Space", "C", "Mouse1", "Mouse2"})
            InputFeed::Key(key, Contains(held, key));
    }

    Copter Fly(Vec3 position = {10, 0, 0}) {
        const auto copter = Take<DrivableHelicopter>("vehicles/craft/whirlwind", position);
        RunFrames(2);
        Riding().InstantEnterVehicle(copter, false);
        EXPECT_TRUE(RunUntil([&] { return Pilot(*copter).IsInitialized; }, 6));
        return copter;
    }

    static HelicopterController& Pilot(const DrivableHelicopter& copter) {
        // Valid only while somebody flies, since the controller reference is empty once the pilot
        // has left and the result is dereferenced unchecked.
        return *copter.controller.As<HelicopterController>();
    }
    static float Height(const DrivableHelicopter& copter) { return copter.Host().Position().y; }
};

TEST_F(HelicopterTest, ClimbsHoversFliesAndLands) {
    const auto copter = Fly();
    Hold({"Space"});
    EXPECT_TRUE(RunUntil([&] { return Height(*copter) > 15; }, 8));
    Hold({});
    // Four seconds let the climb die down first. The height noted after them may drift by 1.5 m
    // over the next three.
    RunSeconds(4);
    const float hover = Height(*copter);
    RunSeconds(3);
    EXPECT_NEAR(Height(*copter), hover, 1.5f);
    EXPECT_LT(std::abs(copter->MainRigidbody()->Velocity().y), 0.5f);

    const Vec3 start = copter->Host().Position();
    Hold({"W"});
    RunSeconds(6);
    // More than 60 m in 6 s means an average above 10 m/s, reached with a tilt under 25 degrees.
    EXPECT_GT(Distance(Flat(start), Flat(copter->Host().Position())), 60);
    EXPECT_LT(Angle(copter->Host().Up(), kUp), 25);
    Hold({});
    RunSeconds(5);
    EXPECT_LT(Length(Flat(copter->MainRigidbody()->Velocity())), 6);

    Hold({"C"});
    EXPECT_TRUE(RunUntil([&] { return copter->IsGrounded(); }, 15));
    Hold({});
    RunSeconds(2);
    // An up vector with y above 0.95 leans less than about 18 degrees.
    EXPECT_GT(copter->Host().Up().y, 0.95f);
}

TEST_F(HelicopterTest, AtTheCeilingItIsPushedDown) {
    const auto copter = Fly();
    copter->Host().SetPosition({10, 205, 0});
    Hold({"Space"});
    RunSeconds(0.5f);
    // The force is at its full downward value although the climb key is held.
    EXPECT_EQ(Pilot(*copter).VerticalForce(), -Pilot(*copter).MaxVerticalVelocity);
    Hold({});
}

// The minigun wins when both are held, and rockets leave the pods in turn.
TEST_F(HelicopterTest, FiresOnlyInTheAirTheMinigunFirstAndRocketsInTurn) {
    const auto copter = Fly();
    Hold({"Space"});
    RunUntil([&] { return Height(*copter) > 6; }, 6);
    const auto gun = copter->FindInChildren<HelicopterGunController>();
    ASSERT_TRUE(gun);
    Hold({"Mouse1", "Mouse2"});
    RunSeconds(1);
    // Firing rockets moves this index on, so with both buttons held it has to stay at 0.
    EXPECT_EQ(gun->CurrentLauncherPointIndex(), 0);
    Hold({"Mouse2"});
    EXPECT_TRUE(RunUntil([&] { return gun->CurrentLauncherPointIndex() == 1; }, 1.5f));
    // After the second launch point the index wraps back to the first.
    EXPECT_TRUE(RunUntil([&] { return gun->CurrentLauncherPointIndex() == 0; }, 1.5f));
    Hold({});
}

// A helicopter that is left in the air tips over and falls, even once its controller is back in the pool.
TEST_F(HelicopterTest, LeftInTheAirItTipsOverAndFalls) {
    const auto copter = Fly();
    Hold({"Space"});
    RunUntil([&] { return Height(*copter) > 20; }, 8);
    Hold({});
    Riding().GetOutFromVehicle(false);
    RunSeconds(4);
    EXPECT_FALSE(copter->controller);
    // The exit has to leave gravity on, or the craft would not gather the falling speed checked
    // next.
    EXPECT_TRUE(copter->MainRigidbody()->UseGravity);
    EXPECT_LT(copter->MainRigidbody()->Velocity().y, -3);
}

// A pilot who leaves in the air jumps: his body takes no part in the world for the jump's 2.7 s, and then he faces back
// the way he flew. On the ground he climbs out and faces on.
TEST_F(HelicopterTest, ThePilotJumpsFromTheAirAndClimbsOutOnTheGround) {
    for (const bool inTheAir : {false, true}) {
        // The two rounds use spots 30 m apart, because the first helicopter is still standing at
        // 40 when the second is taken.
        const auto copter = Fly({inTheAir ? 10.0f : 40.0f, 0, 0});
        if (inTheAir) {
            Hold({"Space"});
            RunUntil([&] { return Height(*copter) > 20; }, 8);
            Hold({});
        }
        ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 6));
        ASSERT_EQ(copter->IsGrounded(), !inTheAir);
        // Taken before the exit, since an abandoned craft may turn while it falls.
        const Vec3 heading = Flat(copter->Host().Forward());
        Riding().GetOutFromVehicle(false);
        if (inTheAir) {
            // The jump is bracketed: at 2.4 s the body must still be kinematic, and at 2.4 + 0.6 =
            // 3 s, past the 2.7, it must be free again.
            RunSeconds(2.4f);
            EXPECT_TRUE(Hero().rigidbody->Kinematic) << "the jump ended early";
        }
        RunSeconds(inTheAir ? 0.6f : 4);
        EXPECT_FALSE(Hero().Host().Parent() || Riding().inVehicle || Hero().rigidbody->Kinematic)
            << "in the air: " << inTheAir;
        // A negative dot product means he faces more than 90 degrees away from the old heading.
        EXPECT_EQ(Dot(Flat(Hero().Host().Forward()), heading) < 0, inTheAir) << "in the air: " << inTheAir;
    }
}

// The robot's zero wait belongs to his own drive, not to the pooled controller that the next pilot gets.
TEST_F(HelicopterTest, ARobotTakesControlAtOnceAndTheNextPilotWaitsAgain) {
    const auto copter = Take<DrivableHelicopter>("vehicles/craft/whirlwind", {10, 0, 0});
    RunFrames(2);
    Hero().IsTransformer = true;
    Riding().InstantEnterVehicle(copter, false);
    RunFrames(2);
    EXPECT_TRUE(Pilot(*copter).IsInitialized);
    // Kept so that the second entry can be shown to get the very same controller back from the
    // pool.
    const auto first = copter->controller;
    // Cleared before the next entry, which has to be that of an ordinary pilot.
    Hero().IsTransformer = false;
    ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 6));
    Riding().GetOutFromVehicle(false);
    RunSeconds(3);
    EXPECT_FALSE(copter->controller);
    Riding().InstantEnterVehicle(copter, false);
    RunSeconds(1);
    EXPECT_EQ(copter->controller, first);
    // One second in, the reused controller must still be waiting. It then has three more to become
    // ready.
    EXPECT_FALSE(Pilot(*copter).IsInitialized);
    EXPECT_TRUE(RunUntil([&] { return Pilot(*copter).IsInitialized; }, 3));
}

}  // namespace
