/*
 * Runs the city's traffic on a prepared street and checks who is placed, where, and when they go
 * back to their pools: civilian cars, pedestrians, police cars, the helicopter and wild
 * transformers. The traffic starts only after about ten seconds, so most tests let that time pass
 * with both caps at zero and then raise them to let a chosen kind in. Police tests hold the police
 * value steady with RunWanted, while driving and walking tests place a single taxi or clerk by
 * hand. Counts of components in the scene stand for what has been placed, and CalmDownCops or a
 * return to the pool clears the scene between rounds.
 */
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/npcs/quiet_controllers.hpp"
#include "game/city/police/helicopter_police.hpp"
#include "game/city/traffic/traffic_driver.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/sectors/sector_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::Traffic;
using Game::Character::PlayerInfoManager;
using Game::Enemy::BaseNPC;
using Game::Vehicle::Autopilot;
using Game::Vehicle::DrivableVehicle;

namespace {

class TrafficTest : public PeopleTest {
protected:
    // No traffic comes unless a test asks for it, so cars and people placed by hand have the
    // street to themselves.
    TrafficTest() { SetCaps(0, 0); }

    void SetCaps(int vehicles, int pedestrians) {
        traffic->MaxCountVehicles = vehicles;
        traffic->MaxCountPedestrians = pedestrians;
    }

    /// Runs while the police value stays as given.
    void RunWanted(float value, float seconds) {
        const auto factions = FactionsManager::Instance();
        RunUntil(
            [&] {
                // The call takes a change and not a value, so the difference is worked out afresh
                // at every step: from -1.9 to a wanted -3.9 it adds -2. This also undoes whatever
                // the game itself does to the value meanwhile.
                factions->ChangePlayerRelations(Faction::Police,
                                                value - factions->GetPlayerRelationsValue(Faction::Police));
                // Never satisfied, so that the full time runs.
                return false;
            },
            seconds);
    }

    /// A taxi that sets out northwards from a point of the road, 15 metres south of the hero unless told otherwise.
    Ref<Body> Taxi(int from = 6) {
        // Car and pilot are separate pool items: the pilot becomes a child of the car and is then
        // given the leg from this point to the next in lane 1. The map must therefore have a point
        // after `from`. No traffic manager counts this car, so the caps do not apply to it.
        RoadMap& map = *traffic->m_RoadMapCars;
        const Vec3 start{21.5f, 0.2f, map.Item(from).Point.z};
        const auto car = Pools().GetFromPool<DrivableVehicle>(Assets::Template("vehicles/cars/taxi"), start);
        const auto pilot = Pools().GetFromPool<TrafficDriver>(traffic->TrafficDriverPrefab);
        pilot->Host().SetParent(car->Host());
        pilot->Init(map, car->MainRigidbody(), car->VehiclePoints.TrafficDriverPosition, map.Item(from),
                    map.Item(from + 1), 1);
        return car->MainRigidbody();
    }

