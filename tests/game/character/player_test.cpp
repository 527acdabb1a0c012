/*
 * Checks what the hero suffers and what it costs: damage, falls, collisions, stamina, death and
 * the price of coming back. Blows go straight to the hero's own handlers where the amount matters,
 * while sprinting and flying go through simulated keys. Several tests also swap the default robot
 * for another hero and back, to see which state goes along. Deaths run as sequences over time, so
 * those tests have to step frames before they look at the outcome.
 */
#include "engine/input/input_feed.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player_die_manager.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/foundation/services/gameplay_utils.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "game/shop/items/game_item_weapon.hpp"
#include "game/ui/hud/danger_indicator.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class PlayerTest : public HeroTest {
protected:
    static PlayerDieManager& Deaths() { return *PlayerDieManager::Instance(); }
    static float Health() { return Hero().Health->Current; }
    static Vec3 Position() { return Hero().Host().Position(); }

    // Removes the fade and the message, so that a revival takes little time, and fixes the purse
    // so that fees can be read as differences.
    static void HurryDeaths() {
        Deaths().BlackScreenLevel = 0;
        Deaths().DeadMessage.clear();
        PlayerInfoManager::SetMoney(5000);
    }

    /// Tells the hero of a blow from another's object, along z.
    void Bump(float speedAlongZ) {
        // The other object stands far away, so that physics adds no contact of its own; the blow
        // is only what the call below reports. Its velocity and contact normal point the same way
        // along z.
        const Ref<Object> other = Build(R"({"layer": "BigDynamic", "position": [50, 0, 50], "SphereCollider": {}})");
        Hero().OnCollisionBegin({.object = other,
                                 .collider = other->Find<Collider>(),
                                 .contacts = {{kZero, kForward * Sign(speedAlongZ)}},
                                 .relativeVelocity = kForward * speedAlongZ});
    }
};

TEST_F(PlayerTest, ReviveIsOfferedForRawDamageThatLeavesOneOrLess) {
    struct Case {
        float damage;
        bool videos, immortal, offered;
        float health;
    };
    // A health of 51 less 49 leaves 2, which is too much for an offer, while 50 leaves 1 and
    // brings one. The damage is then held back, so the health still reads 51. Without videos the
    // same hit simply lands, and an immortal hero neither loses health nor gets an offer.
    for (const Case c : {Case{49, true, false, false, 2},
                         {50, true, false, true, 51},
                         {50, false, false, false, 1},
                         {500, true, true, false, 51}}) {
        SetVideos(c.videos);
        Hero().Immortal = c.immortal;
        Hero().Health->Current = 51;
        Hurt(c.damage);
        EXPECT_EQ(GameplayUtils::OnPause(), c.offered) << c.damage;
        EXPECT_EQ(Health(), c.health);
        // Taking the reward ends the pause, without which the next row would start paused.
        if (c.offered) PopupReward::Instance()->GetReward();
    }
}

