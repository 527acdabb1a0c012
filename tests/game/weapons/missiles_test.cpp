/*
 * Fires the hero's missile button and the launcher behind it, and judges the result by how many
 * big and small rockets their pools have in use, by the stamina spent and by the heading of a lone
 * missile. A finished missile goes back to its pool, so the counts rise on launch and fall again
 * within three seconds. Each test that depends on people in sight has to place them before it
 * launches.
 */
#include "engine/physics/physics.hpp"
#include "game/weapons/missiles/homing_missile.hpp"
#include "game/weapons/missiles/launch_manager.hpp"
#include "game/weapons/missiles/missile_launcher.hpp"
#include "tests/support/people_test.hpp"

using namespace engine;
using namespace Code::Game::Weapons::Projectiles::HomingMissiles;
using Utils::LaunchParameters;
using Utils::RocketRegime;

namespace {

/// The hero's missile button, shown, with people far enough ahead that no missile arrives within half a second.
class MissilesTest : public PeopleTest {
protected:
    MissilesTest() {
        button->SetActive(true);
        RunFrames(2);
    }

    int InFlight(Ref<Object> prefab) const {
        // A prefab that the pools hold no entry for counts as none in flight.
        const auto* pool = Pools().GetConfig(prefab);
        return pool ? pool->ItemsInUse : 0;
    }
    int Big() const { return InFlight(launcher->BigRocketPrefab); }
    int Small() const { return InFlight(launcher->SmallRocketPrefab); }

    void Crowd(int people) {
        // People stand 40 m ahead in a row, 4 m apart from x = -8, turned to face the hero: five
        // of them stand at -8, -4, 0, 4 and 8.
        for (int each = 0; each < people; ++each) Place("clerk", {-8.0f + 4.0f * float(each), 0, 40}, 180);
        RunFrames(2);
    }

    Ref<Object> button = Scenes::FindObject("UI/Canvas/Game/MissileButton", Inactive::Include);
    Ref<MissileLauncher> launcher = button->Find<MissileLauncher>();
    Ref<Utils::LaunchManager> dial = button->Find<Utils::LaunchManager>();
};

TEST_F(MissilesTest, AHolocaustFiresTheBigRocketAndOneSmallOneATenthOfASecondApartPerPersonInSightUpToItsNumber) {
    Crowd(5);
    const float stamina = Hero().Stamina().Current;
    ASSERT_TRUE(launcher->Launch({RocketRegime::Holocaust, 3, 20}));
    EXPECT_FLOAT_EQ(Hero().Stamina().Current, stamina - 20);
    EXPECT_EQ(Big(), 1);
    std::vector<int> salvo;
    // Each count is taken before its tenth of a second runs, so the samples fall at 0, 0.1, 0.2
    // and 0.3 s. The first small rocket is out at once, and the last sample shows that the salvo
    // stops at 3 although five people are in sight.
    for (int step = 0; step < 4; ++step) {
        salvo.push_back(Small());
        RunSeconds(0.1f);
    }
    EXPECT_EQ(salvo, (std::vector{1, 2, 3, 3}));
}

TEST_F(MissilesTest, EachRegimeFiresItsOwnAndTooLittleStaminaFiresNothing) {
    // Two people against a number of 4 show that the small rockets are limited by the people in
    // sight as well.
    Crowd(2);
    struct Case {
        RocketRegime regime;
        float stamina;
        bool fired;
        int big;
        int small;
    };
    for (const Case& each :
         {Case{RocketRegime::BigRocket, 100, true, 1, 0}, Case{RocketRegime::SmallRockets, 100, true, 0, 2},
          Case{RocketRegime::Holocaust, 19, false, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(each.regime));
        Hero().Stamina().Current = each.stamina;
        // Holds off the refill, which would upset the exact stamina compared below.
        Hero().StaminaRefillDelay = 100;
        EXPECT_EQ(launcher->Launch({each.regime, 4, 20}), each.fired);
        RunSeconds(0.3f);
        EXPECT_EQ(Big(), each.big);
        EXPECT_EQ(Small(), each.small);
        EXPECT_FLOAT_EQ(Hero().Stamina().Current, each.fired ? each.stamina - 20 : each.stamina);
        // Lets this case's rockets leave the air, or the next case would count them too.
        RunSeconds(3);
    }
}

TEST_F(MissilesTest, TheButtonFiresOnlyOnceItsDialIsFull) {
    // The launch costs no stamina, so the dial alone decides whether a click fires.
    dial->parameters = {RocketRegime::BigRocket, 0, 0};
    dial->ProccedClick();
    RunFrames();
    ASSERT_EQ(Big(), 1);
    RunSeconds(3);
    ASSERT_EQ(Big(), 0);
    // The dial fills over the button's four seconds.
    RunSeconds(0.6f);
    dial->ProccedClick();
    RunFrames();
    EXPECT_EQ(Big(), 0);
    // Comes to a little over 4.1 s since the first shot, while the refused click came at about 3.6
    // s. That click must not have started the dial again.
    RunSeconds(0.5f);
    dial->ProccedClick();
    RunFrames();
    EXPECT_EQ(Big(), 1);
}

TEST_F(MissilesTest, AMissileTurnsThirtyDegreesAStepAndFliesStraightOnOnceItsTargetIsGone) {
    const auto target = Build(R"({"position": [0, 20, -30], "SphereCollider": {"Radius": 0.5}})");
    // Built inactive so that it has its target before its first frame.
    const auto missile = Build(R"({"active": false, "position": [0, 20, 0], "Body": {"UseGravity": false},
                                   "SphereCollider": {"Radius": 0.1}, "HomingMissile": {}})");
    missile->Find<HomingMissile>()->TargetTransform = target;
    missile->SetActive(true);
    // From straight behind it turns its full thirty degrees a step; the arc it flies meanwhile costs one more.
    for (int step = 0; step < 5; ++step) {
        const Vec3 before = missile->Forward();
        RunFrames();
        EXPECT_NEAR(Angle(before, missile->Forward()), 30, 0.1f) << step;
    }
    // Five steps turn it 150 of the 180 degrees; these two frames cover the last 30 and the extra
    // that the arc adds.
    RunFrames(2);
    EXPECT_LT(Angle(missile->Forward(), target->Position() - missile->Position()), 1);

    RunFrames(3);
    target->SetActive(false);
    // The heading is read one frame after the target goes, so a last turn in that frame does not
    // count against the missile.
    RunFrames();
    const Vec3 heading = missile->Forward();
    RunSeconds(0.2f);
    EXPECT_LT(Angle(missile->Forward(), heading), 0.5f);
    EXPECT_NEAR(Length(missile->Find<Body>()->Velocity()), 50, 0.5f);
    EXPECT_LT(Angle(missile->Find<Body>()->Velocity(), heading), 0.5f);
}

}  // namespace