    // Must be an initializer, since the constructor's body already sets the caps on it.
    Ref<TrafficManager> traffic = Build(R"({"extends": "people/street"})")->FindInChildren<TrafficManager>();
};

TEST_F(TrafficTest, FillsItsCapsOutOfSightAfterTenSecondsAndReplacesThoseWhoLeave) {
    SetCaps(3, 2);
    RunSeconds(9.9f);
    EXPECT_EQ(CountOf<TrafficDriver>() + CountOf<BaseNPC>(), 0);
    RunSeconds(0.3f);
    // Looks at a car that has only just been placed, before it can drive any nearer.
    EXPECT_GT(Length(Scenes::Find<TrafficDriver>()->Host().Position()), 90);
    RunSeconds(2);
    EXPECT_EQ(CountOf<TrafficDriver>(), 3);
    EXPECT_EQ(CountOf<BaseNPC>(), 2);

    // Taken with the caps full. Once the replacements are in, the same number must be in use;
    // anything left out of the pool by those who went would raise it.
    const int inUse = Pools().ItemInUseCount;
    Pools().ReturnToPool(Scenes::Find<DrivableVehicle>());
    Pools().ReturnToPool(Scenes::Find<BaseNPC>());
    RunSeconds(0.6f);
    EXPECT_EQ(CountOf<TrafficDriver>(), 3);
    EXPECT_EQ(Pools().ItemInUseCount, inUse) << "pilots, drivers and minds go back with their owners";
}

// Each new car and person comes into a sector round the hero, however far he has gone from where the traffic began.
TEST_F(TrafficTest, NewTrafficComesOnlyIntoTheSectorsRoundTheHeroWhereverHeHasGone) {
    using Game::GlobalComponent::SectorManager;
    RunSeconds(10);
    SetCaps(10, 10);
    RunSeconds(5);
    // The hero still stands in the north here; clearing its traffic makes room for arrivals once
    // he has moved.
    for (const auto& car : Scenes::FindAll<DrivableVehicle>()) Pools().ReturnToPool(car);
    for (const auto& npc : Scenes::FindAll<BaseNPC>()) Pools().ReturnToPool(npc);
    Hero().Host().SetPosition({0, 0, -280});
    RunSeconds(3);
    const auto sectors = SectorManager::Instance();
    ASSERT_FALSE(sectors->IsInActiveSector({20, 0, 105})) << "the hero has left the north behind";

    // Identifies cars and people by their objects. One that was returned and taken out again
    // counts as new if a step passed without it.
    const auto present = [] {
        std::set<Object*> objects;
        for (const auto& car : Scenes::FindAll<DrivableVehicle>()) objects.insert(&car->Host());
        for (const auto& npc : Scenes::FindAll<BaseNPC>()) objects.insert(&npc->Host());
        return objects;
    };
    std::set<Object*> before = present();
    int arrivals = 0;
    int strays = 0;
    RunUntil(
        [&] {
            std::set<Object*> now = present();
            for (Object* object : now) {
                if (before.contains(object)) continue;
                ++arrivals;
                // Judged in the same step in which the object first shows up, before it can move
                // into another sector.
                if (!sectors->IsInActiveSector(object->Position())) ++strays;
            }
            before = std::move(now);
            return false;
        },
        6);
    EXPECT_EQ(strays, 0) << "of " << arrivals << " arrivals";
    // Without enough arrivals, having no strays would prove nothing.
    EXPECT_GE(arrivals, 4);
}

TEST_F(TrafficTest, AManagerWithoutItsMapsSaysSoFindsNoPointAndPlacesNobody) {
    // A second manager beside the street's own, whose caps are zero, so anybody who appeared would
    // be the bare one's doing.
    const auto bare = Build(R"({"TrafficManager": {}})")->Find<TrafficManager>();
    RunSeconds(11);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Missing SerializedMapForVehicle", "Missing SerializedMapForPedestrian"));
    EXPECT_TRUE(bare->Awaked());
    // Its cap leaves room, so it is the missing maps that keep the street empty.
    EXPECT_GT(bare->MaxCountVehicles, 0);
    EXPECT_EQ(CountOf<TrafficDriver>() + CountOf<BaseNPC>(), 0);
    EXPECT_FALSE(bare->FindClosestRoadPointFullSearch({}));
    EXPECT_FALSE(bare->FindClosestPedestrianPointFullSearch({}));
    EXPECT_FALSE(bare->FindClosestPedestrianPoint({}));
    EXPECT_TRUE(traffic->FindClosestRoadPointFullSearch({}));
}

// The pavement runs along x = 40 with a point every 30 m from z = -195; sectors are 100 m squares from the origin.
TEST_F(TrafficTest, APersonOnFootSetsOutFromTheNearestPointOfTheSectorBeforeAndAfterTheTrafficBegins) {
    RoadMap& map = *traffic->m_RoadMapPedestrian;
    const struct {
        Vec3 position;
        // Left empty where no point may be found, which stands for a null result.
        std::optional<int> point;
    } cases[] = {
        {{40, 0, -97}, 4},    // z -75, not the nearer -105 of the next sector
        {{41, 0, 120}, 10},   // z 105 and 135 are as near: the first of the map
        {{40, 0, 199}, 13},   // the end of the pavement
        {{300, 0, 160}, {}},  // a sector without pavement
    };
    // The search has to work both before the manager has awoken and afterwards, so the earlier
    // state comes first.
    for (const bool begun : {false, true}) {
        if (begun) RunSeconds(11);
        ASSERT_EQ(traffic->Awaked(), begun);
        for (const auto& [position, point] : cases) {
            const auto found = traffic->FindClosestPedestrianPoint(position);
            EXPECT_EQ(found, point ? Ref<RoadMapPoint>(map.Item(*point)) : nullptr)
                << "from " << position.z << (begun ? " once the traffic has begun" : " before");
        }
    }
}

TEST_F(TrafficTest, SendsOnePoliceCarForEachStarAndReplacesThoseThatAreLost) {
    RunSeconds(10);
    SetCaps(10, 0);
    // At -1.9 the player does not yet count as wanted enough for a car; at -3.9 he is worth
    // exactly one.
    RunWanted(-1.9f, 1);
    EXPECT_EQ(CountOf<Autopilot>(), 0);
    for (int lost = 0; lost < 3; ++lost) {
        RunWanted(-3.9f, 1.6f);
        ASSERT_EQ(CountOf<Autopilot>(), 1);
        Scenes::Find<Autopilot>()->DriverExit = true;
        // The middle round loses its driver to a killing and the others to a mere exit. Each way
        // must free the slot once: if it stayed taken no car would come in the next round, and if
        // it were freed twice there might be two.
        Scenes::Find<Autopilot>()->DriverWasKilled = lost == 1;
        traffic->CalmDownCops();
        EXPECT_EQ(CountOf<Autopilot>(), 0);
    }
}

// A car left standing holds its place in the chase only while its officer fights; then the next one comes.
TEST_F(TrafficTest, APoliceCarWhoseOfficerIsDeadGoneOrCalmIsOutOfTheChase) {
    using Game::Vehicle::DummyDriver;
    using Officer = Ref<Game::Enemy::HumanoidStatusNPC>;
    // A fate for the officer, and whether his car then gives up its place in the chase.
    struct Case {
        const char* what;
        std::function<void(Officer)> befall;
        bool replaced;
    };
    const Case cases[] = {
        {"he fights on", [](Officer) {}, false},
        {"he is killed", [](Officer officer) { officer->Die(); }, true},
        {"he calms down", [](Officer officer) { officer->BaseNPC->ChangeController(Mind::Pedestrian); }, true},
        {"he is gone", [](Officer officer) { Pools().ReturnToPool(officer->BaseNPC); }, true},
    };
    RunSeconds(10);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        SetCaps(1, 0);
        RunWanted(-3.9f, 1.6f);
        ASSERT_EQ(CountOf<Autopilot>(), 1);
        const auto pilot = Scenes::Find<Autopilot>();
        // Makes the officer get out, so that the car is left standing and he goes on by himself.
        pilot->DropPassangers();
        // The seated driver in the car still knows the person who got out of it, which is how the
        // officer is found.
        const Officer officer = pilot->Root()->Host().FindInChildren<DummyDriver>()->InitedStatusNPC();
        ASSERT_TRUE(officer);
        // Lets him get out and take up the fight before his fate befalls him.
        RunWanted(-3.9f, 4);
        each.befall(officer);
        // Room for one more car: a police car if this one is out of the chase, a civilian if not.
        SetCaps(2, 0);
        RunWanted(-3.9f, 2);
        // The free place is filled in every case; only the kind of the second car tells the cases
        // apart.
        EXPECT_EQ(CountOf<DrivableVehicle>(), 2);
        EXPECT_EQ(CountOf<Autopilot>(), each.replaced ? 2 : 1);
        // The caps go down first, or new cars would fill the places while the street is being
        // cleared.
        SetCaps(0, 0);
        traffic->CalmDownCops();
        for (const auto& driver : Scenes::FindAll<TrafficDriver>()) Pools().ReturnToPool(driver->RootBody->Host());
        // In two of the cases he is still about on foot, and calming the police does not account
        // for him here.
        if (officer->Host().ActiveInScene()) Pools().ReturnToPool(officer->BaseNPC);
        RunFrames(2);
    }
}

