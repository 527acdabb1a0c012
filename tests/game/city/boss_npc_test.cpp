/*
 * Tests the boss that walks the city as a humanoid: its difficulty tier, the respawner that makes
 * it and puts it away, and its walking and dodging in front of the hero. Bosses come from a
 * respawner, which works when enabled and returns its living boss to the pool when disabled. Loops
 * therefore disable the respawner at the end of each round, so that the next one starts without
 * the old boss.
 */
#include "engine/render/camera.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/city/bosses/boss_respawner.hpp"
#include "game/city/bosses/boss_smart_humanoid_controller.hpp"
#include "game/city/bosses/boss_weapon_controller.hpp"
#include "game/city/statuses/body_part_damage_reciever.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::Enemy;
using Status = BossSmartHumanoidController::BossStatus;

namespace {

class BossNpcTest : public PeopleTest {
protected:
    // Enough health that the hero outlives whatever the bosses do to him while the tests run.
    BossNpcTest() { Hero().Health->Setup(1e6f, 1e6f); }

    /// Disabled, as the scene has it, with a placeholder.
    static Ref<BossRespawner> Respawner(float respawnTime) {
        // The doubled braces are fmt's escape for single ones; only the lone pair takes the
        // respawn time.
        return Build(fmt::format(R"({{"position": [0, 0, 30], "BossRespawner": {{"enabled": false,
            "ObjectPrefab": "@people/boss", "RespawnTime": {}}}, "children": {{"Placeholder": {{}}}}}})",
                                 respawnTime))
            ->Find<BossRespawner>();
    }

    static int LiveBosses() { return Count(Scenes::FindAll<BossSmartHumanoidController>()); }
};

TEST_F(BossNpcTest, ItsTierFollowsThirdsOfItsHealth) {
    // With a maximum of 300 the limits are 200 and 100, and each limit belongs to the harder tier:
    // 201 is Easy, 200 is Normal, 100 is Hard. Health above the maximum, as 301, fits no third and
    // comes out as Hard.
    const std::vector<std::pair<float, Status>> table{{300, Status::Easy},   {201, Status::Easy}, {200, Status::Normal},
                                                      {101, Status::Normal}, {100, Status::Hard}, {0, Status::Hard},
                                                      {301, Status::Hard}};
    for (const auto& [health, status] : table)
        EXPECT_EQ(BossSmartHumanoidController::StatusFor(health, 300), status) << health;
}

TEST_F(BossNpcTest, TheRespawnerMakesOneBossAtATimeAndWaitsAfterAKill) {
    const auto respawner = Respawner(60);
    RunFrames();
    EXPECT_EQ(respawner->Host().ChildCount(), 0) << "the placeholder is gone";
    respawner->SetEnabled(true);
    RunFrames(3);
    ASSERT_TRUE(respawner->HasBoss());
    EXPECT_EQ(LiveBosses(), 1);
    const auto first = respawner->Boss();

    // Disabling takes away a boss that is still alive, which is not a kill, so enabling again
    // gives one after a few frames instead of after 60 s.
    respawner->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(first->Active()) << "back in the pool";
    respawner->SetEnabled(true);
    RunFrames(3);
    EXPECT_TRUE(respawner->HasBoss()) << "none was killed";

    respawner->Boss()->FindInChildren<HitEntity>()->Die(&Hero());
    RunFrames();
    respawner->SetEnabled(false);
    // The wait goes on while the respawner is disabled: 30 s after the kill is too early, and the
    // further 31 s make 61, past the 60 s respawn time.
    RunSeconds(30);
    respawner->SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(respawner->HasBoss()) << "killed 30 s ago";
    respawner->SetEnabled(false);
    RunSeconds(31);
    respawner->SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(respawner->HasBoss());
}