TEST_F(PlayerTest, TheDeadGetNoReviveAndRaiseNoDiedEvent) {
    // The listener is added before the fatal hit, so neither that hit nor the one on the dead hero
    // may raise the event.
    Hero().DiedEvent.Add({}, "died", [] { ADD_FAILURE(); });
    Hurt(1000);
    // Videos come on only now: with them on before, the first hit would have brought the offer
    // instead of death.
    SetVideos(true);
    Hurt(1000);
    EXPECT_TRUE(Hero().Dead);
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(PlayerTest, FallsHurtByTheSquareOfTheExcessSpeed) {
    SwitchToPlainHero();
    Hero().rigidbody->Mass = 75;
    // Ten metres a second do no harm yet. At 14 the excess is 4, and its square gives the 16
    // points checked below.
    Hero().OnFallImpact({0, -10, 0});
    EXPECT_FALSE(Hero().CurrentRagdoll());
    Hero().OnFallImpact({0, -14, 0});
    EXPECT_EQ(Health(), Hero().Health->Max - 16);
    EXPECT_TRUE(Hero().CurrentRagdoll()->FindInChildren<Game::Enemy::RagdollWakeUper>());
}

TEST_F(PlayerTest, AFatalFallLeavesNoRagdollThatWakes) {
    SwitchToPlainHero();
    Hero().OnFallImpact({0, -60, 0});
    EXPECT_TRUE(Hero().Dead);
    EXPECT_FALSE(Hero().CurrentRagdoll()->FindInChildren<Game::Enemy::RagdollWakeUper>());
}

TEST_F(PlayerTest, ABlowFromBehindCountsDoubleAndImmunityIsCounted) {
    SwitchToPlainHero();
    // The hero faces along positive z, so a negative speed comes from the front and does no damage
    // at 6. From behind the same speed counts double, 12 points.
    Bump(-6);
    EXPECT_EQ(Health(), Hero().Health->Max);

    // The count goes 0, 1, 2, 1, so one grant is still open. Were the first release to take it to
    // -1, the calls would end at 0 and the next blow would knock the hero down. Immunity stops the
    // ragdoll, not the damage.
    for (const bool immune : {false, true, true, false}) Hero().SetRDCollInvul(immune);
    Bump(6);
    EXPECT_EQ(Health(), Hero().Health->Max - 12);
    EXPECT_FALSE(Hero().CurrentRagdoll());

    Hero().SetRDCollInvul(false);
    Bump(6);
    EXPECT_TRUE(Hero().CurrentRagdoll());
}

TEST_F(PlayerTest, TheLastHitLaunchesTheRagdollUpToALimitButNeverARobot) {
    // The default hero is the robot, which gives no ragdoll even when asked for one directly.
    Hero().ReplaceOnRagdoll(true, false);
    EXPECT_FALSE(Hero().CurrentRagdoll());

    SwitchToPlainHero();
    // The last hit sets the direction of the launch, and a damage of 80 is enough to reach the
    // limit of 7 metres a second on the bones.
    Hero().OnHit(DamageType::Instant, nullptr, 80, kZero, kRight);
    Hero().ReplaceOnRagdoll(true, false);
    for (const auto& bone : Hero().CurrentRagdoll()->FindAllInChildren<Body>())
        EXPECT_TRUE(Near(bone->Velocity(), {7, 0, 0}));
}

TEST_F(PlayerTest, StaminaRefillsOnlyAfterARestAndSprintNeedsASecondsWorth) {
    CharacterStat& stamina = Hero().Stamina();
    InputFeed::Key("Left Shift", true);
    RunSeconds(1);
    EXPECT_TRUE(Hero().IsSprinting());
    EXPECT_GT(Position().z, 2) << "a sprint runs ahead without the stick";
    EXPECT_NEAR(stamina.Max - stamina.Current, Hero().StaminaPerSprint, 0.5f);

    // Three quarters of a second's worth is too little to sprint on. The value is also kept, to
    // show that nothing is refilled during the first 1.3 s of rest.
    const float left = stamina.Current = Hero().StaminaPerSprint * 0.75f;
    RunFrames(2);
    EXPECT_FALSE(Hero().IsSprinting());
    InputFeed::Key("Left Shift", false);
    RunSeconds(1.3f);
    EXPECT_EQ(stamina.Current, left);
    RunSeconds(0.5f);
    EXPECT_GT(stamina.Current, left);
}

TEST_F(PlayerTest, OnlyFlyingTooHighHurts) {
    // Regeneration would hide part of the damage, so the difference from the maximum is pure loss.
    Hero().Health->RegenPerSecond = 0;
    Hero().animController->UseSuperFly = true;
    // A limit below the ground puts even a standing hero above it. Since the half second on foot
    // costs nothing, height hurts only in flight.
    Hero().animController->MaxHigh = -1;
    RunSeconds(0.5f);
    EXPECT_EQ(Health(), Hero().Health->Max);

    for (const auto& button : Hero().animController->FlyInputs) button->SetActive(true);
    RunFrames(2);
    InputFeed::Key("F", true);
    ASSERT_TRUE(RunUntil([] { return Hero().IsFlying(); }, 1));
    InputFeed::Key("F", false);
    RunSeconds(1);
    EXPECT_NEAR(Hero().Health->Max - Health(), 25, 2);
    EXPECT_TRUE(Game::UI::DangerIndicator::Instance()->IsActive);
}

TEST_F(PlayerTest, SwitchingCarriesTheConditionOverAndBack) {
    const Ref<Player> robot = Hero();
    Heroes().ResetPlayer();
    RunFrames(2);
    ASSERT_TRUE(robot && robot->Live()) << "resetting the default hero does nothing";

    // Health is carried as a share, 30 of 100 becoming 0.3 of the runner's own maximum, while
    // stamina is carried as the plain number 40.
    robot->Health->Setup(30, 100);
    robot->Stamina().Current = 40;
    Heroes().SwitchPlayer(Assets::Template("characters/heroes/runner"), {5, 0, 5});
    EXPECT_FLOAT_EQ(Health(), 0.3f * Hero().Health->Max);
    EXPECT_EQ(Hero().Stamina().Current, 40);
    // The default hero is only switched off, since the way back needs the same object again.
    EXPECT_FALSE(robot->Host().Active());

    const Ref<Player> runner = Hero();
    Heroes().ResetPlayer();
    // The robot has been switched away from and back. Had its handlers been added a second time,
    // one jump would cost twice the stamina.
    Hero().animController->JumpEvent();
    EXPECT_EQ(robot->Stamina().Current, 40 - robot->StaminaPerJump) << "a jump is paid once";
    RunFrames(2);
    // The runner is destroyed with some delay, so its reference is empty only after a few frames.
    EXPECT_FALSE(runner);
    EXPECT_TRUE(Near(Position(), {5, 0, 5}, 0.1f));
}

TEST_F(PlayerTest, TheNextHeroHoldsWhatTheLastOneHeld) {
    const auto pistol =
        Build(R"({"GameItemWeapon": {"ID": 7, "Weapon": "@weapons/pistol"}})")->Find<Game::Items::GameItemWeapon>();
    // The slot is filled under one hero and emptied under another, so both changes have to cross a
    // switch. Slot 0 shows that emptying one slot leaves the others alone.
    Heroes().WeaponController->EquipWeapon(pistol, 2);
    SwitchToPlainHero();
    EXPECT_FALSE(Heroes().WeaponController->WeaponSlotIsEmpty(2));

    Heroes().WeaponController->UnEquipWeapon(2);
    Heroes().ResetPlayer();
    EXPECT_TRUE(Heroes().WeaponController->WeaponSlotIsEmpty(2));
    EXPECT_FALSE(Heroes().WeaponController->WeaponSlotIsEmpty(0));
}

TEST_F(PlayerTest, TheSightLineLooksOnlyAsFarAsItIsAsked) {
    // The wall stands at 60, between the hero and the target at 80. The default look ends before
    // it and so reports a free view; a look of 100 meets the wall.
    Build(R"({"layer": "SimpleStaticObject", "position": [0, 0, 60], "BoxCollider": {"Size": [4, 9, 1]}})");
    const auto target = Build(R"({"position": [0, 0, 80], "HitEntity": {}})")->Find<HitEntity>();
    EXPECT_TRUE(Heroes().OnPlayerSignline(*target));
    EXPECT_FALSE(Heroes().OnPlayerSignline(*target, 100));
}

TEST_F(PlayerTest, TheLastHitDecidesWhereTheHeroComesBackAndAtWhatPrice) {
    HurryDeaths();
    const auto officer = Build(R"({"HitEntity": {"Faction": "Police"}})")->Find<HitEntity>();
    struct Case {
        DamageType damage;
        Ref<HitEntity> killer;
        Vec3 point;
        int fee;
    };
    // Water decides before the killer does: drowned by an officer, the hero pays 500 and not the
    // 1000 of an arrest-like row with a bullet. A death without a killer leads to a third place,
    // also for 500.
    for (const Case& c : {Case{DamageType::Water, officer, {0, 0, 30}, 500},
                          {DamageType::Bullet, officer, {40, 0, 0}, 1000},
                          {DamageType::Bullet, nullptr, {20, 0, 0}, 500}}) {
        const int before = PlayerInfoManager::Money();
        Hurt(1000, c.damage, c.killer);
        EXPECT_TRUE(Hero().Dead) << "even without a fade, the hero is not back within the hit";
        RunSeconds(1.5f);
        EXPECT_FALSE(Hero().Dead);
        EXPECT_TRUE(Near(Position(), c.point, 0.1f));
        EXPECT_EQ(before - PlayerInfoManager::Money(), c.fee);
    }
}

TEST_F(PlayerTest, ADeathBehindTheBlackScreenGetsASequenceOfItsOwn) {
    HurryDeaths();
    Hurt(1000);
    ASSERT_TRUE(RunUntil([] { return !Hero().Dead; }, 1));
    // The hero is already back, but the first sequence is still running. The second death must not
    // be swallowed by it: both fees are paid, 5000 less twice 500, and no panel is left behind.
    Hurt(1000);
    RunSeconds(3);
    EXPECT_FALSE(Hero().Dead);
    EXPECT_EQ(PlayerInfoManager::Money(), 4000);
    EXPECT_FALSE(Scenes::FindObject("DeadPanel"));
}

}  // namespace
