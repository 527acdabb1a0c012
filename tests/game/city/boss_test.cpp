/*
 * Tests the mission boss: its weapons and their shots, the state graph that steers it, and its
 * senses. The fixture registers small JSON assets under test/boss/, then Spawn writes a graph from
 * the nodes a test passes and builds a boss wired to it. The manager links the shooting, the hit
 * entity and the state controller, and tests reach each part through it. Decisions are either run
 * by the graph, frame by frame, or created in the test and asked directly with the boss's
 * controller. The hero stands at the origin and the boss, by default, 20 m ahead.
 */
#include "engine/navigation/path_agent.hpp"
#include "game/character/powers/power_shield.hpp"
#include "game/city/bosses/ai_assets.hpp"
#include "game/city/bosses/boss_body.hpp"
#include "game/city/bosses/boss_manager.hpp"
#include "game/city/bosses/boss_weapons.hpp"
#include "game/city/bosses/state_controller.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::Mission;
using namespace Game::Mission::Boss;

namespace {

/// A boss of the test's own on the people's floor, 20 m in front of the hero, with two weapons and a state graph.
class BossTest : public PeopleTest {
protected:
    BossTest() {
        // Enough health to take several shots of 100 to 300 damage in one test without dying.
        Hero().Health->Setup(1e5f, 1e5f);
        Pack::Provide("test/boss/shot.json",
                      R"({"SmashShot": {"m_Damage": 100, "m_ExplosionRadius": 5, "dmgType": "Instant"}})");
        Pack::Provide("test/boss/rocket.json",
                      R"({"RocketShot": {"m_Damage": 300, "m_FlySpeed": 15, "dmgType": "Instant"}})");
        // These two are constant answers: a limit of -1 s is already over when a state has run for
        // 0 s, and 1e9 s is never reached in a test.
        Pack::Provide("test/boss/yes.json", R"({"$type": "TimeOverStateDesition", "time": -1})");
        Pack::Provide("test/boss/no.json", R"({"$type": "TimeOverStateDesition", "time": 1e9})");
        Pack::Provide("test/boss/patrol.json", R"({"$type": "PatrolAction"})");
        Pack::Provide("test/boss/hit.json", R"({"$type": "OnHitDecision"})");
        Pack::Provide("test/boss/hurt.json", R"({"$type": "FullHealthDecision"})");
        Pack::Provide("test/boss/scan.json", R"({"$type": "ScanDecision"})");
        Pack::Provide("test/boss/near.json", R"({"$type": "RangeDecision", "range": 3})");
        Pack::Provide("test/boss/config.json", R"({"$type": "HitEntityConfig", "m_BaseHp": 300, "m_BaseHpRegen": 40})");
        Pack::Provide("test/boss/stats.json", R"({"$type": "EnemyStats"})");
        // Spawn replaces this empty graph, under the same path, with the nodes of the test.
        Pack::Provide("test/boss/graph.json", "{}");
        // One second per attack: the weapon fires at 0.3 and the boss is free at 0.9.
        Pack::Provide("test/boss/clips/DummyAction.json", R"({"$type": "AnimationClip", "seconds": 1})");
        Pack::Provide("test/boss/clips/swing.json",
                      R"({"$type": "AnimationClip", "seconds": 1, "events": [[0.3, "Action"], [0.9, "EndAction"]]})");
        Pack::Provide("test/boss/moves.json", R"({"$type": "AnimationGraph", "clips": "test/boss/clips/",
            "parameters": {"Velocity": "float 0", "DoAction": "bool false"},
            "layers": {"Body": {"states": {"Locomotion": {}, "Action": {"play": "DummyAction"}},
              "transitions": [{"from": "Locomotion", "to": "Action", "when": "DoAction", "fade": 0},
                              {"from": "Action", "to": "Locomotion", "after": 1, "fade": 0}]}}})");
    }