// The stars go by the size of the police value, but only a wanted player draws police cars. The wild transformer goes
// by the stars of the attempt before, so the helicopter comes first after a rise; when both are wanted, it wins.
TEST_F(TrafficTest, FiveStarsOfFriendshipBringTheHelicopterAndATransformerButNoPoliceCar) {
    using Game::Vehicle::TransformerAutopilot;
    const auto spawned = [] { return std::pair{CountOf<HelicopterPolice>(), CountOf<TransformerAutopilot>()}; };
    // Waits for the first step in which either has come and compares the pair at that very step,
    // so the order of arrival is tested as well as the number.
    const auto comes = [&](std::pair<int, int> expected) {
        return RunUntil([&] { return spawned() != std::pair{0, 0}; }, 1) && spawned() == expected;
    };
    RunSeconds(10);
    SetCaps(10, 0);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, Relations::Friendly);
    EXPECT_TRUE(comes({1, 0}));
    EXPECT_TRUE(RunUntil([&] { return spawned() == std::pair{1, 1}; }, 1));

    // The component sits on a child, so its parent is returned to take the whole machine away.
    Pools().ReturnToPool(Scenes::Find<HelicopterPolice>()->Host().Parent());
    Pools().ReturnToPool(Scenes::Find<TransformerAutopilot>()->Host().Parent());
    // The stars were already five at the last attempt, so now the transformer goes before the
    // helicopter.
    EXPECT_TRUE(comes({0, 1}));
    RunSeconds(3);
    EXPECT_EQ(FactionsManager::Instance()->CurrentStarsCount(), 5);
    EXPECT_EQ(spawned(), std::pair(1, 1));
    EXPECT_EQ(CountOf<Autopilot>(), 1) << "the transformer's alone";
}

