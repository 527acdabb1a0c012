/*
 * Plays out fights between pooled people, the hero and vehicles, and checks how fighters choose
 * targets, keep their distance, use their weapons and give up. People are placed and then provoked
 * by a shot, an alarm or a personal target, after which the scene runs for some seconds. The
 * results are read from distances to the hero, from who last hit whom, and from the state of the
 * animator. Controllers and weapons come from pools, so several tests check that nothing of a
 * former owner reaches the next one.
 */
#include "engine/animation/animator.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/combat/smart_humanoid_animation_controller.hpp"
#include "game/city/combat/smart_humanoid_weapon_controller.hpp"
#include "game/city/combat/state_assistants.hpp"
#include "game/city/combat/weapon_for_smart_humanoid_npc.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::Enemy;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponArchetype;

namespace {

class NpcCombatTest : public PeopleTest {
protected:
    // Health this large lets the hero outlast the longest fight, so a test cannot end early
    // through his death.
    NpcCombatTest() { Hero().Health->Setup(1e5f, 1e5f); }

    static float RangeOf(Person person) { return Distance(person->Host().Position(), Hero().Host().Position()); }

    /// Metres a second away from the hero, over the next second.
    float RetreatOf(Person person) {
        // The distance is compared across exactly one second, so the difference is already a
        // speed. It is negative when the person comes closer.
        const float before = RangeOf(person);
        RunSeconds(1);
        return RangeOf(person) - before;
    }

