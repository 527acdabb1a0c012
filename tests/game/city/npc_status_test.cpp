/*
 * Checks what happens to people when they are hurt, knocked over, drowned, killed or left behind,
 * and what their deaths leave for the player. Most tests place a person from the pool, apply
 * damage through a shot or a direct call, and then read health, ragdolls, pickups, relations and
 * statistics. Pools and managers are shared within a test, so a person who comes back from the
 * pool may be the very object that died earlier. Some tests depend on that, and others compare
 * counts from before and after.
 */
#include <gmock/gmock.h>

#include "engine/audio/speaker.hpp"
#include "game/city/ragdolls/ragdoll_drowning.hpp"
#include "game/city/ragdolls/ragdoll_mark.hpp"
#include "game/city/statuses/body_part_damage_reciever.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/missions/statistics/statistics_manager.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::Enemy;
using namespace Game::GlobalComponent;
using testing::ThrowsMessage;

namespace {

class NpcStatusTest : public PeopleTest {
protected:
    /// Tells the person, who faces +z, of a knock from something on this layer.
    static void Knock(Person person, const std::string& layer, Vec3 velocity, Vec3 normal) {
        // The other object is built fifty metres up, so it touches nobody, and the collision is
        // reported only by the call below. The doubled braces are how fmt writes a single one.
        const auto other =
            Build(fmt::format(R"({{"layer": "{}", "position": [0, 50, 0], "BoxCollider": {{}}}})", layer));
        person->OnCollisionBegin(
            {.collider = other->Find<Collider>(), .contacts = {{kZero, normal}}, .relativeVelocity = velocity});
    }
};

TEST_F(NpcStatusTest, AKillLeavesOneCorpseAndMoneyAndCountsAgainstThePlayer) {
    const Person clerk = Place("clerk", {0, 0, 20});
    // As a quest does with its boss.
    clerk->DiedEvent.Add({}, "pool", [&] { Pools().ReturnToPool(clerk); });
    Shoot(clerk, 500, Hero());

    EXPECT_EQ(CountOf<RagdollMark>(), 1);
    EXPECT_TRUE(Near(Scenes::Find<MoneyPickup>()->Host().Position(), {1, 0, 20}));
    EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), -2);
    EXPECT_EQ(StatisticsManager::Instance()->GetStatistics("CivilianFactionsKills"), 1);
    EXPECT_EQ(StatisticsManager::Instance()->GetStatistics("FistsWeaponHumanKills"), 1);
    EXPECT_TRUE(Near(Scenes::Find<RagdollMark>()->Find<Body>()->Velocity(), {0, 0, 6}))
        << "30 damage count, a fifth each";
    RunSeconds(clerk->RagdollDestroyTime + 1);
    EXPECT_EQ(CountOf<RagdollMark>(), 0);
}

TEST_F(NpcStatusTest, ACorpseThatIsClearedDoesNotTakeTheNextLifesRagdoll) {
    const Person clerk = Place("clerk", {0, 0, 20});
    Shoot(clerk, 500, nullptr);
    // The old corpse has 0.2 seconds left when the same person is placed again. The 0.4 seconds
    // below carry the scene past its clearing, which must leave the new ragdoll alone.
    RunSeconds(clerk->RagdollDestroyTime - 0.2f);
    ASSERT_EQ(Place("clerk", {5, 0, 20}), clerk);
    clerk->ReplaceOnRagdoll(true);
    RunSeconds(0.4f);
    EXPECT_TRUE(clerk->GetRagdollHips());
    EXPECT_TRUE(RunUntil([&] { return clerk->Host().Active(); }, 15)) << "gets up again";
    EXPECT_FALSE(clerk->GetRagdollHips());
}

TEST_F(NpcStatusTest, CollisionsCountDoubleFromBehindAndTripleFromVehicles) {
    struct Case {
        const char* layer;
        Vec3 velocity;
        Vec3 normal;
        float damage;
    };
    // The person faces +z, so a push along +z comes from behind: 6 doubled is 12. The same speed
    // from the front does nothing, a vehicle's 4 tripled is 12, and a plain 11 counts once.
    for (const Case& knock :
         {Case{"Default", kForward * 6.0f, kForward, 12}, Case{"Default", kBack * 6.0f, kBack, 0},
          Case{"BigDynamic", kBack * 4.0f, kBack, 12}, Case{"Default", kBack * 11.0f, kForward, 11}}) {
        const Person clerk = Place("clerk", {0, 0, 20});
        Knock(clerk, knock.layer, knock.velocity, knock.normal);
        EXPECT_FLOAT_EQ(clerk->Health->Max - clerk->Health->Current, knock.damage);
        // Any knock that hurts also throws the person down as a ragdoll.
        EXPECT_EQ(bool(clerk->GetRagdollHips()), knock.damage > 0);
    }
    // 40 tripled is 120, which is more than the clerk can survive.
    Knock(Place("clerk", {0, 0, 30}), "BigDynamic", kBack * 40.0f, kBack);
    EXPECT_EQ(CountOf<RagdollMark>(), 1) << "a fatal one leaves one body";
}

