/*
 * Plays a boss mission from the offer to the payout: trigger point, arena scene, fight, win or
 * defeat, and the way back. The fixture provides the mission's assets as text and lets
 * MissionManager run on them; the tests then act as the player by teleporting the hero, confirming
 * or rejecting, and killing the boss or reporting the hero's death. The stages take time, so
 * results are awaited over frames or seconds. Money, gems and win counts outlive a single round,
 * which is why rewards are compared with the amounts at the start.
 */
#include "engine/os/preferences.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/foundation/events/game_event.hpp"
#include "game/missions/boss_missions/mission_manager.hpp"
#include "game/missions/boss_missions/trigger_point.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Mission;
using Game::Character::PlayerInfoManager;

namespace {

/// One mission, started 20 m from the hero, fought in an arena scene 200 m off and left at 40 m, paying 300 and 2 gems.
class BossMissionTest : public HeroTest {
protected:
    // The assets name each other by path, so all of them are provided before the manager that
    // loads them is built.
    BossMissionTest() {
        // Enough health that nothing in the fight kills the hero by accident; death is reported by
        // the tests themselves.
        Hero().Health->Setup(1e5f, 1e5f);
        Pack::Provide("scenes/TestArena.json", R"({"children": {"Ring": {"position": [200, 0, 0]}}})");
        Pack::Provide("test/mission/clips/DummyAction.json", R"({"$type": "AnimationClip", "seconds": 1})");
        Pack::Provide("test/mission/moves.json", R"({"$type": "AnimationGraph", "clips": "test/mission/clips/",
            "parameters": {"Velocity": "float 0", "DoAction": "bool false"},
            "layers": {"Body": {"states": {"Locomotion": {}, "Action": {"play": "DummyAction"}}}}})");
        // A graph with one state and nothing in it: the boss stands still and does not disturb the
        // fight.
        Pack::Provide("test/mission/graph.json",
                      R"({"$type": "AIGraph", "Nodes": [{"$type": "State", "$id": "s", "Name": "s"}],
                          "m_StartState": {"$ref": "s"}})");
        Pack::Provide("test/mission/config.json", R"({"$type": "HitEntityConfig", "m_BaseHp": 500})");
        Pack::Provide("test/mission/boss.json", R"({"PathAgent": {}, "Animator": {"Graph": "test/mission/moves"},
            "BossAnimationController": {}, "BossMovment": {"m_BossAnimationController": ".", "m_NavMeshAgent": "."},
            "BossHitEntity": {"Faction": "Boss"},
            "StateController": {"m_AiGragh": "test/mission/graph", "eyes": ".", "m_EnemyStats": "test/mission/stats",
                                "m_HitEntity": ".", "m_Movment": "."},
            "BossManager": {"m_HitEntity": ".", "m_StateController": ".", "m_HitEntityConfig": "test/mission/config"}})");
        Pack::Provide("test/mission/stats.json", R"({"$type": "EnemyStats"})");
        Pack::Provide("test/mission/money.json", R"({"$type": "SimpleReward", "amount": 300, "rewardType": "Money"})");
        Pack::Provide("test/mission/gems.json", R"({"$type": "SimpleReward", "amount": 2, "rewardType": "Gems"})");
        // The trigger, the arena, the exit and the boss each have a place of their own, so a
        // teleport to the wrong one shows in the hero's position.
        Pack::Provide("test/mission/arena.json", R"({"$type": "SimpleMission", "missionId": "test_arena",
            "title": "Arena", "sceneName": "TestArena", "startPosition": {"position": [0, 0, 20]},
            "teleportPosition": {"position": [200, 0, 0]}, "exitPosition": {"position": [0, 0, 40]},
            "bossSpawnPosition": {"position": [200, 0, 15]}, "bossObject": "@test/mission/boss",
            "m_RewardList": ["test/mission/money", "test/mission/gems"]})");
        Pack::Provide("test/mission/list.json", R"({"$type": "MissionList", "m_Details": ["test/mission/arena"]})");
        Pack::Provide("test/mission/variables.json", R"({"$type": "MissionManagerVariables"})");
        Pack::Provide("test/mission/complete.json", R"({"$type": "GameEvent"})");
        Pack::Provide("test/mission/defeat.json", R"({"$type": "GameEvent"})");
        Pack::Provide("test/mission/trigger.json",
                      R"({"layer": "Zone", "SphereCollider": {"Radius": 1, "IsTrigger": true}, "TriggerPoint": {}})");
        // The floor under the arena stays, as the city's does under a mission.
        Build(R"({"position": [200, -0.5, 0], "layer": "Terrain", "BoxCollider": {"Size": [60, 1, 60]}})");
        manager = Build(R"({"MissionManager": {"m_TriggerPointObject": "@test/mission/trigger",
            "m_TriggerHolder": ".", "m_MarkHolder": ".", "m_MissionsConfigs": "test/mission/list",
            "m_Variables": "test/mission/variables", "OnMissionComplete": "test/mission/complete",
            "OnMissionDefeate": "test/mission/defeat"}})")
                      ->Find<MissionManager>();
        // The manager needs frames to create the trigger point, which is then read from its
        // variables.
        RunFrames(2);
        trigger = manager->m_Variables->Item(0).startPointTrigger;
        // Counts the offers: one for each time the trigger reports that the hero has entered.
        trigger->m_OnCharacterEnter.Add({}, "count", [this] { ++offers; });
        completed = Listen("test/mission/complete");
        defeated = Listen("test/mission/defeat");
    }

    /// An object that the event shows.
    static Ref<Object> Listen(const std::string& event) {
        return Build(fmt::format(R"({{"GameEventListener": {{"Event": "{}",
            "Response": {{"on": "Flag", "call": "Active", "with": true}}}}, "children": {{"Flag": {{"active": false}}}}}})",
                                 event))
            ->Child(0);
    }

    void Teleport(Vec3 position) {
        Hero().Host().SetPosition(position);
        // Gives the physics frames to notice that the hero has entered or left a trigger.
        RunFrames(3);
    }

    /// Into the arena, until the fight begins.
    void Play() {
        manager->UserConfirmMission();
        // Loading the arena and moving the hero take time. A failed ASSERT ends only this helper,
        // and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return manager->State() == MissionState::Playing; }, 6));
    }

    // Needs a running fight, as there is no current boss before it or after a defeat. The hero is
    // named as the killer.
    void KillBoss() { manager->m_Variables->m_CurrentBoss->m_HitEntity->Die(&Hero()); }

    static float HeroX() { return Hero().Host().Position().x; }

    Ref<MissionManager> manager;
    Ref<TriggerPoint> trigger;
    Ref<Object> completed, defeated;
    int offers = 0;
};

