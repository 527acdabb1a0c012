/*
 * Puts drivers and autopilots into cars and checks how they get out, are thrown out or die, and
 * how a chasing car steers, frees itself and lets its officer go. Seat gives a car a driver and
 * StartChase a pilot, both taken from pools and mounted on the car before they are started. The
 * pilot is given only the body it steers, so its target follows from where the hero is. Drivers,
 * their statuses and the people they turn into are all reused, and many checks are about what one
 * use leaves for the next.
 */
#include "engine/audio/speaker.hpp"
#include "engine/navigation/navigation.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/autopilot/collision_trigger.hpp"
#include "game/vehicles/control/vehicle_specific.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/motorcycle/drivable_motorcycle.hpp"
#include "game/vehicles/parts/police_siren.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Enemy;
using namespace Game::Vehicle;

namespace {

class SeatedDriverTest : public VehicleTest {
protected:
    SeatedDriverTest() {
        // The manager is there to be asked but is not enabled, so that no traffic of its own gets
        // into the tests.
        Build(
            R"({"TrafficManager": {"enabled": false, "m_RoadMapCars": "city/grid/cars", "m_RoadMapPedestrian": "city/grid/pedestrians"}})");
        Build(R"({"extends": "scenes/game/pickups"})");
        SetVideos(true);
        Hero().Immortal = true;
    }

    // The driver must hang on the car before he is started. The person's name chooses the
    // template, "clerk" giving "vehicles/drivers/clerk_driver".
    static Ref<DummyDriver> Seat(Car car, const std::string& person = "clerk") {
        const auto driver = Take<DummyDriver>("vehicles/drivers/" + person + "_driver");
        Mount(driver->Host(), car->Host());
        driver->InitDriver(car);
        return driver;
    }

    static Ref<Autopilot> StartChase(Car car) {
        const auto pilot = Take<Autopilot>("vehicles/autopilot");
        Mount(pilot->Host(), car->VehiclePoints.TrafficDriverPosition);
        // Gets the chasing car's own body, not the target's.
        pilot->InitChase(car->MainRigidbody());
        return pilot;
    }

    // Someone still climbing out is moved by his animation and passes through things: his body is
    // kinematic and his colliders are triggers. Both have to be undone before he counts as solid.
    static bool IsSolid(const BaseNPC& npc) {
        return !npc.NPCRigidbody->Kinematic && !npc.SpecificNpcLinks->ModelColliders.front()->IsTrigger();
    }
    static float PoliceRelation() { return FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police); }
};

TEST_F(SeatedDriverTest, GetsOutWithHisWoundsAndOnlyForceIsACrime) {
    for (const bool force : {false, true}) {
        const auto car = TakeCar({force ? 30 : 20, 0, 0});
        const auto driver = Seat(car);
        // An unusual amount, so that it can be recognised on the person who gets out.
        driver->DriverStatus->Health->Current = 7;
        const float relation = PoliceRelation();
        driver->InitOutOfVehicle(force, Hero());
        const auto status = driver->InitedStatusNPC();
        // He already stands at the exit after 2.3 s but is not solid yet; this comes between then
        // and 3.2 s.
        RunSeconds(2.3f);
        EXPECT_FALSE(IsSolid(*status->BaseNPC));
        EXPECT_TRUE(Near(status->Host().Position(), car->GetExitPosition(false), 0.05f));

        RunSeconds(0.9f);
        EXPECT_TRUE(IsSolid(*status->BaseNPC));
        EXPECT_FALSE(status->Host().IsUnder(car->Host()));
        EXPECT_EQ(status->Health->Current, 7);
        // The relation has to fall when he was forced out and must not fall when he left by
        // himself.
        EXPECT_EQ(PoliceRelation() < relation, force);
        EXPECT_FALSE(car->CurrentDriver || car->DummyDriver);
        // The seated driver and his status are back in their pools, as a person of his own has
        // taken their place.
        EXPECT_EQ(InUse("clerk_driver") + InUse("driver_status"), 0);
    }
}

TEST_F(SeatedDriverTest, AnExplosionSparesWhoeverReusesADeadDriversStatus) {
    const auto car = TakeCar({30, 0, 0});
    const auto first = Seat(car)->DriverStatus;
    first->Die();
    const auto second = Seat(TakeCar({-30, 0, 0}));
    // The test rests on this: the dead driver's status now belongs to the other car's driver. If
    // the first car still held on to it, its explosion would kill him too.
    ASSERT_EQ(second->DriverStatus, first);
    // The second car is 60 m away, so that the blast itself is not what could harm its driver.
    Damage(car, 1e6f);
    EXPECT_FALSE(second->DriverDead);
}