TEST_F(NpcStatusTest, SomeoneCarriedAlongFastFallsButASprinterDoesNot) {
    const Person sprinter = Place("jogger", {0, 0, 5});
    const Person carried = Place("clerk", {-60, 0, -40});
    Shoot(sprinter, 1, Hero());
    // The loop ends as soon as the carried person is replaced by a ragdoll, which switches his own
    // object off.
    for (int frame = 0; frame < 270 && carried->Host().Active(); ++frame) {
        // This moves him at 11 metres a second from outside, faster than the sprinter runs on his
        // own legs.
        carried->Host().Move(kRight * (11 * Time::Step()));
        RunFrames();
    }
    EXPECT_TRUE(carried->GetRagdollHips());
    RunSeconds(3);
    EXPECT_FALSE(sprinter->GetRagdollHips());
    // He has to have covered more than 25 metres, or his staying upright would say nothing about
    // sprinting.
    EXPECT_GT(sprinter->Host().Position().z, 30);
}

TEST_F(NpcStatusTest, NobodyCanBeHurtWhileThereAreNoVideos) {
    SetVideos(false);
    const Person clerk = Place("clerk", {0, 0, 20});
    Shoot(clerk, 500, nullptr);
    EXPECT_FALSE(clerk->ReplaceOnRagdoll(true));
    EXPECT_EQ(clerk->Health->Current, clerk->Health->Max);
}

TEST_F(NpcStatusTest, DrowningIsNoCrimeLeavesAFloatingBodyAndIsQuickForBosses) {
    const Person clerk = Place("clerk", {0, 0, 20});
    clerk->Drowning(2, 1);
    EXPECT_EQ(clerk->Health->Current, clerk->Health->Max - 12);
    // Only the faction changes, so it must be what makes a quarter of the earlier second argument
    // fatal.
    clerk->Faction = Faction::Boss;
    clerk->Drowning(2, 0.25f);
    EXPECT_TRUE(clerk->Dead);
    EXPECT_EQ(CountOf<RagdollDrowning>(), 1);
    EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), 0);
}

TEST_F(NpcStatusTest, TheDeadLeaveAWeakPlayerHealthOrNothingAndGunmenAmmunition) {
    // At a quarter of his health the hero counts as weak, and the dead leave health in place of
    // money.
    Hero().Health->Current = Hero().Health->Max / 4;
    for (int i = 0; i < 33; ++i) Shoot(Place("clerk", {i - 16, 0, 30}), 500, nullptr);
    EXPECT_EQ(CountOf<MoneyPickup>(), 0);
    // What a death leaves is a matter of chance, so 33 deaths may give anything from 6 to 18
    // health pickups, around one in three.
    EXPECT_NEAR(CountOf<HealthPickup>(), 12, 6);

    Shoot(Place("soldier", {0, 0, -30}), 500, Hero());
    EXPECT_TRUE(Near(Scenes::Find<BulletsPickup>()->Host().Position(), {-1, 0, -30}));
}

TEST_F(NpcStatusTest, ADriverTakesAfterWhoeverIsSeatedAndArmourKeepsAllButInstantDamageOff) {
    const auto seat = Pools().GetFromPool<DriverStatus>(Assets::Template("people/driver_status"));
    seat->Init(Pools().GetFromPool(Assets::Template("vehicles/drivers/soldier_driver")), false);
    EXPECT_EQ(seat->Faction, Faction::Military);
    Shoot(seat, 50, nullptr);
    seat->OnHit(DamageType::Instant, nullptr, 10, kZero, kZero);
    // The shot for 50 is stopped by the armour and only the instant 10 gets through, so 180
    // becomes 170.
    EXPECT_EQ(seat->Health->Current, 170);

    // With the player in the seat the damage passes on to him. The seat itself reads full again,
    // so Init has also undone the earlier loss.
    seat->Init(Hero().Host(), true);
    Shoot(seat, 10, nullptr);
    EXPECT_LT(Hero().Health->Current, Hero().Health->Max);
    EXPECT_EQ(seat->Health->Current, seat->Health->Max);
}

TEST_F(NpcStatusTest, ABodyPartMultipliesAllButBlows) {
    const Person clerk = Place("clerk", {0, 0, 20});
    const auto head = Build(R"({"BodyPartDamageReciever": {"DamageCounter": 3}})")->Find<BodyPartDamageReciever>();
    head->RerouteEntity = clerk;
    Shoot(head, 5, nullptr);
    head->OnHit(DamageType::MeleeHit, nullptr, 5, kZero, kZero);
    // The bullet counts 5 x 3 = 15 and the blow a plain 5, which makes 20.
    EXPECT_EQ(clerk->Health->Current, clerk->Health->Max - 20);
}

