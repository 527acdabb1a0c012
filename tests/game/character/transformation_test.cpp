/*
 * Drives the hero's change into a vehicle and back: what blocks it, how often it can be asked for,
 * and what happens to health on the way. Each test calls Transform and then runs frames until the
 * change has started or finished. Requests share a one-second cooldown, so tests wait 1.1 s before
 * a request that must not be ignored.
 */
#include "game/character/transformation/transformer.hpp"
#include "tests/support/vehicle_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

/// The robot hero Bastion, whose tank form needs 4 m free ahead and behind.
class TransformationTest : public VehicleTest {
protected:
    TransformationTest() {
        Heroes().SwitchPlayer(Assets::Template("characters/heroes/bastion"), {0, 0, 0});
        RunFrames(5);
        transformer = Hero().Find<Transformer>();
    }

    // Being in the vehicle is not enough: the change itself must also have ended.
    bool Folded() const { return Riding().inVehicle && !transformer->transformating; }
    bool FoldsWithin(float seconds) {
        return RunUntil([&] { return Folded(); }, seconds);
    }

    Ref<Transformer> transformer;
};

TEST_F(TransformationTest, OnlyAWallWithinTheCheckedLengthStopsTheChange) {
    struct Case {
        float wallAhead;
        bool changes;
    };
    for (const Case& each : {Case{3, false}, Case{5, true}}) {
        SCOPED_TRACE(each.wallAhead);
        const Vec3 forward = Hero().Host().Forward();
        // The wall is 1 m thick, so adding 0.5 puts its near face, not its middle, at wallAhead: 3
        // m is inside the 4 m needed, 5 m is outside.
        const auto wall = Wall(Hero().Host().Position() + forward * (each.wallAhead + 0.5f) + kUp, {20, 4, 1});
        wall->SetRotation(Hero().Host().Rotation());
        RunSeconds(1.1f);
        transformer->Transform();
        RunFrames();
        EXPECT_EQ(transformer->transformating, each.changes);
        wall->DestroyNow();
    }
    EXPECT_TRUE(FoldsWithin(5));
}

TEST_F(TransformationTest, ARequestWithinASecondOfTheLastIsIgnoredEvenWhenTheLastFailed) {
    const auto wall = Wall(Hero().Host().Position() + Hero().Host().Forward() * 2.0f + kUp, {20, 4, 1});
    wall->SetRotation(Hero().Host().Rotation());
    RunSeconds(1.1f);
    transformer->Transform();
    RunFrames();
    ASSERT_FALSE(transformer->transformating);
    wall->DestroyNow();
    // The failed request still started the cooldown, so one 0.9 s later is ignored. That ignored
    // one does not restart it, or the request 0.15 s further on would fail too.
    RunSeconds(0.9f);
    transformer->Transform();
    RunFrames();
    EXPECT_FALSE(transformer->transformating);
    RunSeconds(0.15f);
    transformer->Transform();
    RunFrames();
    EXPECT_TRUE(transformer->transformating);
}

TEST_F(TransformationTest, ALethalHitDuringTheChangeWaitsForItsEnd) {
    transformer->Transform();
    RunSeconds(1);
    ASSERT_TRUE(transformer->transformating);
    Hurt(10000);
    RunFrames();
    // Health drops to 0 at once but death is held back; once folded, a further hit of 1 is enough
    // to kill.
    EXPECT_EQ(Hero().Health->Current, 0);
    EXPECT_FALSE(Hero().Dead);
    ASSERT_TRUE(FoldsWithin(5));
    Hurt(1);
    RunFrames();
    EXPECT_TRUE(Hero().Dead);
}

TEST_F(TransformationTest, TheVehicleFormSharesTheRobotsHealthAndTheWayBackGivesTheVehicleItsOwn) {
    transformer->Transform();
    ASSERT_TRUE(FoldsWithin(5));
    const auto form = Riding().LastDrivableVehicle;
    ASSERT_TRUE(form);
    const auto status = form->GetVehicleStatus();
    const float before = Hero().Health->Current;
    status->OnHit(DamageType::Instant, {}, 30, form->Host().Position(), kZero);
    EXPECT_FLOAT_EQ(Hero().Health->Current, before - 30);
    // Both sides point at one health object, which is why 30 taken from the vehicle shows on the
    // hero.
    EXPECT_EQ(status->Health, Hero().Health);

    RunSeconds(1.1f);
    transformer->Transform();
    ASSERT_TRUE(RunUntil([&] { return !Riding().inVehicle && !transformer->transformating; }, 6));
    // After the way back the vehicle must hold a separate, full health object, or damage to the
    // empty vehicle would still reach the hero.
    EXPECT_NE(status->Health, Hero().Health);
    EXPECT_EQ(status->Health->Current, status->Health->Max);
}

}  // namespace