// A wild transformer car holds its slot until it goes, however it goes: back to its pool whole (as when it is left
// behind outside the active sectors), as a wreck, or as a robot who holds the slot in his turn; each frees it once.
TEST_F(TrafficTest, AWildTransformerHoldsItsSlotUntilItGoesHoweverItGoes) {
    using Game::Character::Transformer;
    using Game::Vehicle::TransformerAutopilot;
    // Reads the manager's own counter by reflection. As a reference it follows later changes, so
    // each check below sees the current number.
    const int& count =
        *static_cast<int*>(TypeOf<TrafficManager>().FindField("currentTransformersCount")->In(traffic.Get()));
    const auto cars = [] { return CountOf<TransformerAutopilot>(); };
    const auto car = [] { return Scenes::Find<TransformerAutopilot>()->Vehicle(); };
    traffic->SetTransformersMaxCount(6);
    // The number passed in is not the number of cars: 6 makes room for 2, and the steps below
    // count on that.
    ASSERT_EQ(traffic->TransformersMaxCount(), 2);
    RunSeconds(10);
    SetCaps(10, 0);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, Relations::Friendly);
    ASSERT_TRUE(RunUntil([&] { return cars() == 2; }, 3));
    EXPECT_EQ(count, 2);

    Pools().ReturnToPool(car());
    // The slot must be free as soon as the car is back in its pool, without a frame in between.
    EXPECT_EQ(count, 1) << "left behind";
    ASSERT_TRUE(RunUntil([&] { return cars() == 2; }, 2));

    car()->GetVehicleStatus()->Die();
    EXPECT_EQ(cars(), 1);
    EXPECT_EQ(count, 1) << "wrecked";
    ASSERT_TRUE(RunUntil([&] { return cars() == 2; }, 2));

    // The car turns into a robot: it no longer counts as a car, yet no new one may come in these 3
    // seconds.
    Scenes::Find<TransformerAutopilot>()->DropPassangers();
    RunSeconds(3);
    EXPECT_EQ(cars(), 1);
    EXPECT_EQ(count, 2) << "the robot holds the car's slot";
    // He may lie knocked down, and so be out of the scene, while he lives.
    const auto robots = Scenes::FindAll<Transformer>(Inactive::Include);
    // Among all transformers, looks for one that is not the player's and that came out of a pool;
    // that leaves the robot.
    const auto robot = std::ranges::find_if(
        robots, [](const auto& transformer) { return !transformer->isPlayer && Pools().PrefabOf(transformer); });
    ASSERT_NE(robot, robots.end());
    Pools().ReturnToPool((*robot)->Host());
    EXPECT_EQ(count, 1) << "the robot gone";
}

