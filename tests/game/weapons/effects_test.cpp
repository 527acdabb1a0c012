/*
 * Checks what a shot leaves to be seen: the tracer, the muzzle flash and the laser line. The
 * effects are asked for directly, through WeaponManager or the gun's AfterAttackEvent, so no shot
 * has to hit anything and the hit data is set by hand.
 */
#include "engine/effects/ribbons.hpp"
#include "engine/render/light.hpp"
#include "game/weapons/effects/laser_tracer.hpp"
#include "game/weapons/effects/shot_effects.hpp"
#include "game/weapons/effects/weapon_manager.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using namespace Game::Weapons;

namespace {

class ShotEffectsTest : public HeroTest {
protected:
    Ref<WeaponManager> weapons = WeaponManager::Instance();
    Ref<Object> muzzle = Build(R"({"position": [3, 1, 0]})");
};

TEST_F(ShotEffectsTest, OnlyAShotOfTenMetresOrMoreLeavesATracer) {
    const Ref<Object> tracer = TraceSFX::Instance()->Host();
    for (const auto& [metres, traced] : {std::pair{9.0f, false}, {12.0f, true}}) {
        // Parked far below first, so being near the muzzle afterwards proves that this very call
        // moved it.
        tracer->SetPosition({0, -50, 0});
        weapons->StartTraceSfx(muzzle, nullptr, kForward, metres);
        EXPECT_EQ(Near(tracer->Position(), muzzle->Position()), traced) << metres;
    }
}

TEST_F(ShotEffectsTest, TheFlashGoesOutAfterItsTimeOnlyWhenItFlashes) {
    for (const bool flashes : {true, false}) {
        weapons->DoFlash = flashes;
        weapons->StartShootSFX(muzzle, ShotSFXType::Gun);
        EXPECT_EQ(weapons->FlashLight->Intensity, 1);
        EXPECT_TRUE(Near(weapons->FlashLight->Host().Position(), muzzle->Position()));
        RunSeconds(weapons->FlashDuration + 0.05f);
        // With DoFlash off the light is lit all the same, but stays at 1 when the time is over.
        EXPECT_EQ(weapons->FlashLight->Intensity, flashes ? 0 : 1) << flashes;
        weapons->StopShootSFX();
    }
}

TEST_F(ShotEffectsTest, ALaserLineRunsInEvenSegmentsToTheHitAndStaysForItsLifeAfterTheLastShot) {
    const auto gun = Build(R"({"extends": "weapons/laser", "position": [0, 1, 0]})")->Find<RangedWeapon>();
    const Object& end = *gun->Muzzle;
    // Gives the first line that has points, or an empty Ref, so a line counts as gone once its
    // points are cleared, even if the object remains.
    const auto line = [] {
        for (const auto& each : Scenes::FindAll<Line>()) {
            if (!each->Points.empty()) return each;
        }
        return Ref<Line>();
    };
    // Before any shot has landed the line is 100 m long, in segments of the gun's 3 m.
    gun->LastHitDirectionVector = kForward;
    gun->AfterAttackEvent(gun);
    ASSERT_TRUE(line());
    // 100 / 3 gives 33 full segments and a shorter last one, so 34 segments and 35 points. At 12 m
    // there are 4 segments and 5 points.
    EXPECT_EQ(line()->Points.size(), 35u);
    EXPECT_TRUE(Near(line()->Points.back(), end.Position() + kForward * 100.0f));

    gun->LastHitPosition = end.Position() + kForward * 12.0f;
    gun->AfterAttackEvent(gun);
    EXPECT_EQ(line()->Points.size(), 5u);
    EXPECT_TRUE(Near(line()->Points.back(), gun->LastHitPosition));
    for (std::size_t corner = 1; corner + 1 < line()->Points.size(); ++corner)
        EXPECT_NEAR(line()->Points[corner].z - end.Position().z, 3.0f * float(corner), 0.1f);

    // Its life is 0.08 s.
    RunSeconds(0.05f);
    // Renews the life: 0.1 s after the first of these shots the line is still there, as the last
    // is only 0.05 s old.
    gun->AfterAttackEvent(gun);
    RunSeconds(0.05f);
    EXPECT_TRUE(line());
    RunSeconds(0.05f);
    EXPECT_FALSE(line());
}

}  // namespace
