/*
 * Knocks pedestrians and the hero down and checks what passes between the owner and the ragdoll
 * that stands in for him: health, place, state and death. A test first fills the shared `ragdoll`
 * field, by KnockDownPedestrian or from the hero, because the bone and waker helpers all read it.
 * Damage then goes in through single bones, and simulated time runs until the waker changes state
 * or the owner is active again. The pool tells whether a dead pedestrian was given back.
 */
#include "game/city/ragdolls/ragdoll_damage_reciever.hpp"
#include "game/city/ragdolls/ragdoll_mark.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/platform/rewards/popup_reward.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Enemy;
using Game::GlobalComponent::PoolManager;

namespace {

class RagdollsTest : public HeroTest {
protected:
    /// Knocks a pedestrian over with a blow from this direction.
    void KnockDownPedestrian(Vec3 blow) {
        SetVideos(true);
        npc = PoolManager::Instance()->GetFromPool<HumanoidStatusNPC>(Assets::Template("people/clerk"), {10, 0, 10});
        RunFrames(2);
        // This blow costs the pedestrian himself 10 health before the swap, so the ragdoll starts
        // from what is left.
        npc->OnHit(DamageType::MeleeHit, nullptr, 10, kZero, blow);
        ragdoll = npc->ReplaceOnRagdoll(true);
    }

    Ref<RagdollWakeUper> Waker() const { return ragdoll->FindInChildren<RagdollWakeUper>(); }
    Ref<Object> Bone(const char* name) const { return ragdoll->FindDescendant(name); }
    // Hits the bone's own HitEntity rather than the owner, so the bone's factor counts: 2 on the
    // head takes off 10.
    void HitBone(const char* name, float damage) const {
        Bone(name)->Find<HitEntity>()->OnHit(DamageType::Bullet, nullptr, damage, kZero, kZero);
    }