TEST_F(SeatedDriverTest, WhoeverIsHalfWayOutOfACarThatGoesIsReusedSolid) {
    for (const bool explodes : {false, true}) {
        const auto car = TakeCar({30, 0, 0});
        const auto driver = Seat(car);
        driver->InitOutOfVehicle(false, {});
        const auto npc = driver->InitedStatusNPC()->BaseNPC;
        // Well before he turns solid, so the car goes while he still hangs on it.
        RunSeconds(1);
        // The cast makes both branches void, which the conditional operator needs here.
        explodes ? Damage(car, 1e6f) : void(Pools().ReturnToPool(car));
        EXPECT_FALSE(npc->Host().Active() || npc->Host().IsUnder(car->Host()));
        // He goes back to his pool in the middle of climbing out. Left as he was, the next person
        // made from him would fall through things.
        EXPECT_TRUE(IsSolid(*npc));
        Pools().ReturnToPool(driver);
    }
}

TEST_F(SeatedDriverTest, IsThrownOutAsARagdollUnlessImmortal) {
    for (const bool mortal : {true, false}) {
        // With this off, the driver counts as immortal and no ragdoll comes of him.
        SetVideos(mortal);
        const auto car = TakeCar({mortal ? 30 : 20, 0, 0});
        Seat(car)->DropRagdoll(Hero(), kLeft);
        EXPECT_FALSE(car->DummyDriver);
        // One in both rounds: the first makes it, and the second must add none to it.
        EXPECT_EQ(Count(Scenes::FindAll<RagdollWakeUper>()), 1);
    }
}

// A rider holds his machine upright; once he is thrown off it may fall over again.
TEST_F(SeatedDriverTest, AMotorcyclesRiderWhoIsShotIsThrownOffAndFreesItsRoll) {
    const auto bike = Take<DrivableMotorcycle>("vehicles/bikes/hornet", {30, 0, 0});
    const auto driver = Take<DummyDriver>("vehicles/drivers/clerk_driver");
    Mount(driver->Host(), bike->Host());
    driver->InitDriver(bike);
    // Locks the roll as for a ridden machine, so that there is something to be freed below.
    bike->ConstraintsSetup(true);
    const auto status = driver->DriverStatus;
    // One point of damage is enough; being hit by a bullet throws him off, not the loss of his
    // health.
    status->OnHit(DamageType::Bullet, Hero(), 1, status->Host().Position(), kForward);
    EXPECT_FALSE(bike->DummyDriver);
    EXPECT_EQ(bike->MainRigidbody()->Locks, RotationLocks{});
    EXPECT_EQ(Count(Scenes::FindAll<RagdollWakeUper>()), 1);
}

TEST_F(SeatedDriverTest, ASinkingCarLosesItsDriver) {
    const auto car = TakeCar({30, 0, 0});
    Seat(car);
    // Only 9 m wide and centred on the car, with the surface at 1, so the car's seat is flooded
    // and nothing farther off is.
    Build(
        R"({"layer": "Water", "position": [30, 1, 0], "BoxCollider": {"IsTrigger": true, "Center": [0, -2, 0], "Size": [9, 4, 9]}})");
    RunSeconds(1);
    EXPECT_FALSE(car->DummyDriver || car->CurrentDriver);
    EXPECT_EQ(car->GetVehicleStatus()->Faction, Faction::NoneFaction);
}

TEST_F(SeatedDriverTest, TheSirenRunsUntilTheOfficerIsOutEvenIfHeIsDead) {
    // The parked car has no driver and shows that a siren does not sound by itself.
    const auto parked = TakeCar({20, 0, 0}, "patrol"), car = TakeCar({30, 0, 0}, "patrol");
    const auto driver = Seat(car, "police_officer");
    const auto pilot = StartChase(car);
    const PoliceSiren& siren = *car->Find<PoliceSiren>();
    RunSeconds(0.3f);
    const bool red = siren.RedLight->Active();
    // After exactly one change the two colours must have swapped, whichever was lit first.
    RunSeconds(siren.ChangeLightTime);
    EXPECT_NE(siren.RedLight->Active(), red);
    EXPECT_EQ(siren.BlueLight->Active(), red);
    EXPECT_NE(siren.RedMark->Active(), siren.BlueMark->Active()) << "the map mark flashes too";
    EXPECT_TRUE(siren.SirenAudioSource->Playing());
    EXPECT_FALSE(parked->Find<PoliceSiren>()->SirenAudioSource->Playing());

    driver->DriverStatus->Die();
    // The pilot is told at once that the officer leaves and that he is dead, but the lights and
    // the sound go off only in the time that follows.
    EXPECT_TRUE(pilot->DriverExit && pilot->DriverWasKilled);
    RunSeconds(2);
    EXPECT_FALSE(siren.RedLight->Active() || siren.BlueLight->Active() || siren.SirenAudioSource->Playing());
    EXPECT_FALSE(siren.RedMark->Active() || siren.BlueMark->Active());
}

