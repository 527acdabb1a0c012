/*
 * Checks how the hero gets into vehicles, sits in them, leaves them and dies in them. Most tests
 * take a vehicle from the pool, seat the hero instantly and wait until leaving is possible before
 * they act. How an exit goes is then read from two signs: whether the hero still has a parent
 * object, and whether a ragdoll has taken its place. Pooled vehicles are handed out again, so
 * tests that use several in turn restore and return them.
 */
#include "engine/render/mesh_view.hpp"
#include "engine/ui/controls.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/quests/game_event_manager.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/control/vehicle_controller.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Character;
using namespace Game::Vehicle;

namespace {

class RidingTest : public HeroTest {
protected:
    // The default hero is a robot and yields no ragdoll, which the falls and deaths here depend
    // on.
    RidingTest() { SwitchToPlainHero(); }

    static PlayerInteractionsManager& Riding() { return *PlayerInteractionsManager::Instance(); }

    static Ref<DrivableVehicle> ParkCar(Vec3 position) {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            Assets::Template("vehicles/cars/pipit"), position);
    }

    // Seats the hero without the climbing animation, then waits until the settling in is over.
    // Before that an exit is not possible, so tests that leave the car need this wait.
    Ref<DrivableVehicle> SitInCar() {
        const auto car = ParkCar({3, 0, 0});
        RunFrames(2);
        Riding().InstantEnterVehicle(car, false);
        EXPECT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
        return car;
    }
};

TEST_F(RidingTest, TheLastVehicleNoFartherThanTheFirstIsOffered) {
    // The distances are 5, 3.8, 4.8 and 5.5. Each offer is measured against the first, not the
    // nearest: 3.8 replaces 5, then 4.8 replaces 3.8 because it is within 5, and 5.5 is turned
    // down.
    const std::vector cars{ParkCar({5, 0, 0}), ParkCar({-3.8f, 0, 0}), ParkCar({0, 0, 4.8f}), ParkCar({0, 0, -5.5f})};
    RunFrames(2);
    // The parked cars may have offered themselves during the two frames, so the slate is wiped to
    // make the first offer below count as the first.
    Riding().ClearNearestVehicle();
    for (const auto& car : cars) Riding().NewNearestVehicle(car);
    RunSeconds(0.2f);
    EXPECT_EQ(Riding().LastDrivableVehicle, cars[2]);
    EXPECT_TRUE(Riding().GetInVehicleButton->Host().Active());
}

TEST_F(RidingTest, TheHeroClimbsInFromTheDoorTowardsTheSeat) {
    Riding().LastDrivableVehicle = ParkCar({1.5f, 0, 0});
    RunFrames(2);
    Riding().InteractionWithVehicle();
    ASSERT_TRUE(RunUntil([] { return Riding().sitInVehicle; }, 3));
    // The hips are moved over to the driver's seat, apart from the rest of the model. The skin has
    // to stay bound to them, or the body would not follow.
    EXPECT_TRUE(Near(Hero().GetHips()->Position(), Riding().DriverHips()->Position(), 0.3f));
    EXPECT_TRUE(Contains(Hero().FindInChildren<SkinnedMeshView>()->Bones(), Hero().GetHips())) << "the skin goes along";
    EXPECT_FALSE(Riding().IsPossibleGetOut()) << "not while settling into the seat";
}

TEST_F(RidingTest, ATankThatIsRefusedLeavesTheHeroVisible) {
    Riding().LastDrivableVehicle =
        Build(R"({"extends": "vehicles/cars/pipit", "position": [4, 0, 0]})")->Add<DrivableTank>();
    // A running massacre task makes the tank refuse the hero. The refusal has to come before the
    // hero's model is hidden.
    Game::GlobalComponent::Qwest::GameEventManager::Instance()->MassacreTaskActive = true;
    Riding().GetIntoVehicle();
    EXPECT_FALSE(Riding().inVehicle);
    EXPECT_TRUE(Hero().rootModel->Active());
}