TEST_F(BossNpcTest, ItWalksAtThePlayerOnlyFromTenMetresOff) {
    // The two ranges lie just either side of the 10 m limit: from 9.9 m the boss must keep its
    // place, from 10.1 m it must come closer.
    for (const float range : {9.9f, 10.1f}) {
        const auto respawner = Build(fmt::format(R"({{"position": [0, 0, {}], "rotation": [0, 180, 0],
            "BossRespawner": {{"ObjectPrefab": "@people/boss", "RespawnTime": 0}}}})",
                                                 range))
                                   ->Find<BossRespawner>();
        RunSeconds(2);
        const float now = Distance(respawner->Boss()->Position(), Hero().Host().Position());
        if (range < 10)
            EXPECT_NEAR(now, range, 0.05f);
        else
            EXPECT_LT(now, 10.05f);
        respawner->SetEnabled(false);
        RunFrames();
    }
}

// The boss dodges only a gun that the camera holds on a part of a boss's body.
TEST_F(BossNpcTest, ItStepsAsideWhileTheHerosGunIsOnABossesBody) {
    const auto pistol =
        Build(R"({"GameItemWeapon": {"ID": 7, "Weapon": "@weapons/pistol"}})")->Find<Game::Items::GameItemWeapon>();
    struct Case {
        const char* what;
        bool armed;
        const char* faction;
        bool dodges;
    };
    for (const Case& c : {Case{"fists on the boss", false, "Boss", false},
                          {"a gun on the boss", true, "Boss", true},
                          {"a gun on another's body", true, "Police", false}}) {
        if (c.armed) {
            // The pistol has to be in slot 2 before that slot is chosen.
            Heroes().WeaponController->EquipWeapon(pistol, 2);
            Heroes().WeaponController->ChooseSlot(2);
        } else {
            Heroes().WeaponController->ActivateFists();
        }
        const auto respawner = Build(R"({"position": [0, 0, 8], "rotation": [0, 180, 0],
            "BossRespawner": {"ObjectPrefab": "@people/boss", "RespawnTime": 0}})")
                                   ->Find<BossRespawner>();
        RunFrames(3);
        const auto eye = Game::Character::TargetManager::Instance()->ViewCamera();
        ASSERT_TRUE(eye);
        // Where the camera looks, as a collider of a body would stand there.
        const Vec3 aimed = eye->Host().Position() + eye->Host().Forward() * 6.0f;
        Build(fmt::format(R"({{"layer": "Character", "position": [{}, {}, {}], "BoxCollider": {{"Size": [1, 1, 1]}},
                               "BodyPartDamageReciever": {{"Faction": "{}"}}}})",
                          aimed.x, aimed.y, aimed.z, c.faction))
            ->Find<BodyPartDamageReciever>()
            ->RerouteEntity = respawner->Boss()->FindInChildren<HitEntity>();
        const Vec3 start = respawner->Boss()->Position();
        RunSeconds(2);
        // The boss faces the hero along z, so only movement in x counts as a step aside; walking
        // nearer does not.
        const float aside = std::abs(respawner->Boss()->Position().x - start.x);
        if (c.dodges)
            EXPECT_GT(aside, 0.5f) << c.what;
        else
            EXPECT_LT(aside, 0.1f) << c.what;
        respawner->SetEnabled(false);
        RunFrames();
    }
}

TEST_F(BossNpcTest, TheFirstBossWeaponControllerIsRegisteredAndTakesItsBossesHealth) {
    const auto first = Place("mobster", {0, 0, 40});
    // A value other than 0, so that the 0 expected for currentHealth below cannot have been read
    // from this character.
    first->Health->Current = 70;
    // The controller sits on a child of the character. Since it looks for a status on its own
    // object only, it finds none and its health stays 0.
    const auto firstHolder = Build(R"({"BossWeaponController": {}})", &first->Host())->Find<BossWeaponController>();
    Build(R"({"BossWeaponController": {}})", &Place("gangster", {0, 0, 45})->Host());
    RunFrames(2);
    // A second controller was built after the first, and the registered instance must still be the
    // first.
    EXPECT_EQ(BossWeaponController::Instance(), firstHolder);
    EXPECT_FALSE(firstHolder->humanoidStatusNpc) << "it looks on its own object only";
    EXPECT_EQ(firstHolder->currentHealth, 0);
}

}  // namespace