    /// `states` are the graph's nodes, the first being the start.
    Ref<BossManager> Spawn(const std::string& states, Vec3 position = {0, 0, 20}) {
        // The start state is found by reference, so one of the nodes passed in must have the id
        // "start".
        Pack::Provide("test/boss/graph.json",
                      R"({"$type": "AIGraph", "Nodes": [)" + states + R"(], "m_StartState": {"$ref": "start"}})");
        // Both weapons are built from this one text, so indexes 0 and 1 differ only in which
        // component fires. A test that needs a reload sets its own time, as it is 0 here.
        const std::string weapon = R"({"weaponAnimationClip": "test/boss/clips/swing", "weaponShotClip":
            "sounds/weapons/pistol", "reloadTime": 0, "m_ShotPosition": "#Eyes", "m_ShotPrefab": "@test/boss/shot"})";
        const auto boss = Build(fmt::format(R"({{"position": [{1}, {2}, {3}],
            "PathAgent": {{"Speed": 4, "StoppingDistance": 0.5, "MovesObject": true, "TurnsObject": true}},
            "Animator": {{"Graph": "test/boss/moves"}}, "Speaker": {{}},
            "BossAnimationController": {{}},
            "BossMovment": {{"m_BossAnimationController": ".", "m_NavMeshAgent": "."}},
            "Smash": {0}, "Smash~2": {0},
            "BossShooting": {{"m_AnimationController": ".", "manager": ".", "weapons": [".:Smash", ".:Smash~2"],
                              "m_ShootingAudio": "."}},
            "BossHitEntity": {{"Faction": "Boss"}},
            "StateController": {{"m_AiGragh": "test/boss/graph", "eyes": "Eyes", "m_EnemyStats": "test/boss/stats",
                                 "m_HitEntity": ".", "m_Movment": ".", "m_Shooting": "."}},
            "BossManager": {{"m_Shooting": ".", "m_HitEntity": ".", "m_StateController": ".",
                             "m_HitEntityConfig": "test/boss/config"}},
            "children": {{"Eyes": {{"position": [0, 2, 0]}}}}}})",
                                            weapon, position.x, position.y, position.z));
        const auto manager = boss->Find<BossManager>();
        // The first waypoint is the default spawn position, so a patrolling boss has arrived there
        // as soon as it starts.
        manager->Setup({{{0, 0, 20}}, {{10, 0, 20}}, {{10, 0, 30}}});
        return manager;
    }

    /// A state named `id` that runs `actions` and leaves by `transitions`, through its output `ports`.
    static std::string Node(const std::string& id, const std::string& transitions = "", const std::string& ports = "",
                            const std::string& actions = "") {
        // The port list already holds "enter", so `ports` must begin with a comma, which Port
        // supplies. Transitions get none: a caller joining two has to add the comma itself.
        return fmt::format(R"({{"$type": "State", "$id": "{0}", "Name": "{0}", "actions": [{1}], "transitions": [{2}],
                                "Ports": [{{"Name": "enter"}}{3}]}})",
                           id, actions, transitions, ports);
    }
    static std::string Transition(const std::string& decision, const std::string& truePort,
                                  const std::string& falsePort = "none") {
        // No node has a port called "none", so by default a false answer leads nowhere and the
        // next transition gets its turn.
        return fmt::format(R"({{"decision": "test/boss/{}", "truePortName": "{}", "falsePortName": "{}"}})", decision,
                           truePort, falsePort);
    }
    static std::string Port(const std::string& name, const std::string& to) {
        return fmt::format(R"(, {{"Name": "{}", "Output": true, "Connections": ["{}"]}})", name, to);
    }

    /// The index of its state among the graph's nodes.
    static std::string StateOf(const StateController& controller) {
        // Nodes are compared by identity and keep the order in which Spawn was given them, so "0"
        // is the start state.
        const auto& nodes = controller.m_AiGragh->Nodes;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] == controller.currentState()) return std::to_string(i);
        return "none";
    }

    static Ref<Object> Shot(const std::string& kind, Vec3 position) {
        return Assets::Template("test/boss/" + kind)->Copy(position, kNoRotation);
    }
    static float HeroHealth() { return Hero().Health->Current; }
};