TEST_F(SeatedDriverTest, AWildTransformersCarCannotBeEnteredAndFreesItsSlotWhenDestroyed) {
    using Game::Traffic::TrafficManager;
    const FieldInfo& field = *TypeOf<TrafficManager>().FindField("currentTransformersCount");
    // The assignment yields the field itself, so this sets the manager's own count to 2 and keeps
    // a reference to it. Destroying one car must bring it down to 1.
    int& count = *static_cast<int*>(field.In(TrafficManager::Instance().Get())) = 2;
    const auto car = Take("vehicles/wild_car", {30, 0, 0});
    EXPECT_FALSE(car->IsAbleToEnter());
    Damage(car, 1e6f);
    EXPECT_EQ(count, 1);
}

TEST_F(SeatedDriverTest, WhereThereIsNoTrafficDriversGetOutAndTransformersComeAndGo) {
    Scenes::Find<Game::Traffic::TrafficManager>()->Host().Destroy();
    // Lets the removal take effect before anything asks for the manager.
    RunFrames(2);
    const auto driver = Seat(TakeCar({30, 0, 0}));
    driver->InitOutOfVehicle(false, {});
    const auto status = driver->InitedStatusNPC();
    RunSeconds(3.5f);
    EXPECT_FALSE(status->Host().IsUnder(driver->Host()));
    Pools().ReturnToPool(status->BaseNPC);

    // From here on nothing is compared: a transformer and his car just have to come and go without
    // a manager to report to.
    const auto robot = Take<Game::Character::Transformer>("people/wild_racer", {-30, 0, 0});
    RunFrames(2);
    Pools().ReturnToPool(robot);
    Damage(Take("vehicles/wild_car", {30, 0, 30}), 1e6f);
    RunFrames(2);
}

using AutopilotTest = SeatedDriverTest;

TEST_F(AutopilotTest, BacksAwayFromAWallThatHoldsIt) {
    const auto car = TakeCar({0, 0, -28});
    Wall({0, 1, -25}, {60, 2, 1});
    StartChase(car);
    // Starts the car from rest after the chase has begun; other tests here do the same.
    car->MainRigidbody()->SetVelocity(kZero);
    // The wall's near face is at z -25.5 and the car starts at -28, so it has to back off by at
    // least 1.5 m.
    EXPECT_TRUE(RunUntil([&] { return car->Host().Position().z < -29.5f; }, 6));
    // Reverse counts as negative speed, so this asks for a new pull forward and not for more
    // backing.
    EXPECT_TRUE(RunUntil([&] { return car->Speed() > 3; }, 2));
}

// Backing out and pulling forward both swing the nose to one side; a post there holds the car until it tries the other.
TEST_F(AutopilotTest, TurnsTheOtherWayWhenAPostAtItsSideHoldsIt) {
    const Vec3 start{-6, 0, -28};
    const auto car = TakeCar(start);
    const float halfWidth = car->VehicleSpecificPrefab->MaxWidth / 2;
    Wall({0, 1, -25}, {60, 2, 1});
    // The post is 0.4 wide and its centre 0.2 beyond the car's side, so it touches that side
    // without standing inside the car.
    Wall(start + Vec3{halfWidth + 0.2f, 1, -0.3f}, {0.4f, 2, 0.4f});
    StartChase(car);
    car->MainRigidbody()->SetVelocity(kZero);
    EXPECT_TRUE(RunUntil([&] { return Distance(car->Host().Position(), start) > 4; }, 20));
}