TEST_F(TrafficTest, ASlotThatIsFreedAfterAResetMakesNoExtraRoom) {
    RunSeconds(10);
    SetCaps(10, 0);
    RunWanted(-2, 0.6f);
    // Forgets the slot while its car is still about, so the car's own release comes after the
    // reset. A counter that went to -1 then would leave room for two cars.
    traffic->ResetCopsVehicleSlot();
    traffic->CalmDownCops();
    RunWanted(-2, 3);
    EXPECT_EQ(CountOf<Autopilot>(), 1);
}

TEST_F(TrafficTest, MoreTransformersMayComeAsThePlayerRises) {
    // The levels lie on both sides of each step: 10 and 11 for the second transformer, 16 and 17
    // for the third.
    for (const auto& [level, count] : {std::pair{10, 1}, {11, 2}, {16, 2}, {17, 3}}) {
        PlayerInfoManager::SetLevel(level);
        EXPECT_EQ(traffic->TransformersMaxCount(), count) << level;
    }
}

TEST_F(TrafficTest, HostilePedestriansComeForThePlayerAndAMixWithoutPeoplePlacesNobody) {
    // Half of every mix is a pickup, which is no person; it has to be reported and passed over
    // without costing a pedestrian his place.
    for (const auto& weight : Scenes::FindAll<CivilianWeightObject>())
        weight->Distribution.Chances = {{Assets::Template("people/gangster"), 1},
                                        {Assets::Template("pickups/money"), 1}};
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Gang, Relations::Hostile);
    SetCaps(0, 2);
    RunSeconds(12);
    EXPECT_EQ(TakeErrors().at(0), "Weight object 'Seafront' contains not suitable prefab = MoneyPickup");
    EXPECT_EQ(CountOf<Game::GlobalComponent::PickUp>(), 0);
    // Both have the fighting mind from the start because their faction is hostile to the player.
    EXPECT_EQ(CountOf<Game::Enemy::SmartHumanoidController>(), 2);
}

TEST_F(TrafficTest, AHostileWhoseFightingMindCannotTakeTargetsIsPlacedAllTheSame) {
    // A gangster whose Smart entry leads to a walker's controller: he is asked to fight but gets a
    // mind that has no use for a target.
    Pack::Provide("test/calm_gangster.json", R"({"extends": "people/gangster", "HumanoidNPC": {"Controllers": [
        {"ControllerType": "Simple", "Controller": "@people/minds/bystander"},
        {"ControllerType": "Pedestrian", "Controller": "@people/minds/walker"},
        {"ControllerType": "Smart", "Controller": "@people/minds/walker"}]}})");
    for (const auto& weight : Scenes::FindAll<CivilianWeightObject>())
        weight->Distribution.Chances = {{Assets::Template("test/calm_gangster"), 1}};
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Gang, Relations::Hostile);
    SetCaps(0, 2);
    RunSeconds(12);
    EXPECT_EQ(CountOf<BaseNPC>(), 2);
    // Both were placed, and neither of them with a fighting controller.
    EXPECT_EQ(CountOf<Game::Enemy::SmartHumanoidController>(), 0);
}