TEST_F(BossTest, ASmashFiresOncePerReloadAndOnlyWithAManagerMakesAShot) {
    const auto boss = Spawn(Node("start"));
    Smash& smash = *boss->Find<Smash>();
    // Spawn set the reload time to 0; with 1 s the second of two shots at the same moment must be
    // refused.
    smash.reloadTime = 1;
    smash.Shot(1, boss);
    smash.Shot(1, boss);
    EXPECT_EQ(CountOf<SmashShot>(), 1);
    // Despite its name, lastShotTime holds the moment the reload ends: a shot now with a 1 s
    // reload stores now + 1.
    EXPECT_FLOAT_EQ(smash.lastShotTime, Time::Now() + 1);
    smash.lastShotTime = Time::Now();
    EXPECT_FALSE(smash.IsReady()) << "only strictly after the reload";
    smash.lastShotTime = Time::Now() - 1e-3f;
    // Without a manager no shot appears, yet the weapon starts its reload, so the count below
    // stays at 1.
    smash.Shot(1, nullptr);
    EXPECT_FALSE(smash.IsReady()) << "a shot without a manager still reloads";
    RunFrames();
    EXPECT_EQ(CountOf<SmashShot>(), 1);
}

TEST_F(BossTest, ASmashShotHurtsFullyInsideItsRadiusAndNotAtIt) {
    // The first argument of Init multiplies the damage: 2 * 100 = 200 at 4.9 m, with no falloff
    // towards the edge. At exactly 5 m, the radius, nothing is lost.
    for (const auto& [range, loss] : {std::pair{4.9f, 200.0f}, {5.0f, 0.0f}}) {
        const float before = HeroHealth();
        Shot("shot", {range, 0, 0})->Find<SmashShot>()->Init(2, nullptr);
        EXPECT_FLOAT_EQ(before - HeroHealth(), loss) << range << " m away";
    }
    RunSeconds(2.1f);
    EXPECT_EQ(CountOf<SmashShot>(), 0) << "each goes after its lifetime";
}

TEST_F(BossTest, ARocketBlowsUpNearThePlayerOnItsWayAndSparesHimAtItsEnd) {
    const float before = HeroHealth();
    const auto passing = Shot("rocket", {0, 0.5f, 20})->Find<RocketShot>();
    passing->Init(1, nullptr);
    // Init has chosen a target of its own, so the flight is overwritten afterwards: from z = 20
    // through the hero to z = -20. The distance must match the new end, here 40 m, which takes
    // about 2.7 s at 15 m/s, inside the 3 s allowed.
    passing->endPosition = {0, 0.5f, -20};
    passing->distance = 40;
    EXPECT_TRUE(RunUntil([&] { return !passing->active; }, 3));
    // It stopped beside the hero and not at its end point 20 m behind him, so being near him is
    // what set it off.
    EXPECT_LT(Distance(passing->Host().Position(), Hero().Host().Position()), 1.5f);
    EXPECT_FLOAT_EQ(before - HeroHealth(), 300);

    const float after = HeroHealth();
    const auto wide = Shot("rocket", {0, 1, 30})->Find<RocketShot>();
    wide->Init(1, nullptr);
    // This flight ends short of the hero, 30 - 5.5 = 24.5 m from its start, and so never comes
    // close to him.
    wide->endPosition = {0, 1, 5.5f};
    wide->distance = 24.5f;
    EXPECT_TRUE(RunUntil([&] { return !wide->active; }, 3));
    // At least, rather than equal, so health regained during the flight does not fail the test.
    EXPECT_GE(HeroHealth(), after) << "the second ended 5 m off";
}

TEST_F(BossTest, ARocketFiredFromWhereThePlayerStandsBlowsUpAtOnceAndASpentShieldTakesNothing) {
    Hero().powerShield->powerShieldIsActive = true;
    Hero().powerShield->Health->Setup(1000, 1000);
    const float shield = Hero().powerShield->Health->Current, before = HeroHealth();
    const auto rocket = Shot("rocket", Hero().Host().Position())->Find<RocketShot>();
    rocket->Init(1, nullptr);
    // Start and end coincide, so the distance is 0; progress must count as complete instead of
    // becoming 0 / 0, which would also spoil the position checked below.
    EXPECT_FLOAT_EQ(rocket->Progress(), 1);
    RunFrames(2);
    EXPECT_FALSE(rocket->active);
    EXPECT_TRUE(IsFinite(rocket->Host().Position()));
    EXPECT_FLOAT_EQ(HeroHealth(), before) << "the shield takes a rocket";
    EXPECT_LT(Hero().powerShield->Health->Current, shield);

    Shot("shot", Hero().Host().Position())->Find<SmashShot>()->Init(1, nullptr);
    // `before` still holds because the rocket took nothing from the hero; the blast's full 100
    // passes the shield and reaches him.
    EXPECT_FLOAT_EQ(before - HeroHealth(), 100) << "but not a blast";
}

