/*
 * Tests tanks under a player and under a pooled police crew. SitInTank seats the hero for the
 * driving, dust and turret tests, while the police fixture sets up a tank with a driver, an
 * autopilot and a gunner of its own. Both kinds of gunner work the same turret, so the later tests
 * follow who holds it: the player takes it from the police gunner, and a crew that is put away
 * gives it up until its next chase starts.
 */
#include "engine/input/input_feed.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/wheel.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/tank/auto_pilot_gun_controller.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/vehicles/tank/tank_controller.hpp"
#include "game/vehicles/tank/tank_gun_controller.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Vehicle;

namespace {

class TankTest : public VehicleTest {
protected:
    using Tank = Ref<DrivableTank>;

    static void Hold(std::initializer_list<const char*> held) {
        // Keys left out of a call are released, so Hold({}) stops both driving and firing.
        for (const std::string key : {"W", "A", "S", "D", "Mouse1"}) InputFeed::Key(key, Contains(held, key));
    }

    Tank SitInTank(Vec3 position = {10, 0, 0}) {
        const auto tank = Take<DrivableTank>("vehicles/tanks/bulwark", position);
        RunFrames(2);
        Riding().InstantEnterVehicle(tank, false);
        // Waits until leaving is possible, because some tests get out again straight after this.
        EXPECT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
        return tank;
    }

    static float Yaw(const DrivableTank& tank) { return tank.Host().Euler().y; }
};

TEST_F(TankTest, DrivesToItsTopSpeedTurnsOnTheSpotAndBrakesWhenLeft) {
    const auto tank = SitInTank();
    const auto controller = tank->controller.As<TankController>();
    Hold({"W"});
    RunSeconds(10);
    EXPECT_NEAR(controller->DisplaySpeed(), controller->MaxSpeed, 5);
    Hold({"S"});
    // S brakes first, and the wait ends on the first frame below 0.5. The keys are released right
    // then, so the tank is not driven on in reverse.
    EXPECT_TRUE(RunUntil([&] { return tank->MainRigidbody()->Speed() < 0.5f; }, 4));
    Hold({});
    RunSeconds(1);

    // On the spot: the hull turns a good way within seconds and hardly moves.
    const Vec3 start = tank->Host().Position();
    const float yaw = Yaw(*tank);
    Hold({"D"});
    RunSeconds(3);
    EXPECT_GT(AngleDifference(yaw, Yaw(*tank)), 45);
    // Both positions are flattened, so only sideways drift counts and not the hull settling on its
    // wheels.
    EXPECT_LT(Distance(Flat(start), Flat(tank->Host().Position())), 2.5f);

    Hold({});
    Riding().GetOutFromVehicle(false);
    RunSeconds(1);
    // A tank that is left gets ten times the controller's normal brake torque on its wheels.
    for (const auto& wheel : tank->WheelCollidersLeft) EXPECT_EQ(wheel->BrakeTorque, controller->BrakeTorque * 10);
}

TEST_F(TankTest, EveryEntryGivesTheDustBackAndTheGunToo) {
    const auto tank = SitInTank();
    const auto dust = tank->controller.As<TankController>()->WheelSlipPrefab->Name();
    const int inUse = InUse(dust);
    EXPECT_EQ(inUse, 10);
    // One drive uses 10 dust objects. If an exit failed to return them, twelve rounds would pile
    // up as many as 120 more, and the zero inside the loop would fail in the first round.
    for (int drive = 0; drive < 12; ++drive) {
        Riding().GetOutFromVehicle(false);
        RunSeconds(0.5f);
        EXPECT_EQ(InUse(dust), 0);
        EXPECT_FALSE(tank->GunControll());
        Riding().InstantEnterVehicle(tank, false);
        RunSeconds(0.2f);
    }
    EXPECT_EQ(InUse(dust), inUse);
}

TEST_F(TankTest, TheTurretStaysWithinItsLimitsAndTheCannonFires) {
    const auto tank = SitInTank();
    const auto gun = tank->GunControll();
    ASSERT_TRUE(gun);
    const auto hinge = tank->Tower->Find<HingeJoint>();
    EXPECT_TRUE(hinge->Limited);
    EXPECT_EQ(hinge->MaxAngle, 160);

    // The targets lie far below, far above and behind the tank, to push the barrel against its
    // limits.
    for (const Vec3& target : {Vec3{10, -20, 30}, Vec3{10, 60, 30}, Vec3{-40, 0, -30}}) {
        // The condition serves as a hook that runs while time passes: it aims, checks the pitch
        // and returns false, so the loop lasts the full half second and its result is ignored.
        RunUntil(
            [&] {
                gun->MoveBarrel(target);
                float pitch = tank->MainGun->LocalEuler().x;
                // Local angles can read from 0 to 360, so 350 becomes -10. Raising the barrel is
                // negative, which is why the upper limit appears with a minus sign below.
                if (pitch > 180) pitch -= 360;
                EXPECT_GE(pitch, -gun->MaxElevationLimit - 0.01f);
                EXPECT_LE(pitch, gun->MinElevationLimit + 0.01f);
                return false;
            },
            0.5f);
    }
    const auto launcher = gun->Launcher();
    const std::string shells = launcher->Projectile->Name();
    const int before = InUse(shells);
    Hold({"Mouse1"});
    // The cannon has fired once more shells are in use than before the button went down.
    EXPECT_TRUE(RunUntil([&] { return InUse(shells) > before; }, 2));
    Hold({});
}

// The turret has a body of its own, so only its forwarder lets the tank hear what strikes it.
TEST_F(TankTest, ACarThatFallsOnTheTurretIsHurtByTheSpeedOfImpact) {
    const auto tank = Take<DrivableTank>("vehicles/tanks/bulwark", {10, 0, 0});
    const auto car = Take("vehicles/cars/meridian", {10, 5, 0.2f}, 90);
    car->MainRigidbody()->SetVelocity(kDown * 14.0f);
    RunSeconds(1);
    const auto status = car->GetVehicleStatus();
    // The car starts down at 14 m/s and gains about 1 more before it hits, so the damage is
    // reckoned for 15.
    EXPECT_NEAR(status->Health->Max - status->Health->Current, 15 * tank->DamagePerSpeed, 2);
}

}  // namespace

