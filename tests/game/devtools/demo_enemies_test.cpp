/*
 * Places demo enemies at chosen distances from the hero and follows their strikes, their deaths
 * and the counters those deaths feed. Strikes are seen through the hero's hit event and health.
 * Deaths add to a corpse counter shared by the enemies, so tests that compare it set it first. The
 * spawner and the health bar are checked on their own.
 */
#include "game/devtools/demos/demo_enemies.hpp"
#include "game/devtools/demos/zombie_demo.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using Game::Demo::EnemyAI;
using Game::Demo::HealthBar;
using Game::Demo::ZombieHUD;
using Game::Demo::ZombieSpawner;

namespace {

/// The hero at the origin, with enemies built beside him.
class DemoEnemiesTest : public HeroTest {
protected:
    // The component type is a parameter, so the same helper builds subclasses. One run of frames
    // has already passed when it returns, so an enemy in reach has struck by then.
    Ref<EnemyAI> Enemy(Vec3 position, std::string_view kind = "EnemyAI") {
        const Ref<Object> enemy = Build(fmt::format(R"({{"{}": {{"Health": {{"Max": 30}}}}}})", kind));
        enemy->SetPosition(position);
        RunFrames();
        return enemy->Find<EnemyAI>();
    }

    float Lost() const { return player->Health->Max - player->Health->Current; }

    Ref<Game::Character::Player> player = Hero();
};

TEST_F(DemoEnemiesTest, StrikesAtOnceInReachAndThenOncePerTimeout) {
    int strikes = 0;
    // The listener is added before the enemy is built, because the first strike falls inside
    // Enemy().
    player->OnHitEvent.Add({}, "count", [&](Ref<HitEntity>) { ++strikes; });
    const Ref<EnemyAI> enemy = Enemy({0, 0, 1.5f});
    EXPECT_EQ(strikes, 1) << "the first frame in reach";
    EXPECT_EQ(player->LastHitOwner, enemy);
    EXPECT_EQ(player->LastDamageType, DamageType::Bullet);
    EXPECT_GT(Lost(), 0);
    RunSeconds(0.9f);
    EXPECT_EQ(strikes, 1);
    // This brings the time since the first strike to about 1.1 s, past the timeout that had not
    // yet run out at 0.9 s.
    RunSeconds(0.2f);
    EXPECT_EQ(strikes, 2);
}

TEST_F(DemoEnemiesTest, OutOfReachDoesNotStrike) {
    Enemy({0, 0, 2.5f});
    RunSeconds(0.5f);
    EXPECT_EQ(Lost(), 0);
}

TEST_F(DemoEnemiesTest, AHitMakesItAggressive) {
    const Ref<EnemyAI> enemy = Enemy({0, 0, 10});
    EXPECT_FALSE(enemy->Aggresive);
    enemy->OnHit(DamageType::Bullet, player, 5, kZero, kZero);
    EXPECT_TRUE(enemy->Aggresive);
}

TEST_F(DemoEnemiesTest, ClearsAnOldCorpseOnlyOnceThereAreMoreThanTen) {
    struct Case {
        int corpsesBefore;
        bool cleared;
    };
    // Dying raises the counter first: 9 becomes 10, which is not more than ten, so the corpse
    // stays. 10 becomes 11, so it is cleared and the counter drops back to 10.
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        *EnemyAI::corpseCounter = c.corpsesBefore;
        const Ref<EnemyAI> enemy = Enemy({0, 0, 10});
        enemy->Die();
        EXPECT_EQ(*EnemyAI::corpseCounter, c.corpsesBefore + 1);
        RunSeconds(4.9f);
        EXPECT_TRUE(enemy) << "before five seconds";
        RunSeconds(0.2f);
        // The reference turns empty once its object is destroyed.
        EXPECT_EQ(!enemy, c.cleared) << c.corpsesBefore;
        EXPECT_EQ(*EnemyAI::corpseCounter, c.corpsesBefore + (c.cleared ? 0 : 1));
        // Else it would be the old corpse that the next case clears.
        if (enemy) enemy->Host().DestroyNow();
    }
}

TEST_F(DemoEnemiesTest, ADeadZombieCountsTwiceAndOnTheCounter) {
    Build(R"({"ZombieHUD": {}})");
    RunFrames();
    *EnemyAI::corpseCounter = 0;
    Enemy({0, 0, 10}, "Zombie")->Die();
    Enemy({0, 0, 12}, "CaveWorm")->Die();
    // The zombie adds two and the worm one.
    EXPECT_EQ(*EnemyAI::corpseCounter, 3);
    const Ref<ZombieHUD> hud = ZombieHUD::Instance();
    EXPECT_EQ(hud->Zombies(), 1);
    EXPECT_EQ(hud->Worms(), 1);
}

TEST_F(DemoEnemiesTest, HellComesOnce) {
    const Ref<ZombieSpawner> spawner = Build(R"({"ZombieSpawner": {"Zombie": "Zombie", "Worm": "Worm"},
        "children": {"Zombie": {"active": false, "EnemyAI": {}}, "Worm": {"active": false, "EnemyAI": {}}}})")
                                           ->Find<ZombieSpawner>();
    // Inactive objects are included, so the two switched-off templates are already part of the
    // count taken before.
    const auto count = [] { return Scenes::FindAll<EnemyAI>(Inactive::Include).size(); };
    const std::size_t before = count();
    spawner->SpawnHellOnce();
    EXPECT_EQ(count(), before + 20);
    spawner->SpawnHellOnce();
    EXPECT_EQ(count(), before + 20);
}

TEST_F(DemoEnemiesTest, AHealthBarKeepsANegativeHealthJustAboveNothing) {
    const Ref<HealthBar> bar = Build(R"({"HealthBar": {}})")->Find<HealthBar>();
    bar->SetHealth(-5);
    EXPECT_FLOAT_EQ(bar->Health(), 0.1f);
    bar->SetHealth(40);
    EXPECT_FLOAT_EQ(bar->Health(), 40);
}

}  // namespace