TEST_F(BossTest, ALaserRingStopsSpawningWhenItsBossIsGone) {
    const auto boss = Spawn(Node("start"));
    Pack::Provide("test/boss/ring.json", R"({"LaserRingShot": {"countShot": 5, "m_ShotPrefab": "@test/boss/shot"}})");
    const auto ring = Shot("ring", kZero)->Find<LaserRingShot>();
    ring->Init(1, boss);
    // In 0.7 s the ring makes two of its five shots and counts down to 3. With the boss gone that
    // number must not move, however long the ring lives on.
    RunSeconds(0.7f);
    EXPECT_EQ(CountOf<SmashShot>(), 2);
    boss->Host().Destroy();
    RunSeconds(2);
    EXPECT_EQ(ring->countShot, 3);
    EXPECT_EQ(CountOf<SmashShot>(), 0);
}

TEST_F(BossTest, TheFirstTransitionThatPicksAStateWinsAndOneToItselfRestartsTheClock) {
    // In the start state "no" answers false and asks for port "b", which does not exist, so the
    // second transition decides and leads through "c" to state "1". There "self" comes before
    // "next", and both would fire.
    const auto boss = Spawn(
        Node("start", Transition("no", "a", "b") + "," + Transition("yes", "c"), Port("a", "2") + Port("c", "1")) +
        "," +
        Node("1", Transition("yes", "self") + "," + Transition("yes", "next"), Port("self", "1") + Port("next", "2")) +
        "," + Node("2"));
    const auto& brain = *boss->m_StateController;
    RunFrames();
    EXPECT_EQ(StateOf(brain), "1") << "the false side had no state";
    RunFrames(10);
    EXPECT_EQ(StateOf(brain), "1") << "the loop hides the later transition";
    // Each frame enters the same state anew, so its clock never gets beyond 0.
    EXPECT_EQ(brain.stateTimeElapsed, 0);

    auto& graph = *brain.m_AiGragh;
    EXPECT_TRUE(graph.Nodes[1]->Port("self")->Connected());
    // With the link cut, "self" picks no state any more, and "next" finally gets its turn.
    graph.Disconnect(*graph.Nodes[1], "self", *graph.Nodes[1], "enter");
    RunFrames();
    EXPECT_EQ(StateOf(brain), "2") << "an unconnected port never fires";
}

TEST_F(BossTest, AHitWithAnOwnerCountsForThreeTenthsAndHurtsUntilHealedToFull) {
    const auto boss = Spawn(Node("start"));
    auto& brain = *boss->m_StateController;
    OnHitDecision hit;
    FullHealthDecision hurt;
    // Despite its name this decision answers true while the boss is below full health, so it is
    // false for a fresh one.
    EXPECT_FALSE(hurt.Decide(brain));
    // A hit without an owner lowers the health but must not count as being attacked, since there
    // is nobody to turn to.
    Shoot(boss->m_HitEntity, 20, nullptr);
    EXPECT_FALSE(hit.Decide(brain)) << "a hit from nobody";
    EXPECT_TRUE(hurt.Decide(brain));
    Shoot(boss->m_HitEntity, 20, &Hero());
    EXPECT_TRUE(hit.Decide(brain));
    EXPECT_TRUE(Near(boss->m_HitEntity->m_ChaserPosition, Hero().Host().Position()));
    // The hit is remembered for 0.3 s: still true after 0.25 s, false after 0.35 s.
    RunSeconds(0.25f);
    EXPECT_TRUE(hit.Decide(brain));
    RunSeconds(0.1f);
    EXPECT_FALSE(hit.Decide(brain));
    // The two hits cost 40 in all, which the boss regains well within this time.
    RunSeconds(2);
    EXPECT_FALSE(hurt.Decide(brain)) << "healed back to full";
}

