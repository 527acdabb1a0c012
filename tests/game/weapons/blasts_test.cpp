/*
 * Sets off explosions, rockets, homing projectiles and lingering damage areas among dummies and
 * checks who is hurt, how much and how often. Blasts are taken from the shared pool and started
 * with Init, while projectiles are launched by an armed weapon and need simulated time to arrive.
 * Many tests also count the pooled objects in use, since a blast or rocket that is not handed back
 * would stay counted there.
 */
#include "game/character/transformation/transformer.hpp"
#include "game/weapons/areas/damage_over_time_area.hpp"
#include "game/weapons/explosions/explosion.hpp"
#include "game/weapons/projectiles/projectile.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"
#include "tests/game/weapons/range_test.hpp"

using namespace engine;
using namespace Game::Weapons;

namespace {

class BlastsTest : public RangeTest {
protected:
    // Only places the blast; it does its damage when the caller calls Init on it.
    static Ref<Game::Effects::Explosion> ExplosionAt(Vec3 position) {
        return Game::GlobalComponent::PoolManager::Instance()->GetFromPool<Game::Effects::Explosion>(
            Assets::Template("weapons/explosions/blast"), position);
    }

    // The radius grows from 1 by 2 a second, so it reaches its 5 m after 2 s of the 4 s that the
    // area lasts.
    static Ref<DamageOverTimeArea> AreaAt20() {
        return Build(R"({"layer": "Strike", "position": [20, 1, 0], "SphereCollider": {}, "DamageOverTimeArea": {
            "EffectDuration": 4, "AffectedLayers": ["Character"], "MinRadius": 1, "MaxRadius": 5, "GrowPerSecond": 2}})")
            ->Find<DamageOverTimeArea>();
    }
};

TEST_F(BlastsTest, DamageFallsWithDistanceComesOnceAndSparesTheShelteredAndTheIgnored) {
    const auto near = Dummy({52.5f, 0, 0});
    // A second collider on the same entity: the blast meets both, but the loss must be that of one
    // hit.
    AddBodyPart(near);
    const auto far = Dummy({44.5f, 0, 0});
    const auto sheltered = Dummy({50, 0, 4});
    const auto ignored = Dummy({50, 0, -2});
    Build(R"({"layer": "SimpleStaticObject", "position": [50, 1, 2], "BoxCollider": {}})");

    ExplosionAt({50, 1, 0})->Init(shooter, 100, 10, {ignored->Host()});
    // Damage falls in a straight line to 0 at 10 m, measured to the dummy's surface, 0.5 m from
    // its middle. Near is 2 m away and loses 100 * (1 - 2 / 10) = 80; far is 5 m away and loses
    // 50.
    EXPECT_NEAR(Lost(near), 80, 0.5f);
    EXPECT_NEAR(Lost(far), 50, 0.5f);
    EXPECT_EQ(Lost(sheltered) + Lost(ignored), 0);
    EXPECT_EQ(far->LastHitOwner, shooter);
    // No frame has run since Init, so the blast has to be back in its pool by the time Init
    // returns.
    EXPECT_EQ(InUse("Blast"), 0);
}

TEST_F(BlastsTest, ThePlayersRocketsCarryTheUpgradesAndSpareThePlayer) {
    BecomePlayer();
    // The layer and the collider make the player somebody a blast could find, so his full health
    // at the end means that he was spared.
    player->Host().SetLayer(Layers::Named("Character"));
    player->Host().Add<SphereCollider>();
    player->Health->Setup(100, 100);
    SetStat(Game::Character::Stats::StatsList::ExplosionDamageMult, 2);
    const auto dummy = Dummy({0, 0, 3});
    const auto launcher = Arm<RangeWeaponProjectile>(R"({"extends": "weapons/npc/rocket_tube"})");
    launcher->Attack(shooter, kForward);
    RunSeconds(0.5f);
    // The upgrade doubles the blast alone; the damage by contact is counted once, as the launcher
    // has it.
    EXPECT_NEAR(Lost(dummy), launcher->Damage + 2 * launcher->Projectile->Find<Projectile>()->ExplosionDamage, 3);
    ExplosionAt(kUp)->Init(nullptr);
    EXPECT_EQ(player->Health->Current, 100);
}

// While the hero changes form, the landing and smash blasts do nothing, and each goes back to its pool at once.
TEST_F(BlastsTest, ABlastSetOffWhileTheHeroChangesFormHurtsNobodyAndGoesBackToItsPool) {
    BecomePlayer();
    const auto transformer = player->Host().Add<Game::Character::Transformer>();
    transformer->transformating = true;
    player->Transformer = transformer;
    const auto dummy = Dummy({52, 0, 0});
    for (int blast = 0; blast < 3; ++blast) ExplosionAt({50, 1, 0})->Init(nullptr);
    EXPECT_EQ(Lost(dummy), 0);
    EXPECT_EQ(InUse("Blast"), 0);
}