TEST_F(TrafficTest, ACarCruisesWaitsForSomeoneInItsWayAndHeedsASpeedLimit) {
    const Person clerk = Place("clerk", {22.5f, 0, 30});
    // Changes his walking mind for the simple one, so that he stays in the car's lane.
    clerk->BaseNPC->ChangeController(Mind::Simple);
    const auto wall =
        Build(R"({"layer": "TrafficPseudoObstacles", "position": [23, 1, 30], "BoxCollider": {"Size": [8, 2, 0.5]}})");
    const auto car = Taxi();
    RunSeconds(2);
    // Speed is in metres per second and MaxSpeed in kilometres per hour, hence the 3.6. Cruising
    // lies between about a fifth and two fifths of the maximum.
    EXPECT_GT(car->Speed() * 3.6f, 0.19f * car->Find<DrivableVehicle>()->MaxSpeed);
    EXPECT_LT(car->Speed() * 3.6f, 0.4f * car->Find<DrivableVehicle>()->MaxSpeed);
    RunSeconds(12);
    EXPECT_LT(car->Speed(), 0.2f);
    // It stops about 5 m before the clerk at z = 30, and he is not even grazed.
    EXPECT_NEAR(car->Host().Position().z, 25, 2.5f);
    EXPECT_EQ(clerk->Health->Current, clerk->Health->Max);

    // Both have to go, as each of them alone would keep the car waiting.
    wall->Destroy();
    Pools().ReturnToPool(clerk);
    ASSERT_TRUE(RunUntil([&] { return car->Host().Position().z > 65; }, 20));
    // Beyond z = 65 the car is under the limit, and is held to 10 km/h.
    EXPECT_NEAR(car->Speed() * 3.6f, 10, 1);
}

TEST_F(TrafficTest, OfTwoCarsThatWaitForEachOtherOneDrivesOn) {
    const auto older = Taxi();
    // Both taxis start from the same spot, so the first needs time to clear it.
    RunSeconds(3);
    const auto younger = Taxi();
    RunSeconds(1.5f);
    // Side by side with their noses turned towards each other, 15 degrees to the right and 20 to
    // the left, each stands in the other's way.
    older->Host().SetPose({20.5f, 0, 0}, FromEuler(0, 15, 0));
    younger->Host().SetPose({23.4f, 0, 0}, FromEuler(0, -20, 0));
    for (const auto& car : {older, younger}) car->SetVelocity(kZero);
    // The smaller z has to pass 15, so it is not enough for one car to leave the other stuck.
    EXPECT_TRUE(RunUntil([&] { return std::min(older->Host().Position().z, younger->Host().Position().z) > 15; }, 25));
}

TEST_F(TrafficTest, AWalkerFollowsThePavementAndTurnsBackWhenBlocked) {
    const Person clerk = Place("clerk", {40, 0, 15});
    RoadMap& map = *traffic->m_RoadMapPedestrian;
    // Puts him on the leg from z = 15 to z = 45 in lane 1, so that he walks north towards the
    // obstacle.
    clerk->BaseNPC->CurrentController().As<Game::Enemy::PedestrianHumanoidController>()->InitPedestrianPath(
        map, map.Item(7), map.Item(8), 1);
    // Its near face is at z = 51, beyond the point at 45, so he meets it on the leg that he chose
    // himself.
    Build(R"({"layer": "BigDynamic", "position": [40, 1, 52], "BoxCollider": {"Size": [4, 2, 2]}})");
    ASSERT_TRUE(RunUntil([&] { return clerk->Host().Position().z > 49.8f; }, 30)) << "past the next point";
    RunSeconds(3.5f);
    // He keeps trying for a few seconds before he turns; only the 6 seconds after that bring him
    // back.
    EXPECT_GT(clerk->Host().Forward().z, 0.9f);
    RunSeconds(6);
    EXPECT_LT(clerk->Host().Position().z, 48);
}