TEST_F(RidingTest, ADriverIsAimedAtInTheSeatAndIgnoresCollisions) {
    const auto car = SitInCar();
    // While the hero drives, enemies have to aim at the driver in the seat, and damage from
    // collisions is left out.
    EXPECT_EQ(Heroes().PlayerAsTarget(), Ref<HitEntity>(car->CurrentDriver));
    Hurt(50, DamageType::Collision);
    EXPECT_EQ(Hero().Health->Current, Hero().Health->Max);

    // Resetting the hero in the driver's seat also has to end the ride.
    Heroes().ResetPlayer();
    RunSeconds(1);
    EXPECT_FALSE(Riding().inVehicle || Riding().IsDrivingAVehicle());
}

// Shadow casters are gathered both under the model and under the hips, since the hips leave the
// model while seated. The set keeps a drawer found under both from being counted twice, so the
// numbers inside and outside can be compared.
TEST_F(RidingTest, TheHeroCastsNoShadowWhileShutInAClosedCabin) {
    // The bones, and what is worn on them, hang in the seat meanwhile.
    const auto casting = [] {
        std::set<MeshDrawer*> drawers;
        for (const Ref<Object>& under : {Hero().rootModel, Hero().GetHips()}) {
            for (const auto& drawer : under->FindAllInChildren<MeshDrawer>()) {
                if (drawer->CastShadows) drawers.insert(drawer.Get());
            }
        }
        return Count(drawers);
    };
    const int outside = casting();
    ASSERT_GT(outside, 0);
    const auto car = SitInCar();
    RunFrames(1);
    EXPECT_EQ(casting(), 0);

    const auto cabin = car->controller->VehicleSpecific.As<CarSpecific>();
    // The second body renderer belongs to a door. Turning it by 30 degrees opens the cabin, and
    // one frame is enough for the shadows to follow.
    const Ref<Object> door = cabin->BodyRenderers.at(1)->Host();
    door->SetLocalEuler({0, 30, 0});
    RunFrames(1);
    EXPECT_EQ(casting(), outside) << "an open door lets the sun in";
    door->SetLocalEuler(kZero);
    RunFrames(1);
    EXPECT_EQ(casting(), 0);
    cabin->ClosedCabin = false;
    RunFrames(1);
    EXPECT_EQ(casting(), outside) << "an open cabin";
    cabin->ClosedCabin = true;
    RunFrames(1);
    EXPECT_EQ(casting(), 0);

    // The shadows return as soon as the exit begins, not only when the hero stands outside.
    Riding().GetOutFromVehicle(false);
    RunFrames(1);
    EXPECT_EQ(casting(), outside) << "on the way out";
    RunSeconds(4);
    EXPECT_FALSE(Riding().inVehicle);
    EXPECT_EQ(casting(), outside);
}

TEST_F(RidingTest, LeavingACarIsCalmBelowFifteenMetresASecondAFallFromThereAndAtOnceDeepInWater) {
    struct Case {
        float speed;
        bool deepInWater, falls;
    };
    // The limit belongs to the fall: 14.9 is still calm and 15 is not. In deep water the hero is
    // let go at once even at rest, and without a ragdoll.
    for (const Case c : {Case{14.9f, false, false}, {15, false, true}, {0, true, false}}) {
        const auto car = SitInCar();
        car->MainRigidbody()->SetVelocity(kForward * c.speed);
        car->DeepInWater = c.deepInWater;
        Riding().GetOutFromVehicle(false);
        // Only a sunken car is left without its animation.
        EXPECT_EQ(!Hero().Host().Parent(), c.deepInWater) << c.speed;
        // A fall is checked after 1.2 s, while the ragdoll still lies there and the hero is not
        // live. A calm exit gets four seconds to play out.
        RunSeconds(c.falls ? 1.2f : 4);
        EXPECT_EQ(bool(Hero().CurrentRagdoll()), c.falls) << c.speed;
        EXPECT_EQ(Hero().Live(), !c.falls) << c.speed;
        EXPECT_FALSE(Hero().Host().Parent());
        // The flag is cleared before the car goes back, since the pool may hand out the same car
        // in the next row.
        car->DeepInWater = false;
        Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(car);
    }
}