namespace {

class PoliceTankTest : public TankTest {
protected:
    // Puts the crew together in order: the autopilot and the driver become children of the tank,
    // the driver is initialised, and InitChase comes last. A constructor cannot use ASSERT macros,
    // so the tests check for themselves that the gunner has a launcher.
    PoliceTankTest() {
        tank = Take<DrivableTank>("vehicles/tanks/police_tank", {10, 0, 20});
        const auto pilot = Pools().GetFromPool(Assets::Template("vehicles/tank_autopilot"));
        pilot->SetParent(tank->Host());
        const auto driver = Pools().GetFromPool<DummyDriver>(Assets::Template("vehicles/drivers/police_officer_driver"),
                                                             tank->Host().Position());
        driver->Host().SetParent(tank->Host());
        driver->InitDriver(tank);
        // The gunner sits on the same object as the autopilot, so the two are pooled and moved
        // together.
        gun = pilot->Find<AutoPilotGunController>();
        pilot->Find<Autopilot>()->InitChase(tank->MainRigidbody());
    }

    /// A point at this distance from the launcher and this many degrees off the gunner's forward axis.
    Vec3 Off(float metres, float degrees) const {
        // Turns the gunner's forward axis about the vertical, stretches it to the distance and
        // starts from the launcher. Off(20, 36) is 20 m out and 36 degrees to one side, Off(20,
        // -36) the same to the other.
        return gun->Launcher()->Host().Position() + AboutAxis(kUp, degrees) * gun->Host().Forward() * metres;
    }

    Ref<DrivableTank> tank;
    Ref<AutoPilotGunController> gun;
};

TEST_F(PoliceTankTest, TheGunnerFiresOnlyWithinThirtyMetresAndThirtyFiveDegrees) {
    ASSERT_TRUE(gun->Launcher());
    const auto launcher = gun->Launcher();
    // Each point breaks a single rule: 31 m is too far though dead ahead, and 36 degrees is too
    // wide though only 20 m away. They come before the hit, because a shot would leave the
    // launcher recharging and spoil their check.
    for (const Vec3& miss : {Off(31, 0), Off(20, 36), Off(20, -36)}) {
        gun->Shooting(miss);
        EXPECT_FALSE(launcher->IsRecharging);
    }
    // Inside both limits at once, with 29 m of 30 and 30 degrees of 35.
    gun->Shooting(Off(29, 30));
    EXPECT_TRUE(launcher->IsRecharging);
}

// A gunner that the autopilot brought mans the turret only while no player drives the tank.
TEST_F(PoliceTankTest, APoliceGunnerLetsGoOfTheTurretOnceThePlayerDrivesTheTank) {
    ASSERT_TRUE(gun->Launcher());
    RunSeconds(1);
    // Kept in a variable because the gunner's own reference is empty after the handover, and the
    // launcher object still has to be checked.
    const auto launcher = gun->Launcher();
    Riding().InstantEnterVehicle(tank, false);
    RunFrames(3);
    EXPECT_FALSE(gun->Launcher());
    EXPECT_FALSE(launcher->Host().ActiveInScene());
    EXPECT_TRUE(tank->GunControll());
}

// The crew is pooled as one: the gunner of a crew that is put away leaves the turret, and mans the next tank's.
TEST_F(PoliceTankTest, AGunnerWhoseCrewIsPutAwayLeavesTheTurretAndMansTheNextTank) {
    const auto pilot = gun->Find<Autopilot>();
    const auto launcher = gun->Launcher();
    ASSERT_TRUE(launcher);
    pilot->DeInit();
    // No frame runs in between, so DeInit itself has to release the turret.
    EXPECT_FALSE(gun->Launcher());
    EXPECT_FALSE(launcher->Host().ActiveInScene());

    const auto next = Take<DrivableTank>("vehicles/tanks/police_tank", {40, 0, 20});
    const auto driver = Pools().GetFromPool<DummyDriver>(Assets::Template("vehicles/drivers/police_officer_driver"),
                                                         next->Host().Position());
    driver->Host().SetParent(next->Host());
    driver->InitDriver(next);
    // The same autopilot object moves to the new tank, and the chase starts only after the driver
    // is in place, as in the fixture.
    pilot->Host().SetParent(next->Host());
    pilot->InitChase(next->MainRigidbody());
    ASSERT_TRUE(gun->Launcher());
    // The gunner must hold the new tank's tower, not a reference left from the first one.
    EXPECT_EQ(gun->Tower, next->Tower);
}

}  // namespace