TEST_F(BossMissionTest, ARejectedMissionIsOfferedAgainOnlyAfterThePlayerLeftAndFiveSecondsPassed) {
    Teleport({0, 0, 20});
    EXPECT_EQ(offers, 1);
    manager->UserRejectMission();
    // Longer than the five seconds, so time alone is shown not to bring the offer back.
    RunSeconds(8);
    EXPECT_EQ(offers, 1) << "still standing in it";
    Teleport({0, 0, 30});
    // Out for too short a time: the hero has left, but coming back makes no offer.
    RunSeconds(1.5f);
    Teleport({0, 0, 20});
    EXPECT_EQ(offers, 1) << "back too soon";
    Teleport({0, 0, 30});
    // This time both conditions are met, so the same trigger offers the mission again.
    RunSeconds(6.5f);
    Teleport({0, 0, 20});
    EXPECT_EQ(offers, 2);
}

TEST_F(BossMissionTest, AWinPaysOnceEvenIfThePlayerDiesMeanwhileAndCanBeReplayed) {
    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    Play();
    EXPECT_GT(HeroX(), 190) << "in the arena";
    EXPECT_TRUE(Scenes::IsLoaded("TestArena"));
    KillBoss();
    RunSeconds(0.5f);
    // The death arrives after the win but before the mission has ended; it is logged, yet must
    // neither cancel the payout nor raise the defeat.
    manager->UserDieHadler();
    EXPECT_TRUE(Logged("changeState16"));
    // The two rewards do not come together: the money is there after half a second, the gems are
    // checked a second later.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 300);
    RunSeconds(1);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 2);
    EXPECT_TRUE(RunUntil([&] { return manager->State() == MissionState::Inactive; }, 10));
    EXPECT_TRUE(completed->Active());
    EXPECT_FALSE(defeated->Active());
    // The exit lies at x = 0, so the hero has left the arena at 200.
    EXPECT_NEAR(HeroX(), 0, 1) << "back in the city";
    EXPECT_FALSE(Scenes::IsLoaded("TestArena"));
    // The number of wins is kept in the preferences under the mission's id, and the replay below
    // raises it to 2.
    EXPECT_EQ(Preferences::GetInt("test_arena"), 1);

    Play();
    KillBoss();
    EXPECT_TRUE(RunUntil([&] { return manager->State() == MissionState::Inactive; }, 10));
    EXPECT_EQ(Preferences::GetInt("test_arena"), 2);
    // The second win pays in full again: 2 * 300 = 600 over the start.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 600);
}

TEST_F(BossMissionTest, DyingInTheFightIsADefeatAndDyingElsewhereChangesNothing) {
    // No mission is running: the death is logged and the state stays Inactive.
    manager->UserDieHadler();
    EXPECT_EQ(manager->State(), MissionState::Inactive);
    EXPECT_TRUE(Logged("changeState16"));
    Play();
    manager->UserDieHadler();
    // A defeat ends the mission within two frames, without the wait that follows a win.
    RunFrames(2);
    EXPECT_TRUE(defeated->Active());
    EXPECT_EQ(manager->State(), MissionState::Inactive);
    // The boss is released with the defeat, so a retry has to create a new one.
    EXPECT_FALSE(manager->m_Variables->m_CurrentBoss);
    // The arena scene is given two more frames to unload after the mission has ended.
    RunFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded("TestArena"));
    Play();
    EXPECT_TRUE(Scenes::IsLoaded("TestArena")) << "a retry loads the arena again";
}

}  // namespace