    // Clears the last hitter first, so a hit from before the call cannot satisfy the wait. Scene
    // time moves on while it waits, which later steps of a test must allow for.
    bool HitsHero(Person person, float seconds) {
        Hero().LastHitOwner = nullptr;
        return RunUntil([&] { return Hero().LastHitOwner == person; }, seconds);
    }
};

TEST_F(NpcCombatTest, ACowardSprintsAndThenRuns) {
    const Person clerk = Place("clerk", {0, 0, 5}, 180);
    // With four seconds of sprint, the first measurement covers 2.5 to 3.5 seconds after the shot
    // and falls inside it. The second covers 6 to 7 seconds and shows the slower run.
    clerk->BaseNPC->SpecificNpcLinks->SmartSprintTime = 4;
    Shoot(clerk, 1, Hero());
    RunSeconds(2.5f);
    EXPECT_NEAR(RetreatOf(clerk), 6.5f, 0.4f);
    RunSeconds(2.5f);
    EXPECT_NEAR(RetreatOf(clerk), 5, 0.4f);
}

TEST_F(NpcCombatTest, ANeutralFightsUntilItIsDownToThreeTenths) {
    const Person student = Place("student", {0, 0, 10});
    student->Health->Setup(100, 100);
    // 100 - 69 leaves 31, just above three tenths, so he still fights. The later shot for 1 brings
    // him to 30, and he flees.
    Shoot(student, 69, nullptr);
    EXPECT_TRUE(HitsHero(student, 8)) << "a hit from nobody is blamed on the player";
    Shoot(student, 1, Hero());
    RunSeconds(2.5f);
    EXPECT_GT(RetreatOf(student), 4);
}

TEST_F(NpcCombatTest, AGunmanClosesToTwiceHisWeaponsRangeAndShootsFromThere) {
    const Person officer = Place("police_officer", {0, 0, 60});
    Shoot(officer, 1, Hero());
    EXPECT_TRUE(HitsHero(officer, 20));
    RunSeconds(2);
    // He may stop between 5.5 and 0.5 metres short of twice the range, since the tolerance is 2.5
    // either side of 3 metres short.
    EXPECT_NEAR(RangeOf(officer), 2 * officer->BaseNPC->SmartController()->RangeAttackDistance - 3, 2.5f);
}

// Within his following distance a gunman stands and shoots, but only where his line of fire is clear: from behind a
// car he steps round it first, and his shots then meet the hero, not the car.
TEST_F(NpcCombatTest, AGunmanBehindACarStepsRoundItToShoot) {
    // The car is turned a quarter so that its length lies across the line between the officer and
    // the hero.
    const auto car = Pools().GetFromPool<Game::Vehicle::DrivableVehicle>(Assets::Template("vehicles/cars/patrol"),
                                                                         {0, 0, 4}, FromEuler(0, 90, 0));
    const auto carStatus = car->GetVehicleStatus();
    const Person officer = Place("police_officer", {0.5f, 0, 6.5f}, 180);
    RunFrames(2);
    officer->OnStatusAlarm(Hero());
    EXPECT_TRUE(HitsHero(officer, 12));
    // Full health on the car shows that he held his fire until he had stepped clear of it.
    EXPECT_EQ(carStatus->Health->Current, carStatus->Health->Max);
}

// Nor does a passer-by standing just behind the hero stop him for good: he circles the hero until his line is clear.
TEST_F(NpcCombatTest, AGunmanCirclesAPasserByInHisLineOfFire) {
    const Person clerk = Place("clerk", {0, 0, 1});
    // The simple mind keeps the clerk standing between the two instead of fleeing from the fight.
    clerk->BaseNPC->ChangeController(Mind::Simple);
    const Person officer = Place("police_officer", {0, 0, 4}, 180);
    RunFrames(2);
    officer->OnStatusAlarm(Hero());
    EXPECT_TRUE(HitsHero(officer, 12));
    EXPECT_EQ(clerk->Health->Current, clerk->Health->Max);
}

TEST_F(NpcCombatTest, APersonalTargetFarOffComesBeforeAnEnemyInSight) {
    const Person gangster = Place("gangster", {0, 0, 50});
    const Person rival = Place("mobster", {0, 0, 55});
    const Person passerBy = Place("clerk", {3, 0, 50});
    // The rival must survive, because he also has to be the nearby enemy that the gangster leaves
    // for the hero.
    rival->Immortal = true;
    const auto mind = gangster->BaseNPC->BecomeSmart();
    EXPECT_TRUE(RunUntil([&] { return rival->LastHitOwner == gangster; }, 6));
    EXPECT_FALSE(passerBy->LastHitOwner) << "neutrals are left alone";

    rival->BaseNPC->ChangeController(Mind::Simple);
    mind->AddPersonalTarget(Hero());
    RunSeconds(3);
    // A negative retreat is an approach: he covers more than four metres a second towards a hero
    // some fifty metres away, with the rival still close by.
    EXPECT_LT(RetreatOf(gangster), -4);
}

TEST_F(NpcCombatTest, AFighterWithoutATargetGivesUpAfterItsGraceAndItsSearch) {
    // A controller is told to give up and goes back to the pool with that order still pending. The
    // gangster then receives this same controller, and the old order must not end his fight.
    const auto idle = Pools().GetFromPool<SmartHumanoidController>(Assets::Template("people/minds/fighter"));
    idle->InitBackToDummyLogic();
    Pools().ReturnToPool(idle);

    const Person gangster = Place("gangster", {0, 0, 50});
    const Person clerk = Place("clerk", {0, 0, 60});
    gangster->OnStatusAlarm(clerk);
    ASSERT_EQ(gangster->BaseNPC->SmartController(), idle) << "told to give up before it had anyone to fight";
    // Taking the clerk away leaves the gangster without a target. He must still be a fighter after
    // 16 seconds and a pedestrian again after 20, so grace and search together end between the
    // two.
    Pools().ReturnToPool(clerk);
    RunSeconds(16);
    EXPECT_EQ(MindOf(gangster), Mind::Smart);
    RunSeconds(4);
    EXPECT_EQ(MindOf(gangster), Mind::Pedestrian);
}

TEST_F(NpcCombatTest, AReusedControllerHasNoOldGrudgesAndAWorkingGun) {
    const Person first = Place("police_officer", {0, 0, 10});
    const auto mind = first->BaseNPC->BecomeSmart();
    const auto gun = mind->WeaponController->CurrentWeapon().As<RangedWeapon>();
    // Both the grudge and the maniac flag are set on the controller, not on the officer, so they
    // would pass to the next owner if reuse did not reset them.
    mind->AddPersonalTarget(Hero());
    mind->IsFCKingManiac = true;
    RunSeconds(1);
    Pools().ReturnToPool(first);

    const Person second = Place("police_officer", {0, 0, 10});
    // Without the same controller the rest would prove nothing about reuse.
    ASSERT_EQ(second->BaseNPC->BecomeSmart(), mind);
    EXPECT_FALSE(HitsHero(second, 4));
    EXPECT_EQ(mind->WeaponController->CurrentWeapon(), gun);
    // The gun left the scene with its first owner and has to be switched on again for the second.
    EXPECT_TRUE(gun->Host().ActiveInScene());
    mind->AddPersonalTarget(Hero());
    EXPECT_TRUE(HitsHero(second, 6));
}

TEST_F(NpcCombatTest, ASeatedPlayerIsShotAtButNotPunched) {
    SwitchToPlainHero();
    // The fixture strengthened the earlier hero, so the one who replaces him needs the same
    // health.
    Hero().Health->Setup(1e5f, 1e5f);
    const Person officer = Place("police_officer", {-15, 0, 0});
    const Person gangster = Place("gangster", {0, 0, 15});
    const auto car =
        Pools().GetFromPool<Game::Vehicle::DrivableVehicle>(Assets::Template("vehicles/cars/taxi"), {3, 0, 0});
    RunFrames(2);
    Game::Character::PlayerInteractionsManager::Instance()->InstantEnterVehicle(car, false);
    RunSeconds(1);
    for (const Person& npc : {officer, gangster}) npc->OnStatusAlarm(Hero());
    EXPECT_TRUE(HitsHero(officer, 10));
    RunSeconds(2);
    // A fighter who can only punch cannot reach a seated player, so he makes off at more than four
    // metres a second.
    EXPECT_GT(RetreatOf(gangster), 4);
}

TEST_F(NpcCombatTest, AManiacLeavesAnEmptyCarAloneUnlessItTakesVehiclesForTargets) {
    for (const bool vehiclesAsTargets : {false, true}) {
        SCOPED_TRACE(vehiclesAsTargets ? "vehicles are targets" : "vehicles are not targets");
        const Person guard = Place("gangster", {0, 0, 45});
        const auto mind = guard->BaseNPC->BecomeSmart();
        mind->IsFCKingManiac = true;
        mind->VehiclesAsTargets = vehiclesAsTargets;
        const auto car =
            Pools().GetFromPool<Game::Vehicle::DrivableVehicle>(Assets::Template("vehicles/cars/taxi"), {3, 0, 49});
        const auto status = car->GetVehicleStatus();
        // In the first round the wait has to run its full eight seconds without a hit, and in the
        // second the guard must hit the car within that time.
        EXPECT_EQ(RunUntil([&] { return status->LastHitOwner == guard; }, 8), vehiclesAsTargets);
        mind->VehiclesAsTargets = false;
        Pools().ReturnToPool(guard);
        Pools().ReturnToPool(car);
        RunFrames(2);
    }
}

TEST_F(NpcCombatTest, ARobotSmashesOnlyWhatStandsTallInFrontOfIt) {
    const Person robot = Place("gangster", {0, 0, 1.2f}, 180);
    robot->Host().SetTag("Robot");
    robot->OnStatusAlarm(Hero());
    robot->BaseNPC->SmartController()->AnimationController->SmashPrefab = Assets::Template("weapons/explosions/smash");
    const auto blasted = [] { return Hero().LastDamageType == DamageType::Explosion; };
    // The hero stands right in front of the robot but is not tall enough to set off the smash.
    EXPECT_FALSE(RunUntil(blasted, 4));
    // The box reaches from 2.5 to 3.5 metres up and stands two metres beyond the hero, so the
    // blast meant for it catches him as well.
    Build(R"({"tag": "Robot", "layer": "Character", "position": [0, 3, -2], "BoxCollider": {"Size": [8, 1, 1]}})");
    EXPECT_TRUE(RunUntil(blasted, 4));
    EXPECT_EQ(robot->Health->Current, robot->Health->Max);
}

TEST_F(NpcCombatTest, AnEmptyGunGivesWayToTheBatAndIsRestockedForItsNextOwner) {
    const Person gangster = Place("gangster", {0, 0, 10});
    // The weapons have to be set before BecomeSmart, since the controller already holds the gun
    // once that call returns.
    gangster->BaseNPC->SpecificNpcLinks->UsingWeapons =
        Assets::Template("people/two_weapons_case")->Find<WeaponForSmartHumanoidNPC>();
    const auto mind = gangster->BaseNPC->BecomeSmart();
    const auto weapons = mind->WeaponController;
    const auto gun = weapons->CurrentWeapon().As<RangedWeapon>();
    EXPECT_EQ(gun->AmmoCount(), 3);
    mind->AddPersonalTarget(Hero());
    ASSERT_TRUE(RunUntil([&] { return weapons->CurrentArchetype() == WeaponArchetype::Melee; }, 8));
    EXPECT_FALSE(weapons->HaveWeaponWithArchetype(WeaponArchetype::Ranged));
    EXPECT_TRUE(HitsHero(gangster, 8));

    // Leaving the smart mind gives the weapons back, and taking it up again must find the same gun
    // with its three rounds, not the empty one he left.
    gangster->BaseNPC->ChangeController(Mind::Simple);
    gangster->BaseNPC->BecomeSmart();
    EXPECT_EQ(gun->AmmoCount(), 3);
}

TEST_F(NpcCombatTest, AGunmansShootingClipRunsAtHisWeaponsPaceAndHeFiresNoFaster) {
    const Person officer = Place("police_officer", {0, 0, 12}, 180);
    Shoot(officer, 1, Hero());
    const Animator& animator = *officer->BaseNPC->NPCAnimator;
    ASSERT_TRUE(RunUntil([&] { return animator.State(1).Is("Shoot"); }, 10));
    const auto gun = officer->BaseNPC->SmartController()->WeaponController->CurrentWeapon().As<RangedWeapon>();
    ASSERT_TRUE(gun);
    EXPECT_FLOAT_EQ(animator.Float("ShootSpeed"), 1 / gun->AttackDelay);

    // A thousand rounds in the cartridge keep a reload from interrupting the five seconds that are
    // counted.
    gun->SetAmmoInCartridgeCount(1000);
    const int before = gun->AmmoCount();
    RunSeconds(5);
    const int shots = before - gun->AmmoCount();
    EXPECT_GE(shots, 3);
    // One shot may fall at the very start and then one after each delay: a delay of 0.5 seconds
    // would allow 5 / 0.5 + 1 = 11.
    EXPECT_LE(static_cast<float>(shots), 5 / gun->AttackDelay + 1);
}

TEST_F(NpcCombatTest, AFighterStrikesOnceEachTimeHisBlowBegins) {
    const Person student = Place("student", {0, 0, 1.5f}, 180);
    Shoot(student, 1, Hero());
    const Animator& animator = *student->BaseNPC->NPCAnimator;
    int blows = 0, hits = 0;
    // Only hits owned by the student count, so damage from elsewhere cannot hide a missing blow.
    Hero().DamageEvent.Add(student, "count", [&](float, Ref<HitEntity> owner) { hits += owner == student; });
    bool striking = false;
    for (float time = 0; time < 8; time += Time::Step()) {
        RunFrames();
        const bool now = animator.State(0).Is("Melee");
        // A blow is counted on the frame in which the animator enters the state, not on the frames
        // it stays there.
        blows += now && !striking;
        striking = now;
    }
    EXPECT_GE(blows, 3);
    EXPECT_EQ(hits, blows);
}

TEST_F(NpcCombatTest, ADriverDraggedOutMayMoveOnceNineTenthsOfTheDragHavePlayedOnceInEachEntry) {
    const Person clerk = Place("clerk", {0, 0, 5});
    clerk->BaseNPC->BecomeSmart();
    RunFrames();
    Animator& animator = *clerk->BaseNPC->NPCAnimator;
    ForceGetOutReset release;
    // Something holds him again after each step.
    const struct {
        bool enters;
        float time;
        bool held;
    } steps[] = {{true, 0, true},     {false, 0.9f, true}, {false, 0.95f, false},
                 {false, 1.5f, true}, {true, 0.2f, true},  {false, 0.91f, false}};
    for (const auto& [enters, time, held] : steps) {
        animator.SetBool("ForceGet", true);
        const StateProgress state{.name = "ForcedOut", .time = time, .seconds = 1};
        if (enters) release.OnEnter(animator, state);
        release.OnUpdate(animator, state);
        EXPECT_EQ(animator.Bool("ForceGet"), held) << "at " << time << (enters ? " on entry" : "");
    }
}

}  // namespace
