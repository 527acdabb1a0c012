/*
 * Plays camera effects on a third-person view and checks how far they move it, when they end and
 * that the view comes back to rest. The effects are made and stopped through one shared manager. A
 * last test samples the noise by itself over many seeds.
 */
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/effects/noise.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"

using namespace engine;
using namespace Game::Character::CameraEffects;
using EffectType = Game::Character::CameraEffects::Type;

namespace {

class CameraEffectsTest : public CameraRigTest {
protected:
    CameraEffectsTest() { Enter(ModeType::ThirdPerson); }

    Ref<EffectManager> effects = EffectManager::Instance();
};

TEST_F(CameraEffectsTest, EachDisturbsTheViewAndLeavesItAsItWas) {
    // Create gives the same effect back for a type, so this angle still holds when the loop below
    // plays it.
    effects->Create<FireKick>()->KickAngle = 3;
    // A point 10 m ahead shows turns of the view as well as shifts.
    const Vec3 ahead = view->PointToWorld(kForward * 10.0f);
    for (const EffectType type : EnumValues<EffectType>()) {
        SCOPED_TRACE(EnumName(type));
        const Ref<CameraEffect> effect = effects->Create(type);
        EXPECT_EQ(effects->Create(type), effect);
        effect->Play();
        float furthest = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                furthest = std::max(furthest, Distance(view->PointToWorld(kForward * 10.0f), ahead));
                return !effect->Playing();
            },
            3));
        RunFrames();
        EXPECT_GT(furthest, 0.01f);
        EXPECT_TRUE(Near(view->PointToWorld(kForward * 10.0f), ahead, 0.05f));
    }
    EXPECT_FALSE(effects->Create(static_cast<EffectType>(7)));
}

TEST_F(CameraEffectsTest, ALandingDipsNoDeeperThanItsSpeedAllowsAndRestsInAPause) {
    const Ref<Fall> fall = effects->Create<Fall>();
    fall->ImpactVelocity = 0.5f;
    fall->Play();
    RunFrames(6);
    EXPECT_NEAR(view->Position().y, -0.1f, 0.001f);

    // Frames still run at time scale 0, so the dip must hold its depth and neither go on nor
    // recover.
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_NEAR(view->Position().y, -0.1f, 0.001f);
}

TEST_F(CameraEffectsTest, ALoopPlaysUntilItIsStopped) {
    const Ref<SprintShake> shake = effects->Create<SprintShake>();
    shake->Loop = true;
    shake->Play();
    RunSeconds(2.5f);
    EXPECT_TRUE(shake->Playing());
    effects->StopAll();
    EXPECT_FALSE(shake->Playing());
}

TEST(CameraNoiseTest, NoSeedGivesAGradientWithoutLength) {
    // About one table in a thousand draws one.
    for (int seed = 0; seed < 4000; ++seed) {
        const Perlin noise{RandomStream(seed)};
        float sum = 0;
        // A gradient without length turns into NaN when normalised, and NaN carries through the
        // sum, so one check covers the whole seed.
        for (int cell = 0; cell < 256; cell += 2) sum += noise.Noise(0.5f, static_cast<float>(cell) + 0.5f);
        ASSERT_TRUE(std::isfinite(sum)) << seed;
    }
}

}  // namespace