// In the game of transformers only a transformer leaves something, and that is energy.
TEST_F(NpcStatusTest, InTheTransformersGameOnlyTransformersLeaveEnergy) {
    Game::Managers::GameManager::Instance()->IsTransformersGame = true;
    struct Case {
        const char* who;
        bool energy;
    };
    for (const Case& death : {Case{"clerk", false}, Case{"wild_racer", true}}) {
        SCOPED_TRACE(death.who);
        // Only the growth in each round counts, so pickups from an earlier round cannot decide the
        // result.
        const int before = CountOf<EnergyPickup>();
        Shoot(Place(death.who, {0, 0, 30}), 5000, nullptr);
        EXPECT_EQ(CountOf<EnergyPickup>() > before, death.energy);
    }
    EXPECT_EQ(CountOf<MoneyPickup>(), 0);
}

// A gangster, shot across from the side: the head stands clear of the body's capsule and takes the hit for him.
TEST_F(NpcStatusTest, AShotAtAPersonsHeadMeetsItsPartWhichCountsItThrice) {
    const Person gangster = Place("gangster", {0, 0, 20});
    RunFrames(3);
    const auto head = gangster->Host().FindInChildren<BodyPartDamageReciever>();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->RerouteEntity, Ref<HitEntity>(gangster));
    EXPECT_EQ(head->Faction, Faction::Gang) << "it is of his side";

    // The aim is taken from the head's own collider, so it follows the pose instead of relying on
    // a fixed height.
    const Vec3 headCentre = head->Find<Collider>()->WorldBounds().Center();
    const Ref<HitEntity> hero = Hero();
    struct Case {
        const char* aim;
        Vec3 point;
        Ref<HitEntity> meets;
        float lost;
    };
    for (const Case& shot :
         {Case{"at the chest", {0, 1.2f, 20}, gangster, 20}, Case{"at the head", headCentre, head, 60}}) {
        SCOPED_TRACE(shot.aim);
        const float before = gangster->Health->Current;
        // The ray starts five metres to the side and is ten long, so the point aimed at lies
        // halfway. The hero is named as the shooter, but the ray does not start from him.
        const CastResult result =
            Game::Character::TargetManager::Instance()->CastWithRay(hero, {shot.point - Vec3{5, 0, 0}, kRight}, 10);
        ASSERT_EQ(result.HitEntity, shot.meets);
        EXPECT_EQ(result.TargetType, TargetType::Enemy);
        result.HitEntity->OnHit(DamageType::Bullet, hero, 20, result.HitPosition, kRight);
        // A hit of 20 costs 20 at the chest and 20 x 3 = 60 at the head. Both are taken from the
        // gangster, since the head only passes damage on.
        EXPECT_EQ(before - gangster->Health->Current, shot.lost);
    }
}

TEST_F(NpcStatusTest, APhraseThatIsNotSaidStillKeepsTheVoiceBusy) {
    const Person clerk = Place("clerk", {0, 0, 20});
    const auto voice = clerk->BaseNPC->NPCPhrases;
    TalkingObject::Phrase& greeting = voice->Phrases.at(0);
    // A single clip makes the length of the phrase known, and the waits below are measured by it.
    greeting.Clips.resize(1);
    const auto says = [&](float chance) {
        greeting.ChanceToProc = chance;
        voice->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
        return clerk->Find<Speaker>()->Playing();
    };
    const float length = greeting.Clips[0]->Seconds();
    EXPECT_FALSE(says(0));
    // Even a certain phrase stays silent here, because the one just skipped by chance still holds
    // the voice. After 1.2 lengths the voice is free again.
    EXPECT_FALSE(says(1));
    RunSeconds(length * 1.2f);
    EXPECT_TRUE(says(1));
    // At 1.5 lengths the clip itself has ended, so sound could only come from a new phrase, and
    // that is still blocked until 2 lengths.
    RunSeconds(length * 1.5f);
    EXPECT_FALSE(says(1)) << "one that was said blocks for twice its length";

    EXPECT_FALSE(voice->IsGreetingAvaible());
    clerk->BaseNPC->ChangeController(Mind::Simple);
    // A change of controller frees the voice at once, without waiting for the block to run out.
    EXPECT_TRUE(voice->IsGreetingAvaible());
}

TEST_F(NpcStatusTest, ControllersAreKeptWhenAskedForAgainAndMustBeLinked) {
    const auto npc = Place("clerk", {0, 0, 20})->BaseNPC;
    const auto walker = npc->CurrentController();
    EXPECT_EQ(npc->ChangeController(Mind::Pedestrian), walker);
    // No boss controller is linked to a clerk, so asking for one must raise an error that names
    // both the type and the person.
    EXPECT_THAT([&] { npc->ChangeController(Mind::Boss); },
                ThrowsMessage<Error>("Controller type 'Boss' for NPC ClerkNpc(Clone) not assigned!"));
}

TEST_F(NpcStatusTest, SomeoneOutsideTheActiveSectorsLeavesAfterASecondWithTheirController) {
    // The count is taken before the clerk is placed. It matches again only if his controller goes
    // back to the pool along with him, at some point between 0.9 and 1.2 seconds.
    const int inUse = Pools().ItemInUseCount;
    const Person clerk = Place("clerk", {400, 0, 400});
    RunSeconds(0.9f);
    EXPECT_TRUE(clerk->Host().Active());
    RunSeconds(0.3f);
    EXPECT_EQ(Pools().ItemInUseCount, inUse);
}

}  // namespace