TEST_F(BlastsTest, LightBodiesAreNotPushed) {
    for (const float mass : {3.0f, 5.0f}) {
        const auto body = Build(R"({"layer": "SmallDynamic", "position": [52, 1, 0], "SphereCollider": {},
            "Body": {"UseGravity": false}, "RagdollMark": {}})")
                              ->Find<Body>();
        body->Mass = mass;
        // The damage is 0, so only the push is looked at. The body of 3 has to stay where it is
        // and the body of 5 has to move off along x.
        ExplosionAt({50, 1, 0})->Init(shooter, 0, 10, 2);
        RunFrames();
        EXPECT_EQ(body->Velocity().x > 1, mass > 4.5f);
        // Removed so that the next body does not appear inside this one.
        body->Host().Destroy();
    }
}

TEST_F(BlastsTest, ARocketHurtsByContactAndBlastAndAMissIsRetired) {
    const auto launcher = Arm<RangeWeaponProjectile>(R"({"extends": "weapons/npc/rocket_tube"})");
    const auto target = Dummy({0, 0, 20});
    const auto bystander = Dummy({3, 0, 20});
    launcher->Attack(shooter, target);
    ASSERT_TRUE(RunUntil([&] { return InUse("HostileRocket") == 0; }, 2));
    EXPECT_GT(Lost(bystander), 0);
    // The bystander, 3 m aside, is hurt by the blast alone. The target takes the contact damage as
    // well and a stronger blast, being nearer.
    EXPECT_GT(Lost(target), Lost(bystander) + launcher->Damage);

    RunSeconds(2);
    launcher->RechargeFinish();
    launcher->Attack(shooter, kUp);
    // A rocket that hits nothing is retired between 29.9 and 30.1 s after its launch.
    RunSeconds(29.9f);
    EXPECT_EQ(InUse("HostileRocket"), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(InUse("HostileRocket") + InUse("explosion"), 0);
}

TEST_F(BlastsTest, AHomingProjectileRisesFirstAndThenRunsItsTargetDown) {
    const auto launcher = Arm<RangeWeaponProjectile>(R"({"extends": "weapons/vehicle/mech_rockets"})");
    const auto target = Dummy({0, 0, -30});
    // Aiming at oneself launches nothing.
    launcher->HomingAttack(shooter, shooter);
    EXPECT_EQ(InUse("Seeker"), 0);

    launcher->HomingAttack(shooter, target);
    RunFrames(8);
    EXPECT_GT(Game::GlobalComponent::PoolManager::Instance()->GetItemInUse<Body>(1).at(0)->Host().Position().y, 3);
    EXPECT_TRUE(RunUntil(
        [&] {
            // The target walks aside at 5 m a second, so a projectile flying to its first position
            // would miss. A loss above the contact damage means that the blast has reached it too.
            target->Host().Move(kRight * 5.0f * Time::Step());
            return Lost(target) > launcher->Damage;
        },
        3));
    EXPECT_EQ(Lost(shooter), 0);
}

TEST_F(BlastsTest, AnAreaGrowsTicksOnceForEachEntityAndStartsSmallWhenReused) {
    const auto area = AreaAt20();
    const auto inside = Dummy({20, 0, 0});
    AddBodyPart(inside);
    const auto atTheRim = Dummy({25, 0, 0});
    area->Activate(shooter);
    RunSeconds(4.5f);
    EXPECT_FALSE(area->IsActive());
    // One tick takes 100, so the dummy inside met three, its extra body part adding none. The one
    // at the rim met two: its surface is 4.5 m away, and the radius gets there only after 1.75 s.
    EXPECT_EQ(Lost(inside), 300);
    EXPECT_EQ(Lost(atTheRim), 200);

    area->Activate(shooter);
    // Strikes at once after the restart. The rim gains nothing, so the radius is back at its small
    // start and not at the 5 m it had reached.
    area->HitThemAll();
    EXPECT_EQ(Lost(inside), 400);
    EXPECT_EQ(Lost(atTheRim), 200);
}

TEST_F(BlastsTest, AnAreaKeepsWhoIsPartlyInsideAndForgetsWhoWasPooled) {
    const auto area = AreaAt20();
    const auto staying = Dummy({20, 0, 0});
    const auto limb = AddBodyPart(staying);
    const auto pooled = Dummy({20, 0, 0});
    area->Activate(shooter);
    // Lets the area take in both dummies before one is half removed and the other switched off.
    RunFrames(2);

    limb->SetPosition({40, 0, 0});
    // Moved while inactive, so it never leaves the area by walking out, and must still be
    // forgotten when it is active again elsewhere.
    pooled->Host().SetActive(false);
    pooled->Host().SetPosition({60, 0, 0});
    pooled->Host().SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(Lost(staying), 100);
    EXPECT_EQ(Lost(pooled), 0);
}

}  // namespace
