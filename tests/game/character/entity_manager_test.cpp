/*
 * Checks what the entity manager does with hits, deaths and searches among people placed in the
 * scene. Shots lead to kill announcements, experience and alarmed minds; other tests call the
 * manager directly to raise an alarm, find people or clear them away. Positions are chosen to fall
 * on a known side of a radius or a wall.
 */
#include "game/character/damage/entity_manager.hpp"

#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using Game::Character::PlayerInfoManager;

namespace {

class EntityManagerTest : public PeopleTest {
protected:
    EntityManager& entities = *EntityManager::Instance();
};

TEST_F(EntityManagerTest, OnlyThePlayersKillsAreAnnouncedAndOnlyThoseOfOthersThanFriendsPay) {
    int kills = 0;
    entities.PlayerKillEvent.Add({}, "count", [&](Ref<HitEntity>) { ++kills; });
    Shoot(Place("clerk", {0, 0, 30}), 500, Place("gangster", {0, 0, 60}));
    EXPECT_EQ(kills, 0);

    const Person mobster = Place("mobster", {10, 0, 30});
    // The pay is cut to a whole number, 99.9 to 99. The yakuza shot below has been made a friend
    // first, so that death is announced but adds nothing.
    mobster->ExperienceForAKill = 99.9f;
    Shoot(mobster, 500, Hero());
    EXPECT_TRUE(entities.EntityWasKilled(mobster));
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Yakuza, 20);
    Shoot(Place("yakuza", {20, 0, 30}), 500, Hero());
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(PlayerInfoManager::Experience(), 99);
    EXPECT_FALSE(entities.EntityWasKilled(Place("mobster", {10, 0, 30})));
}

TEST_F(EntityManagerTest, AnAlarmReachesCowardsPoliceAndTheVictimsFriendsWhoSeeThePlayer) {
    // The wall fills z -5.5 to -4.5 and hides the clerk at z -8. The clerk at 20, 20 is too far,
    // about 24 from the victim. The yakuza is near enough but is neither coward, police nor
    // friend.
    Build(R"({"layer": "SimpleStaticObject", "position": [0, 2, -5], "BoxCollider": {"Size": [6, 4, 1]}})");
    const Person victim = Place("gangster", {0, 0, 6});
    const std::vector<std::pair<Person, bool>> witnesses{
        {Place("clerk", {4, 0, 6}), true},    {Place("police_officer", {-4, 0, 6}), true},
        {Place("gangster", {8, 0, 3}), true}, {Place("yakuza", {-8, 0, 3}), false},
        {Place("clerk", {20, 0, 20}), false}, {Place("clerk", {0, 0, -8}), false}};
    Shoot(victim, 1, Hero());
    for (const auto& [witness, alarmed] : witnesses)
        EXPECT_EQ(MindOf(witness) == Mind::Smart, alarmed) << witness->Host().Name() << witness->Host().Position().x;
}

TEST_F(EntityManagerTest, ADisturberAlarmsOnceInTwoSecondsAndNeverItsFriends) {
    const auto alarms = [&](Ref<HitEntity> disturber, const std::string& who) {
        const Person witness = Place(who, {0, 0, 5});
        entities.OverallAlarm(disturber, nullptr, kZero, 10);
        const bool alarmed = MindOf(witness) == Mind::Smart;
        // Gives the witness back, so that the next call starts with a calm one and not with a mind
        // already alarmed.
        Pools().ReturnToPool(witness);
        return alarmed;
    };
    EXPECT_TRUE(alarms(Hero(), "clerk"));
    RunSeconds(1.5f);
    EXPECT_FALSE(alarms(Hero(), "clerk"));
    // This is 2.1 seconds after the first alarm but 0.6 after the refused one, so a refused alarm
    // does not start the wait anew.
    RunSeconds(0.6f);
    EXPECT_TRUE(alarms(Hero(), "clerk"));
    EXPECT_FALSE(alarms(Place("police_officer", {0, 0, 40}), "clerk"));
}

TEST_F(EntityManagerTest, FindsThePlayerAndTheNearestStrictlyWithinARadius) {
    const Person clerk = Place("clerk", {0, 0, 10});
    EXPECT_EQ(entities.Player().Get(), &Hero());
    Pools().ReturnToPool(Place("granny", {0, 0, 40}));
    // The clerk is exactly 10 away, which a radius of 10 leaves out.
    EXPECT_FALSE(entities.Find({0, 0, 20}, 10, "Player"));
    EXPECT_EQ(entities.Find({0, 0, 20}, 10.1f, "Player"), clerk);
}

TEST_F(EntityManagerTest, TheClearUpTakesThoseWithinItsRadiusButTheRagdollsBeyondIt) {
    const Person near = Place("clerk", {0, 0, 10});
    const Person far = Place("clerk", {0, 0, 40});
    const Person nearFallen = Place("clerk", {5, 0, 10});
    const Person farFallen = Place("clerk", {5, 0, 40});
    const Person hiddenFallen = Place("clerk", {-5, 0, 40});
    const auto car = Pools().GetFromPool(Assets::Template("vehicles/cars/taxi"), {-10, 0, 10});
    for (const Person& fallen : {nearFallen, farFallen, hiddenFallen}) fallen->ReplaceOnRagdoll(true);
    for (const auto ragdoll : Scenes::FindAll<Game::Enemy::RagdollStatus>()) {
        // The other fallen lie at x 5, so this switches off just the hidden one. It lies beyond
        // the radius, where ragdolls are taken, so the clear-up has to pass over it.
        if (ragdoll->Host().Position().x < -1) ragdoll->Host().SetActive(false);
    }
    entities.ReturnToPoolAllEnemiesAroundPoint(kZero, 30);
    RunSeconds(0.3f);
    EXPECT_FALSE(Logged("cannot start a routine")) << "a ragdoll that is switched off is left alone";
    EXPECT_FALSE(near->Host().Active());
    EXPECT_FALSE(car->Active());
    EXPECT_TRUE(far->Host().Active());
    EXPECT_FALSE(nearFallen->Dead);
    EXPECT_TRUE(farFallen->Dead);
}

}  // namespace