// A police car knocked on to its side or roof by a blast would push itself about for good and keep the next one away.
TEST_F(AutopilotTest, APoliceCarLyingOverturnedForThreeSecondsCatchesFire) {
    // The upright car is there for comparison and must not burn, however long it stands.
    for (const float roll : {0.0f, 95.0f, 180.0f}) {
        SCOPED_TRACE(roll);
        const auto car = TakeCar({0, 2, -30}, "patrol");
        car->Host().SetEuler({0, 0, roll});
        StartChase(car);
        car->MainRigidbody()->SetVelocity(kZero);
        const auto status = car->GetVehicleStatus();
        // Too short for the three seconds to have passed; the next 1.5 s take the time to 4 s.
        RunSeconds(2.5f);
        EXPECT_FALSE(status->burned);
        RunSeconds(1.5f);
        EXPECT_EQ(status->burned, roll > 0);
        Pools().ReturnToPool(car);
        RunFrames(2);
    }
}

TEST_F(AutopilotTest, LetsGoOnceThePlayerTakesTheWheel) {
    const auto car = TakeCar({0, 0, -28});
    const auto pilot = StartChase(car);
    // With no distance allowed, the pilot has a reason to give up as soon as it may.
    pilot->MaxDistanceToDrop = 0;
    SitIn(car);
    RunSeconds(2);
    EXPECT_NEAR(car->Speed(), 0, 0.5f);
    pilot->ChangeDropedCopKillEvent();
}