// Its turn speed is in radians a second: at 1.5 a quarter turn takes a second; it stands meanwhile.
TEST_F(BossTest, AScanStandsAndTurnsToWhereTheLastHitCameFromUntilTheSearchIsOver) {
    // The start state has no actions, so both the standing still and the turning come from the
    // scan decision itself, while it keeps answering false.
    const auto boss = Spawn(Node("start", Transition("scan", "over"), Port("over", "done")) + "," + Node("done"));
    StateController& brain = *boss->m_StateController;
    brain.m_EnemyStats->searchingTurnSpeed = 1.5f;
    brain.m_EnemyStats->searchDuration = 3;
    const Vec3 attacker = boss->Host().Position() + Vec3(10, 0, 0);
    // Only the remembered position matters to the scan, so it is set directly, with no real hit:
    // 10 m to the side, a quarter turn away.
    boss->m_HitEntity->m_ChaserPosition = attacker;
    const auto offAim = [&] { return Angle(boss->Host().Forward(), attacker - boss->Host().Position()); };
    ASSERT_NEAR(offAim(), 90, 1);
    RunSeconds(0.5f);
    // Half a second at 1.5 rad/s turns 0.75 rad, about 43 degrees, and leaves about 47 of the 90.
    EXPECT_NEAR(offAim(), 90 - Degrees(0.75f), 4);
    EXPECT_TRUE(boss->Find<PathAgent>()->Stopped());
    RunSeconds(1);
    EXPECT_LT(offAim(), 1);
    EXPECT_EQ(StateOf(brain), "0") << "still searching";
    // The waits add up to 0.5 + 1 + 1.6 = 3.1 s, just past the search duration of 3 s.
    RunSeconds(1.6f);
    EXPECT_EQ(StateOf(brain), "1");
}

TEST_F(BossTest, APatrolGoesRoundTheWaypointsOneOnArrival) {
    const auto boss = Spawn(Node("start", "", "", R"("test/boss/patrol")"));
    const auto& brain = *boss->m_StateController;
    std::vector<int> visited{brain.nextWayPoint};
    RunUntil(
        [&] {
            if (brain.nextWayPoint != visited.back()) {
                visited.push_back(brain.nextWayPoint);
                // visited.end()[-2] is the waypoint just given up; the boss must be near it at
                // that moment, which shows that it moved on by arriving and not by a timer.
                EXPECT_LT(Distance(boss->Host().Position(), brain.m_WayPoints[visited.end()[-2]].position), 1.5f);
            }
            return visited.size() == 5;
        },
        20);
    // The list starts with the initial 0, and the last two entries show that the route wraps
    // round. If the 20 s run out first, the list is too short and fails here.
    EXPECT_THAT(visited, ::testing::ElementsAre(0, 1, 2, 0, 1));
}

TEST_F(BossTest, AnAttackDuringAnotherIsSkippedAndThePlayerBesideCountsAsInRange) {
    const auto boss = Spawn(Node("start"));
    auto& brain = *boss->m_StateController;
    BossShooting& shooting = *boss->m_Shooting;
    RangeDecision near;
    near.range = 3;
    RunFrames();
    // Set by hand, as the boss stands 20 m off and the range is 3: the flag alone must be enough
    // to count as in range.
    shooting.playerBeside = true;
    EXPECT_TRUE(near.Decide(brain)) << "20 m away";
    shooting.Atack(0);
    // Once an attack is running the decision answers false, even with the flag still set, so the
    // graph does not ask for another.
    EXPECT_FALSE(near.Decide(brain));
    RunFrames(3);
    // The first attack is still playing after three frames, so this one must be dropped and not
    // queued.
    shooting.Atack(1);
    EXPECT_TRUE(RunUntil([&] { return CountOf<SmashShot>() > 0; }, 1));
    // The count is taken only when the boss is free again; any earlier and a second, late shot
    // could be missed.
    EXPECT_TRUE(RunUntil([&] { return shooting.m_AnimationController->CanPlayAction(); }, 2));
    EXPECT_EQ(CountOf<SmashShot>(), 1) << "one clip, one shot";
}