    Ref<HumanoidStatusNPC> npc;
    // Null until a knock-down or a test sets it; the helpers above dereference it unchecked.
    Ref<Object> ragdoll;
};

TEST_F(RagdollsTest, APedestrianGetsUpWhereItLayWithTheRagdollsHealth) {
    for (const Vec3& blow : {kForward, kBack, kRight}) {
        KnockDownPedestrian(blow);
        HitBone("head", 2);
        const float health = Waker()->Find<RagdollStatus>()->Health->Current;
        // The owner's own health does not move while he lies there; the ragdoll's is lower by 2 x
        // 5 = 10 and is handed back when he gets up.
        EXPECT_EQ(health, npc->Health->Current - 10) << "a head counts five times";

        ASSERT_TRUE(RunUntil([&] { return Waker()->CurrentState != RagdollState::Ragdolled; }, 6));
        // Read as soon as the waker leaves Ragdolled, since this is the spot where the pedestrian
        // must reappear.
        const Vec3 lay = Bone("hips")->Position();
        ASSERT_TRUE(RunUntil([&] { return npc->Host().Active(); }, 3));
        EXPECT_TRUE(Near(npc->Host().Position(), Flat(lay), 1));
        EXPECT_NEAR(npc->Host().Position().y, 0, 0.05f);
        EXPECT_EQ(npc->Health->Current, health);
        EXPECT_FALSE(ragdoll->ActiveInScene());
        // Given back so that the next blow starts with one pedestrian in the scene.
        PoolManager::Instance()->ReturnToPool(npc);
    }
}

TEST_F(RagdollsTest, AHitOnARisingPedestrianKnocksItDownAgain) {
    KnockDownPedestrian(kForward);
    // Animated is the state of getting up; the hit has to land within it, before the pedestrian
    // himself is active again.
    ASSERT_TRUE(RunUntil([&] { return Waker()->CurrentState == RagdollState::Animated; }, 7));
    RunSeconds(1);
    HitBone("chest", 1);
    RunSeconds(0.9f);
    EXPECT_EQ(Waker()->CurrentState, RagdollState::Ragdolled);
    EXPECT_TRUE(RunUntil([&] { return npc->Host().Active(); }, 8));
}

TEST_F(RagdollsTest, ARagdollsDeathKillsItsOwnerOnceAndLeavesOneCorpseForAWhile) {
    KnockDownPedestrian(kForward);
    int deaths = 0;
    // Counts calls rather than checking a flag, so that a death reported twice would show.
    npc->DiedEvent.Add({}, "count", [&] { ++deaths; });
    HitBone("head", 100);
    RunSeconds(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Scenes::FindAll<RagdollMark>().size(), 1u);
    // The corpse stays as a mark only: nothing is left on it that takes damage.
    EXPECT_TRUE(Scenes::FindAll<RagdollDamageReciever>().empty());
    EXPECT_FALSE(PoolManager::Instance()->PrefabOf(npc)) << "the pedestrian is back in its pool";
    // The pedestrian is already back in its pool, but the reference still reaches him and his
    // setting.
    RunSeconds(npc->RagdollDestroyTime);
    EXPECT_FALSE(ragdoll->ActiveInScene());
}

TEST_F(RagdollsTest, APedestrianKnockedIntoTheSeaDrownsAndFloats) {
    // A zero blow gives no push, so the ragdoll stays where it is put.
    KnockDownPedestrian(kZero);
    const Vec3 surface = AddSea();
    ragdoll->SetPosition(surface);
    RunSeconds(5);
    EXPECT_TRUE(npc->Dead);
    EXPECT_NEAR(Bone("hips")->Position().y, surface.y, 1);
}

TEST_F(RagdollsTest, EndingALivingRagdollRunsItsOwnersDeath) {
    KnockDownPedestrian(kForward);
    // Beyond the opening blow nothing has hurt him, so his death can come only from ending the
    // ragdoll.
    Waker()->DeInitRagdoll(true, true, false);
    EXPECT_TRUE(npc->Dead);
    EXPECT_FALSE(PoolManager::Instance()->PrefabOf(npc));
}

TEST_F(RagdollsTest, AHeroKilledOnTheGroundComesBackWhetherOrNotTheReviveIsTaken) {
    SwitchToPlainHero();
    SetVideos(true);
    for (const bool taken : {false, true}) {
        Hero().ReplaceOnRagdoll(true, false);
        ragdoll = Hero().CurrentRagdoll();
        RunFrames(2);
        HitBone("head", 100);
        taken ? PopupReward::Instance()->GetReward() : PopupReward::Instance()->ClosePopup();
        // Taking the reward revives him at once; closing the popup leaves him dead until he comes
        // back by himself, with full health instead of half.
        EXPECT_EQ(Hero().Dead, !taken);
        ASSERT_TRUE(RunUntil([] { return Hero().Live(); }, 8));
        EXPECT_NEAR(Hero().Health->Current, Hero().Health->Max * (taken ? 0.5f : 1), 1);
    }
}

TEST_F(RagdollsTest, AHeroWhoCannotRestIsHurtEverySecondAfterTen) {
    SwitchToPlainHero();
    Hero().ReplaceOnRagdoll(true, false);
    ragdoll = Hero().CurrentRagdoll();
    // While he is down, enemies must aim at the ragdoll's status instead of the hero's own.
    EXPECT_EQ(Heroes().PlayerAsTarget(), Ref<HitEntity>(Waker()->Find<RagdollStatus>()));
    for (const auto& bone : ragdoll->FindAllInChildren<Body>()) bone->UseGravity = false;
    ragdoll->Move(kUp * 5.0f);
    // Pushes each bone upwards again at every step so that the ragdoll never comes to rest, and
    // returns false so that RunUntil uses up its whole time.
    const auto keepMoving = [&] {
        for (const auto& bone : ragdoll->FindAllInChildren<Body>()) bone->SetVelocity(kUp);
        return false;
    };
    RunUntil(keepMoving, 9.5f);
    EXPECT_EQ(Hero().Health->Current, Hero().Health->Max);
    RunUntil(keepMoving, 3);
    // 9.5 + 3 = 12.5 seconds have passed, so only the last 2.5 lie beyond the ten that cost
    // nothing.
    EXPECT_NEAR(Hero().Health->Max - Hero().Health->Current, 25, 5);
}

}  // namespace