TEST_F(AutopilotTest, APoliceCarThatCatchesASlowTargetLetsItsDriverOutButAFastOneOrATankKeepsGoing) {
    // The driver gets out only onto ground that people can walk.
    WalkMapBaker baker;
    // A flat square of 140 m at ground level. It has to be provided under its file name before the
    // map that reads "yard" is built.
    baker.AddQuad({-70, 0, -70}, {-70, 0, 70}, {70, 0, 70}, {70, 0, -70});
    Pack::Provide("yard.walk", baker.Bake());
    Build(R"({"WalkMap": {"File": "yard"}})");
    struct Case {
        const char* vehicle;
        float targetSpeed;
        bool dropped;
    };
    for (const Case& each : {Case{"vehicles/cars/patrol", 0.5f, true}, Case{"vehicles/cars/patrol", 2, false},
                             Case{"vehicles/tanks/police_tank", 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << each.vehicle << " " << each.targetSpeed);
        const auto chased = SitIn(TakeCar({0, 0, 0}));
        const auto police = Take<DrivableVehicle>(each.vehicle, {0, 0, -14});
        // A tank is not a car and gets no seated driver; for the same reason its pilot is mounted
        // by hand, as StartChase takes only cars.
        if (police.As<DrivableCar>()) Seat(police.As<DrivableCar>());
        const auto pilot = Take<Autopilot>("vehicles/autopilot");
        Mount(pilot->Host(), police->VehiclePoints.TrafficDriverPosition);
        pilot->InitChase(police->MainRigidbody());
        police->MainRigidbody()->SetVelocity(kZero);
        bool dropped = false;
        for (float time = 0; time < 4 && !dropped; time += Time::Step()) {
            // Set anew before each step, since the car would otherwise slow down by itself and the
            // fast target become a slow one.
            chased->MainRigidbody()->SetVelocity(kRight * each.targetSpeed);
            RunFrames();
            dropped = pilot->DriverExit;
        }
        EXPECT_EQ(dropped, each.dropped);
        // The hero must be out before the chased car goes back to the pool.
        Riding().InstantExitVehicle();
        RunFrames(2);
        Pools().ReturnToPool(police);
        Pools().ReturnToPool(chased);
        RunFrames(2);
    }
}

// Caught up with the hero beside a parked truck that holds his door shut, the officer does not sit in for good: not
// when there is room to swing out, nor when the truck is so close that any turn would run the car into it.
TEST_F(AutopilotTest, APoliceCarWhoseDoorIsHeldShutShufflesOutUntilItsDriverCanGetOut) {
    WalkMapBaker baker;
    baker.AddQuad({-70, 0, -70}, {-70, 0, 70}, {70, 0, 70}, {70, 0, -70});
    Pack::Provide("yard.walk", baker.Bake());
    Build(R"({"WalkMap": {"File": "yard"}})");
    // The wider gap leaves room to swing out, the narrow one only room to roll straight.
    for (const float gap : {0.3f, 0.03f}) {
        SCOPED_TRACE(gap);
        const Vec3 start{0, 0, -12};
        const auto police = TakeCar(start, "patrol");
        const float halfWidth = police->VehicleSpecificPrefab->MaxWidth / 2;
        const Vec3 left = -police->Host().Right();
        // Half the car's width, the gap and half the truck's own metre put the truck's face
        // exactly the gap away from the car's side.
        const auto truck = Wall(start + left * (halfWidth + gap + 0.5f) + Vec3{0, 1, 0}, {1, 2, 8});
        Seat(police, "police_officer");
        const auto pilot = StartChase(police);
        police->MainRigidbody()->SetVelocity(kZero);
        EXPECT_TRUE(RunUntil([&] { return pilot->DriverExit; }, 30));
        truck->Destroy();
        Pools().ReturnToPool(police->Host());
        RunFrames(2);
    }
}

TEST_F(AutopilotTest, ItsSensorsSpanTheCarsFrontAndSidesAndReachFartherTheFasterItGoes) {
    using Sensor = CollisionTrigger::Sensor;
    const auto car = TakeCar({0, 0, -60});
    const auto pilot = StartChase(car);
    const float width = car->VehicleSpecificPrefab->MaxWidth, height = car->VehicleSpecificPrefab->MaxHeight;
    const auto box = [&](Sensor sensor) {
        // Inactive triggers are searched too, so a sensor that is switched off at the moment is
        // still found.
        for (const auto& trigger : pilot->Triggers->FindAllInChildren<CollisionTrigger>(Inactive::Include)) {
            if (trigger->SensorType == sensor) return trigger->Find<BoxCollider>();
        }
        return Ref<BoxCollider>();
    };
    const float blockingWidth = box(Sensor::LeftBlocking)->Size().x;
    struct Case {
        Sensor sensor;
        float x;
        float width;
        float expander;
        float shift;
    };
    // The front box takes the middle half of the width and the side boxes a quarter each. For a
    // car 2 m wide they span -0.5 to 0.5 and from there to 1 on each side, without gap or overlap.
    // The blocking boxes lie just outside the car.
    const std::vector<Case> cases{{Sensor::Front, 0, width / 2, 2, 0},
                                  {Sensor::Right, 0.375f * width, width / 4, 1, 0},
                                  {Sensor::Left, -0.375f * width, width / 4, 1, 0},
                                  {Sensor::RightBlocking, (width + blockingWidth) / 2, blockingWidth, 1, 3},
                                  {Sensor::LeftBlocking, -(width + blockingWidth) / 2, blockingWidth, 1, 3}};
    // Held at 20 m a second, the boxes grow by 0.6 of that for each unit of their expander.
    for (float time = 0; time < 1.2f; time += Time::Step()) {
        // Held against the pilot, who would brake or speed up and so change the boxes' length.
        car->MainRigidbody()->SetVelocity(car->Host().Forward() * 20.0f);
        RunFrames();
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.sensor));
        const Ref<BoxCollider> sensor = box(each.sensor);
        // 0.6 of 20 is 12, so the front box is 24 long, the side boxes 12 and the blocking ones 12
        // + 3 = 15.
        const float length = 12 * each.expander + each.shift;
        EXPECT_NEAR(sensor->Host().LocalPosition().x, each.x, 0.01f);
        EXPECT_NEAR(sensor->Host().LocalPosition().y, height / 2, 0.01f);
        EXPECT_TRUE(Near(sensor->Size(), {each.width, height, length}, 0.3f));
        // A centre at half the length means that the box grows forwards only and still begins at
        // the car.
        EXPECT_NEAR(sensor->Center().z, length / 2, 0.15f);
    }
    pilot->ChangeDropedCopKillEvent();
}

TEST_F(AutopilotTest, ACarFacingAwayFromItsTargetTurnsOnFullLockAtATenthOfItsCruise) {
    // Within 30 m it heads straight for the target; beyond 20 m it has not caught it.
    const auto car = Take("vehicles/cars/meridian", {0, 0, 26});
    const auto pilot = StartChase(car);
    car->MainRigidbody()->SetVelocity(kZero);
    const Vec3 heading = car->Host().Forward();
    float fastest = 0;
    for (float time = 0; time < 1.5f; time += Time::Step()) {
        RunFrames();
        // Counts reverse as well, so the car may not gain its turn by rushing backwards.
        fastest = std::max(fastest, std::abs(car->Speed()));
    }
    // A tenth of the top speed and 3 to spare: 13 for a car that reaches 100.
    EXPECT_LT(fastest, car->MaxSpeed * 0.1f + 3);
    EXPECT_GT(Angle(heading, car->Host().Forward()), 15);
    pilot->ChangeDropedCopKillEvent();
}

}  // namespace
