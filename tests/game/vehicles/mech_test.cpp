/*
 * Boards walking mechs and checks their movement, their guns and the limit on firing directions.
 * Board takes a mech, seats the hero and waits until he could get out again, after which Hold and
 * the Run calls drive it. The walking test runs once for each mech name in the suite's parameters,
 * while the gun tests share the fixture but pick their mech themselves.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/physics/body.hpp"
#include "game/vehicles/mech/drivable_mech.hpp"
#include "game/vehicles/mech/mech_animation_controller.hpp"
#include "game/vehicles/mech/mech_controller.hpp"
#include "game/vehicles/mech/mech_gun_controller.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Mech;

namespace {

class MechTest : public VehicleTest, public ::testing::WithParamInterface<const char*> {
protected:
    static void Hold(std::initializer_list<const char*> held) {
        // Mouse2 is not among these keys, so a test that uses it has to press and release it
        // directly.
        for (const std::string key : {"W", "A", "S", "D", "Z", "X", "Mouse1"}) InputFeed::Key(key, Contains(held, key));
    }

    Ref<DrivableMech> Board(const std::string& name) {
        const auto mech = Take<DrivableMech>("vehicles/mechs/" + name, {10, 0, 0}, 40);
        RunFrames(2);
        Riding().InstantEnterVehicle(mech, false);
        EXPECT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 3));
        return mech;
    }
};

// Entering stands it up facing the world's forward axis; its clips then walk and turn it.
TEST_P(MechTest, StandsUpWalksTurnsAndSitsDown) {
    const auto mech = Board(GetParam());
    EXPECT_LT(std::abs(AngleDifference(0, mech->Host().Euler().y)), 1);
    RunSeconds(1);
    const Vec3 start = mech->Host().Position();
    Hold({"W"});
    RunSeconds(5);
    // Progress is measured along z alone, which works because the mech was just shown to face that
    // axis. It has to average more than 2.4 m/s.
    EXPECT_GT(mech->Host().Position().z - start.z, 12);
    EXPECT_GT(mech->Host().Up().y, 0.95f);

    const float yaw = mech->Host().Euler().y;
    Hold({"D"});
    RunSeconds(2);
    // The signed difference copes with the wrap at 360: from 350 to 40 counts as 50.
    EXPECT_GT(AngleDifference(yaw, mech->Host().Euler().y), 45);
    Hold({});
    Riding().GetOutFromVehicle(false);
    RunSeconds(3.5f);
    // The animator goes off only after the exit, so the wait leaves time for sitting down.
    EXPECT_FALSE(mech->AnimationController->Find<Animator>()->Enabled());
}

// Each value is appended to the mech asset folder by Board, so it has to be the name of an asset
// there.
INSTANTIATE_TEST_SUITE_P(Mechs, MechTest, ::testing::Values("marauder", "stomper", "crawler"));

using MechGunTest = MechTest;

// These tests have no parameter, so calling GetParam in them would fail.
TEST_F(MechGunTest, BothGunsFireAndATurnButtonTurnsOnceForAPress) {
    const auto mech = Board("stomper");
    RunSeconds(1);
    const auto gun = mech->GunController();
    ASSERT_TRUE(gun);
    // The search by base type also finds the rocket launcher, so the three weapons are not all
    // lasers. The loop below skips the launcher by its derived type and expects the others to have
    // spent ammunition.
    const auto lasers = mech->FindAllInChildren<Game::Weapons::RangedWeapon>();
    ASSERT_EQ(lasers.size(), 3);
    Hold({"Mouse1"});
    RunSeconds(0.5f);
    for (const auto& weapon : lasers) {
        if (!weapon.As<Game::Weapons::RangeWeaponProjectile>())
            EXPECT_LT(weapon->AmmoInCartridgeCount(), weapon->AmmoCartridgeCapacity);
    }
    const auto launcher = mech->FindInChildren<Game::Weapons::RangeWeaponProjectile>();
    // A launch shows as one more pooled projectile in use, so the count is taken before the button
    // goes down.
    const int rockets = InUse(launcher->Projectile->Name());
    InputFeed::Key("Mouse2", true);
    EXPECT_TRUE(RunUntil([&] { return InUse(launcher->Projectile->Name()) > rockets; }, 2));
    InputFeed::Key("Mouse2", false);

    const float yaw = mech->Host().Euler().y;
    Hold({"X"});
    RunSeconds(3);
    // X stays down for the whole 3 s, yet the turn ends near 90 degrees. A turn that repeated
    // while held would go past the tolerance of 8.
    EXPECT_NEAR(AngleDifference(yaw, mech->Host().Euler().y), 90, 8);
    Hold({});
}

// The machine's front is its root's back. Only the side angle counts, up to the limit on either side.
TEST_F(MechGunTest, LimitedLasersFireOnlyWithinTheAngleOfTheFront) {
    const auto mech = Board("stomper");
    const auto gun = mech->GunController();
    ASSERT_TRUE(gun);
    const Vec3 front = -mech->Host().Forward();
    const auto turned = [&](float yaw, float pitch = 0) { return FromEuler(pitch, yaw, 0) * front; };
    EXPECT_TRUE(gun->DirectionPermittedForShooting(turned(180))) << "any way while unlimited";
    gun->LimitedShotDirections = true;
    // The limit lies between 24 degrees, which is allowed, and 30, which is not, on both sides
    // alike. The row with pitch -40 passes because height does not count.
    const struct {
        float yaw, pitch;
        bool permitted;
    } cases[] = {{0, 0, true},    {20, 0, true},  {-20, 0, true}, {24, 0, true},  {30, 0, false},
                 {-30, 0, false}, {0, -40, true}, {90, 0, false}, {180, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(gun->DirectionPermittedForShooting(turned(c.yaw, c.pitch)), c.permitted)
            << "yaw " << c.yaw << ", pitch " << c.pitch;
}

}  // namespace