// The boss sees the hero along its eyes' line, within its look range and with nothing solid between, but not itself.
TEST_F(BossTest, ItSeesTheHeroAheadWithinRangeAndNotThroughAWall) {
    const auto boss = Spawn(Node("start"));
    // The capsule reaches from 0 to 3 m and so surrounds the eyes at 2 m, on a layer the look
    // includes. A look that did not leave out the boss's own body would stop there.
    Build(R"({"layer": "Character", "CapsuleCollider": {"Radius": 0.8, "Height": 3, "Center": [0, 1.5, 0]}})",
          &boss->Host());
    StateController& brain = *boss->m_StateController;
    EnemyStats& stats = *brain.m_EnemyStats;
    LookDecision look;
    // The mask needs both layers: one to find the hero, the other so that a wall can block the
    // view.
    look.LookMask = LayerMask::Of({"Character", "SimpleStaticObject"});
    struct Case {
        const char* what;
        Vec3 facing;
        float range;
        bool wall;
        bool sees;
    };
    // The hero is 20 m away at the origin, so facing kBack looks at him from z = 20; a range of 40
    // covers him and 15 does not. The wall at z = 10 stands halfway.
    for (const Case& c : {Case{"ahead", kBack, 40, false, true},
                          {"beyond its range", kBack, 15, false, false},
                          {"behind a wall", kBack, 40, true, false},
                          {"behind it", kForward, 40, false, false}}) {
        boss->Host().SetRotation(Facing(c.facing, kUp));
        stats.lookRange = c.range;
        const auto wall =
            c.wall
                ? Build(
                      R"({"layer": "SimpleStaticObject", "position": [0, 0, 10], "BoxCollider": {"Size": [6, 6, 1]}})")
                : nullptr;
        RunFrames();
        // The controller keeps its target between looks, so it is cleared to make each case show
        // what this one look found.
        brain.chaseTarget = nullptr;
        EXPECT_EQ(look.Decide(brain), c.sees) << c.what;
        EXPECT_EQ(brain.chaseTarget == &Hero().Host(), c.sees) << c.what;
        if (wall) wall->Destroy();
    }
}

// A boss with no chase target of its own goes after the hero's own body, not after the ragdoll that stands for it.
TEST_F(BossTest, ABossWithoutAChaseTargetTakesTheHerosBody) {
    SwitchToPlainHero();
    // The ragdoll has to be in place before the boss is spawned, because the boss picks its target
    // when it starts.
    Hero().ReplaceOnRagdoll(true, false);
    ASSERT_TRUE(Hero().CurrentRagdoll());
    const auto boss = Spawn(Node("start"));
    RunFrames();
    EXPECT_EQ(boss->m_StateController->chaseTarget, &Hero().Host());
}

// A switch leaves the old body in the scene, put away; the new one tells the boss's graph where the hero is now.
TEST_F(BossTest, AfterASwitchTheHerosNewBodyPointsTheChaseAtItself) {
    Pack::Provide("test/boss/later.json", R"({"$type": "TimeOverStateDesition", "time": 0.5})");
    // Both port names are empty, so this transition never changes the state. It is there because
    // asking the decision also sets the chase target.
    const auto follow = R"({"decision": "bosses/ai/hero_found", "truePortName": "", "falsePortName": ""})";
    const auto boss = Spawn(
        Node("start", Transition("later", "on"), R"(, {"Name": "on", "Output": true, "Connections": ["follow"]})") +
        "," + Node("follow", follow));
    const StateController& brain = *boss->m_StateController;
    RunFrames();
    // Keeps hold of the first body, since Hero() refers to the new one after the switch.
    const Ref<Object> robot = &Hero().Host();
    EXPECT_EQ(brain.chaseTarget, robot);
    SwitchToPlainHero();
    RunFrames();
    EXPECT_EQ(brain.chaseTarget, robot) << "the put-away body, for as long as nothing points elsewhere";
    // Half a second takes the start state past its limit and into "follow", whose decision then
    // moves the chase to the new body.
    RunSeconds(0.5f);
    EXPECT_EQ(brain.currentState()->Name, "follow");
    EXPECT_EQ(brain.chaseTarget, &Hero().Host());
    EXPECT_NE(brain.chaseTarget, robot);
}

}  // namespace