TEST_F(RidingTest, AMotorbikeIsLeftCalmlyBelowSevenByAJumpFromThereAndByAFallFromTwenty) {
    struct Case {
        float speed;
        bool crash, letsGo, falls;
    };
    // The speed decides only for a willing exit: 6.9 climbs off, 7 jumps and 20 falls. In a crash
    // at 20 the hero lets go as well, but no ragdoll is left after the wait.
    for (const Case c :
         {Case{6.9f, false, false, false}, {7, false, true, false}, {20, false, true, true}, {20, true, true, false}}) {
        const auto bike = Game::GlobalComponent::PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            Assets::Template("vehicles/bikes/hornet"), {3, 0, 0});
        RunFrames(2);
        Riding().InstantEnterVehicle(bike, false);
        ASSERT_TRUE(RunUntil([] { return Riding().IsPossibleGetOut(); }, 2));
        bike->MainRigidbody()->SetVelocity(kForward * c.speed);
        Riding().GetOutFromVehicle(c.crash);
        // A jump and a crash let go of the bike at once; a calm exit climbs off with the animation.
        EXPECT_EQ(!Hero().Host().Parent(), c.letsGo) << c.speed << (c.crash ? " in a crash" : "");
        RunSeconds(4);
        EXPECT_EQ(bool(Hero().CurrentRagdoll()), c.falls) << c.speed << (c.crash ? " in a crash" : "");
        EXPECT_FALSE(Riding().inVehicle || Hero().Host().Parent());
        // A ragdoll left from one row would be counted in the next, so it is cleared before the
        // bike is returned.
        Hero().ResetRagdoll();
        Game::GlobalComponent::PoolManager::Instance()->ReturnToPool(bike);
        RunFrames(2);
    }
}

TEST_F(RidingTest, AReviveInASunkenCarBringsItToTheNearestPortForGood) {
    const auto car = SitInCar();
    SetVideos(true);
    // With health this low, being under water soon brings the offer, which pauses the game.
    Hero().Health->Current = 5;
    car->Host().SetPosition(AddSea() + kDown * 3.0f);
    ASSERT_TRUE(RunUntil(GameplayUtils::OnPause, 2));
    PopupReward::Instance()->GetReward();
    // The car has to stay at the port for a while after the reward: still in the water, it would
    // bring the offer again.
    RunSeconds(1);
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_NEAR(car->Host().Position().z, 90, 2);
}

/// With and without the fade to black. Without it the hero is back before anyone sees a corpse.
class DeathInCarTest : public RidingTest, public testing::WithParamInterface<float> {};

TEST_P(DeathInCarTest, AtSpeedEndsAsACorpseAndThenAtTheHospital) {
    PlayerDieManager::Instance()->BlackScreenLevel = GetParam();
    SitInCar()->MainRigidbody()->SetVelocity(kForward * 20.0f);
    Hurt(1000);
    // Only with the fade is there time to see the corpse. It has to lie still, so it carries no
    // component that would wake it.
    if (GetParam() > 0) {
        ASSERT_TRUE(RunUntil([] { return bool(Hero().CurrentRagdoll()); }, 1.5f));
        EXPECT_FALSE(Hero().CurrentRagdoll()->FindInChildren<Game::Enemy::RagdollWakeUper>());
    }
    RunSeconds(3);
    // Both variants must end alike: alive, standing at the hospital with the hips at their usual
    // height, and with no ragdoll left over from the car.
    EXPECT_TRUE(Hero().Live() && !Hero().Dead);
    EXPECT_TRUE(Near(Hero().GetHips()->Position(), {20, 0.95f, 0}, 0.3f));
    EXPECT_FALSE(Hero().CurrentRagdoll());
    EXPECT_TRUE(Hero().animController->AnimOnGround);
}
INSTANTIATE_TEST_SUITE_P(BlackScreens, DeathInCarTest, testing::Values(1.0f, 0.0f));

}  // namespace
