/*
 * Checks the hero's powers through taps on virtual buttons: flight, rope, super kick and the
 * pushing of loose props. The fixture switches the powers on and waits, and each test then sets up
 * boards, props or people at known distances along the view. Much here depends on time, since
 * cooldowns and locks outlast single frames, so the waits between taps are part of what is tested.
 * Several tests break a power off midway and check that no immunity, rope or kick state stays
 * behind.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/virtual_controls.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/powers/super_kick.hpp"
#include "game/character/rope/rope.hpp"
#include "game/foundation/props/pseudo_dynamic_object.hpp"
#include "game/missions/progression/stats_manager.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class PowersTest : public PeopleTest {
protected:
    PowersTest() {
        moves->useRope = moves->EnableClimbWalls = moves->UseSuperFly = true;
        RunSeconds(1.1f);
    }

    // Both the press and the release are held for three frames, so a tap takes six steps, about
    // 0.1 s. The timings further down have to count that in.
    void Tap(const std::string& button) {
        VirtualControls::Press(button);
        RunFrames(3);
        VirtualControls::Release(button);
        RunFrames(3);
    }

    /// A thin board across the view, this far ahead.
    static Ref<Object> Board(std::string_view layer, float metres) {
        // The board is 6 high and centred at 3, so it stands on the ground and its top is at 6.
        // Doubled braces are literal ones for the formatter.
        return Build(fmt::format(R"({{"layer": "{}", "position": [0, 3, {}], "BoxCollider": {{"Size": [8, 6, 0.2]}}}})",
                                 layer, metres));
    }

    // The prop begins without a body and gains one only when something turns it dynamic, which the
    // tests use to tell whether it was moved.
    static Ref<Object> Prop(float metres) {
        const auto prop = Board("SmallDynamic", metres);
        prop->Add<PseudoDynamicObject>();
        return prop;
    }

    Ref<AnimationController> moves = Heroes().AnimationController;
};

TEST_F(PowersTest, FlightGivesBackExactlyTheImmunityThatItTook) {
    // As a combo would.
    Hero().SetRDExpInvul(true);
    moves->RDCollInvulOnFly = true;
    Tap("Fly");
    ASSERT_TRUE(moves->IsSuperFlying && Hero().RDCollInvul());

    // Flight adds its own explosion immunity to the one already held. The reset must take back
    // just that share, and stopping once more, when the flight is already over, must not take the
    // other one too.
    moves->SetExplosionInvulStatus(true);
    moves->UseSuperFly = false;
    moves->Reset();
    EXPECT_FALSE(Hero().RDCollInvul());
    moves->StopSuperFlying();
    EXPECT_TRUE(Hero().RDExpInvul());
}

TEST_F(PowersTest, FlyButtonsSwapAtMostOnceASecondAndAllComeBackAfterIt) {
    const auto& buttons = moves->FlyInputs;
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0]->SetActive(true);
    buttons[1]->SetActive(false);
    // The first swap happens at once. The stop right after it falls within the same second, so the
    // buttons stay as they are.
    moves->StartSuperFlying();
    EXPECT_TRUE(!buttons[0]->Active() && buttons[1]->Active());
    moves->StopSuperFlying();
    EXPECT_TRUE(!buttons[0]->Active() && buttons[1]->Active()) << "a second swap within the second";
    RunSeconds(0.8f);
    EXPECT_FALSE(buttons[0]->Active());
    // By now 1.1 s have passed since the swap, and both buttons are back, whichever was hidden.
    RunSeconds(0.3f);
    EXPECT_TRUE(buttons[0]->Active() && buttons[1]->Active());
}

TEST_F(PowersTest, RopeStopsAtTheGroundsLayerCoolsDownAndThenCarriesTheHeroToAWall) {
    const auto screen = Board("Terrain", 5);
    // Stretched tenfold, the far board is a wall that the rope can hit well above the hero. Its
    // face is at z = 8.9, so the hero stops about half a metre short of it.
    Board("SimpleStaticObject", 9)->SetLocalScale({1, 10, 1});
    const float stamina = Hero().Stamina().Current;
    Tap("ShootRope");
    EXPECT_TRUE(moves->MainAnimator->State().Is("Fail"));
    screen->DestroyNow();
    // The screen is gone, but 0.7 s is still within the cooldown, so the second shot fails for
    // that reason alone. Neither failed shot may cost stamina.
    RunSeconds(0.7f);
    Tap("ShootRope");
    EXPECT_FALSE(moves->IsRopeFlying());
    EXPECT_EQ(Hero().Stamina().Current, stamina);

    RunSeconds(1);
    Tap("ShootRope");
    EXPECT_TRUE(moves->IsRopeFlying());
    ASSERT_TRUE(RunUntil([&] { return !moves->IsRopeFlying(); }, 2));
    EXPECT_NEAR(Hero().Host().Position().z, 8.4f, 0.2f);
    // The rope is put away and the camera returns to its starting mode only some time after the
    // arrival.
    RunSeconds(1);
    EXPECT_FALSE(moves->rope->RopeEnabled());
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode(), CameraManager::Instance()->ActivateModeOnStart);
}

TEST_F(PowersTest, YankPullsNothingThatHasGoneMeanwhile) {
    for (const bool destroyed : {true, false}) {
        const auto prop = Prop(6);
        Tap("ShootRope");
        ASSERT_TRUE(moves->IsRopeFlying());
        // The prop vanishes while the rope is out, once by destruction and once by being switched
        // off. A destroyed prop leaves an empty reference; one that is only switched off must not
        // have been given a body.
        destroyed ? prop->Destroy() : prop->SetActive(false);
        RunSeconds(1.5f);
        EXPECT_FALSE(moves->IsRopeFlying() || moves->rope->RopeEnabled());
        EXPECT_FALSE(prop && prop->Find<Body>());
    }
    // An immortal person hands out no ragdoll, so nothing is pulled, and the rope comes back all the same. The view
    // looks past the hero's right shoulder.
    const Vec3 inView{0.55f, 0, 6};
    const Person clerk = Place("clerk", inView, 180);
    clerk->Immortal = true;
    RunSeconds(1.1f);
    Tap("ShootRope");
    ASSERT_TRUE(moves->IsRopeFlying());
    RunSeconds(1.5f);
    EXPECT_FALSE(moves->IsRopeFlying() || moves->rope->RopeEnabled());
    EXPECT_TRUE(clerk->Host().Active() && Near(clerk->Host().Position(), inView));
}

TEST_F(PowersTest, KickNeedsStaminaLocksForThreeSecondsAndAlwaysEnds) {
    const auto kick = Hero().FindInChildren<SuperKick>();
    kick->SetEnabled(true);
    // Nothing moves it, so no push ends the kick.
    Board("BigDynamic", 1.5f);
    for (const float stamina : {49.0f, 50.0f}) {
        // The long delay keeps the stamina from refilling, so the button is judged at exactly 49
        // and 50.
        Hero().StaminaRefillDelay = 100;
        Hero().Stamina().Current = stamina;
        RunFrames(3);
        EXPECT_EQ(kick->SuperKickButton->Active(), stamina == 50);
    }
    Hero().Stamina().Current = 100;
    Tap("SuperKick");
    EXPECT_TRUE(*SuperKick::isInKickState);
    // Together with the tap this is about 2.8 s after the start: the kick itself is over, but its
    // lock of three seconds still holds.
    RunSeconds(2.7f);
    EXPECT_FALSE(*SuperKick::isInKickState || kick->KickConditions());

    // This takes the total past three seconds, so a new kick may begin.
    RunSeconds(0.3f);
    VirtualControls::Press("SuperKick");
    ASSERT_TRUE(RunUntil([] { return *SuperKick::isInKickState; }, 0.1f));
    // The kick state is shared by the whole class, so a component removed in mid-kick has to clear
    // it, or it would stay set with nobody left to end it.
    kick->RemoveNow();
    EXPECT_FALSE(*SuperKick::isInKickState);
}

TEST_F(PowersTest, LoosePropGoesBackToItsPlaceWithItsSector) {
    const auto prop = Prop(6);
    // The push is far beyond what the prop may take, so the speed read afterwards is the cap of
    // 75.
    prop->Find<PseudoDynamicObject>()->ReplaceOnDynamic({0, 0, 1e5f});
    RunFrames(5);
    EXPECT_LE(prop->Find<Body>()->Speed(), 75.01f);
    // Switching the prop off stands for its sector going away: it loses the body and returns to
    // where it was built.
    prop->SetActive(false);
    RunFrames();
    EXPECT_FALSE(prop->Find<Body>());
    EXPECT_EQ(prop->Position(), Vec3(0, 3, 6));
}

TEST_F(PowersTest, FlightSpeedsGrowWithTheUpgradeAndASprintFliesAtItsOwn) {
    using Stats::StatsList;
    struct Case {
        int spentPoints;
        float multiplier;
    };
    VirtualAxis stick = VirtualAxis::Find("Vertical");
    for (const Case& each : {Case{0, 1}, Case{4, 1.48f}}) {
        SCOPED_TRACE(each.spentPoints);
        // Saving alone does not change the speeds; they are worked out again in the update. Four
        // points make 16 into 23.68 and 34 into 50.32.
        Stats::StatsManager::SaveStat(StatsList::SuperFlySpeedMult, each.spentPoints);
        moves->UpdatePlayerStats();
        // The hero's own base speeds are 16 cruising and 34 sprinting.
        EXPECT_FLOAT_EQ(moves->SuperFlySpeed, 16 * each.multiplier);
        EXPECT_FLOAT_EQ(moves->SuperFlyBackwardsSpeed, 8 * each.multiplier);
        EXPECT_FLOAT_EQ(moves->SuperFlyStrafeSpeed, 8 * each.multiplier);
        EXPECT_FLOAT_EQ(moves->SuperFlySprintSpeed, 34 * each.multiplier);

        // The hero starts high up, so the ground does not get in the way of the speed.
        Hero().Host().SetPosition({0, 30, 0});
        Tap("Fly");
        ASSERT_TRUE(moves->IsSuperFlying);
        stick.Set(1);
        VirtualControls::Press("Sprint");
        RunSeconds(1);
        EXPECT_NEAR(Length(Hero().Find<Body>()->Velocity()), moves->SuperFlySprintSpeed, 1);
        VirtualControls::Release("Sprint");
        stick.Set(0);
        Tap("Fly");
        ASSERT_FALSE(Hero().IsFlying());
        Hero().Host().SetPosition(kZero);
        // The fall and landing need to be over before the next row takes off again.
        RunSeconds(2);
    }
}

TEST_F(PowersTest, HoldingFlyTogglesFlightAtMostEveryThirdOfASecondAndEachStateHasItsView) {
    const auto view = [] {
        return CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetCurrentMode();
    };
    std::vector<float> toggles;
    bool flying = Hero().IsFlying();
    VirtualControls::Press("Fly");
    // The loop takes one step at a time and notes the moment of each change while the button stays
    // down, so the gaps between toggles can be measured.
    for (float time = 0; time < 1.2f; time += Time::Step()) {
        RunFrames();
        if (Hero().IsFlying() != flying) toggles.push_back(time);
        flying = Hero().IsFlying();
    }
    VirtualControls::Release("Fly");
    ASSERT_GE(toggles.size(), 3u);
    for (std::size_t each = 1; each < toggles.size(); ++each) {
        // Eighteen steps make 0.3 s give or take the clock's rounding.
        EXPECT_GT(toggles[each] - toggles[each - 1], 0.299f);
        EXPECT_LT(toggles[each] - toggles[each - 1], 0.34f);
    }
    // Whether the loop ends in the air depends on the number of toggles, so flight is brought
    // about here if needed.
    if (!Hero().IsFlying()) Tap("Fly");
    ASSERT_TRUE(Hero().IsFlying());
    RunFrames(3);
    EXPECT_EQ(view(), "SuperFly");
    VirtualControls::Press("Sprint");
    RunFrames(3);
    EXPECT_EQ(view(), "SuperFlySprint");
    EXPECT_TRUE(Hero().IsSprinting());
    VirtualControls::Release("Sprint");
    // The wait outlasts the 0.3 s between toggles; otherwise the tap could be ignored.
    RunSeconds(0.4f);
    Tap("Fly");
    ASSERT_FALSE(Hero().IsFlying());
    ASSERT_TRUE(RunUntil([&] { return moves->AnimOnGround; }, 10));
    RunFrames(3);
    EXPECT_EQ(view(), "Default");
    VirtualControls::Press("Crouch");
    RunFrames(3);
    EXPECT_EQ(view(), "Crouch");
    VirtualControls::Release("Crouch");
}

}  // namespace