TEST_F(TrafficTest, AWalkerWhoSetsOutFromTheRoadStepsStraightOnToThePavementAndThenFollowsIt) {
    // As one who wakes in the road after a fight takes up walking again: the pavement runs along x = 40.
    const Person clerk = Place("clerk", {35, 0, 28});
    ASSERT_EQ(MindOf(clerk), Mind::Pedestrian);
    const auto onPavement = [&] { return std::abs(clerk->Host().Position().x - 40) < 1; };
    ASSERT_TRUE(RunUntil(onPavement, 8)) << "back on the pavement";
    // Straight across means that z hardly changes on the way: the nearest points are at 15 and 45,
    // and heading for either of them would show here.
    EXPECT_NEAR(clerk->Host().Position().z, 28, 2.5f) << "the way across";
    // Either direction will do, so only the distance along the pavement counts.
    ASSERT_TRUE(RunUntil([&] { return std::abs(clerk->Host().Position().z - 28) > 16; }, 30)) << "on along it";
    EXPECT_TRUE(onPavement());
}

// From the corner at (40, 45) pavements run west and east along z = 45, and south along x = 40.
TEST_F(TrafficTest, AWalkerWhoSetsOutFromTheRoadCrossesToTheNearestOfThePavementsThatMeetAtHisPoint) {
    // Swapped before anybody is placed, because a walker takes his way from this map as he sets
    // out.
    traffic->m_RoadMapPedestrian = Assets::Load<RoadMap>("people/corner");
    struct Case {
        Vec3 from;
        bool alongX;  // whether the pavement he reaches runs along x
    };
    // The nearer pavement wins: from (30, 39) it is 6 m to z = 45 and 10 m to x = 40, but from
    // (34, 33) it is 12 m and 6 m. The last two cases try the same from the other side of x = 40,
    // where z = 45 runs on.
    for (const auto& [from, alongX] :
         {Case{{30, 0, 39}, true}, Case{{34, 0, 33}, false}, Case{{46, 0, 35}, false}, Case{{46, 0, 41}, true}}) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.z);
        const Person clerk = Place("clerk", from);
        ASSERT_EQ(MindOf(clerk), Mind::Pedestrian);
        // Distance from the pavement he should reach; the other lambda measures how far he has
        // slipped sideways on his way there.
        const auto across = [&] { return alongX ? clerk->Host().Position().z - 45 : clerk->Host().Position().x - 40; };
        const auto along = [&] {
            return alongX ? clerk->Host().Position().x - from.x : clerk->Host().Position().z - from.z;
        };
        EXPECT_TRUE(RunUntil([&] { return std::abs(across()) < 1; }, 8)) << "on the nearest pavement";
        EXPECT_LT(std::abs(along()), 2.5f) << "the way across";
        Pools().ReturnToPool(clerk);
    }
}

TEST_F(TrafficTest, ACarGoesBackToItsPoolOnlyOutsideTheActiveSectorsAndOutOfSightAfterItsFirstTwoSeconds) {
    const auto sectors = Game::GlobalComponent::SectorManager::Instance();
    const auto director = Game::Character::CameraManager::Instance();
    const Vec3 behind{0, 0.2f, -450}, ahead{0, 0.2f, 160}, aside{30, 0.2f, -50};
    // These make sure of the three places first: each differs from `behind` in just one respect,
    // sight or sector, so a changed street cannot blur what is being tested.
    ASSERT_FALSE(sectors->IsInActiveSector(behind) || director->IsInCameraFrustrum(behind));
    ASSERT_TRUE(!sectors->IsInActiveSector(ahead) && director->IsInCameraFrustrum(ahead));
    ASSERT_TRUE(sectors->IsInActiveSector(aside) && !director->IsInCameraFrustrum(aside));
    struct Case {
        Vec3 place;
        float afterSeconds;
        bool returned;
    };
    // Only the first case meets all three conditions; each of the others fails one of them: age,
    // sector or sight.
    for (const Case& each :
         {Case{behind, 2.5f, true}, Case{behind, 0, false}, Case{aside, 2.5f, false}, Case{ahead, 2.5f, false}}) {
        SCOPED_TRACE(testing::Message() << each.place.x << " " << each.place.z << " " << each.afterSeconds);
        const Ref<Body> car = Taxi();
        RunSeconds(each.afterSeconds);
        // The car is moved only after its waiting time, so the place counts for just the last 0.6
        // seconds. In the second case that is its whole age, well short of two seconds.
        car->Host().SetPosition(each.place);
        car->SetVelocity(kZero);
        RunSeconds(0.6f);
        EXPECT_EQ(!car->Host().ActiveInScene(), each.returned);
        // Here no traffic manager took the pilot, so none gives it back with its car.
        Pools().ReturnToPool(car->Host().FindInChildren<TrafficDriver>(Inactive::Include));
        Pools().ReturnToPool(car->Host());
        RunFrames(2);
    }
}

// Cars wedged into each other at a crossroads, or against a wall, would stand there for ever and keep the police from
// coming; a red light only holds a car for a while.
TEST_F(TrafficTest, ACarThatHasStoodForHalfAMinuteGoesBackToItsPoolWhereNewTrafficMayAppear) {
    const auto sectors = Game::GlobalComponent::SectorManager::Instance();
    const auto director = Game::Character::CameraManager::Instance();
    struct Case {
        const char* what;
        int from;
        const char* layer;
        float stopZ;
        // Where the obstacle is put; the car is expected to stand some 4 m before it.
        bool returned;
    };
    const Case cases[] = {
        {"behind, at a red light", 4, "TrafficPseudoObstacles", -50, true},
        {"behind, against a wall", 2, "ComplexStaticObject", -110, true},
        {"close by in sight, at a red light", 6, "TrafficPseudoObstacles", 30, false},
        {"far off in sight, at a red light", 10, "TrafficPseudoObstacles", 150, true},
    };
    std::vector<Ref<Body>> cars;
    for (const Case& each : cases) {
        Build(fmt::format(R"({{"layer": "{}", "position": [22, 1, {}], "BoxCollider": {{"Size": [8, 2, 0.5]}}}})",
                          each.layer, each.stopZ));
        cars.push_back(Taxi(each.from));
    }
    RunSeconds(25);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_TRUE(cars[i]->Host().ActiveInScene());
        const Vec3 stand = cars[i]->Host().Position();
        // Shows that the car really waits at its obstacle, so that standing still is what is
        // tested afterwards.
        EXPECT_NEAR(stand.z, cases[i].stopZ - 4, 2.5f);
        // Those out of sight are close enough to be kept by the old rule.
        const bool hidden = cases[i].from < 6;
        EXPECT_EQ(!director->IsInCameraFrustrum(stand), hidden);
        // Being inside the active sectors, it would not be taken for its distance; only its long
        // stand can send it back.
        if (hidden) EXPECT_TRUE(sectors->IsInActiveSector(stand));
    }
    // Makes 40 seconds in all, so that even after the drive to the obstacle the cars have stood
    // for more than thirty.
    RunSeconds(15);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(!cars[i]->Host().ActiveInScene(), cases[i].returned);
    }
}

TEST_F(TrafficTest, CalmingThePoliceSendsEveryPoliceCarHomeAndLeavesTheTrafficAlone) {
    RunSeconds(10);
    SetCaps(12, 0);
    // With the police value at 0 only civilians come, which gives the street traffic of its own.
    RunWanted(0, 4);
    const int civilians = CountOf<TrafficDriver>();
    ASSERT_GT(civilians, 0);
    RunWanted(-5.9f, 3);
    // A value of -5.9 is worth two police cars, where -3.9 brought one.
    ASSERT_EQ(CountOf<Autopilot>(), 2);
    // Counted again, as more civilians may have come while the police were on their way.
    const int drivers = CountOf<TrafficDriver>();
    traffic->CalmDownCops();
    EXPECT_EQ(CountOf<Autopilot>(), 0);
    // Compared without letting time run, so no new car can make up for one that was wrongly sent
    // home.
    EXPECT_EQ(CountOf<TrafficDriver>(), drivers);
}

}  // namespace
