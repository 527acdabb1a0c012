/*
 * Checks what a change of graphics quality stores, announces and applies, and how the distance fog
 * and the underwater look share the one Atmosphere. ChangeQuality stores a level; the tests then
 * call ApplyShaderLOD or ChangeFog to bring it to the renderer. Both levels and counts are shared
 * through QualityManager, so the order of calls within a test matters.
 */
#include "engine/render/quality.hpp"
#include "engine/render/atmosphere.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/city/traffic/traffic_manager.hpp"
#include "game/foundation/profile/base_profile.hpp"
#include "game/foundation/props/underwater_effect.hpp"
#include "game/foundation/quality/quality_manager.hpp"
#include "tests/support/hero_test.hpp"

using namespace engine;
using Game::GlobalComponent::Quality::QualityLvls;
using Game::GlobalComponent::Quality::QualityManager;

namespace {

using QualityTest = HeroTest;

TEST_F(QualityTest, AChangeWithoutApplyingIsStoredAndAnnouncedOnly) {
    int announced = 0;
    QualityManager::updateQuality->Add({}, "count", [&] { ++announced; });
    QualityManager::SetCountVehicles(7);
    QualityManager::ChangeQuality(QualityLvls::High, false);
    EXPECT_EQ(QualityManager::QualityLevel(), 8);
    EXPECT_EQ(QualityManager::FarClipPlane(), 450);
    EXPECT_EQ(RenderQuality::Current().ShaderDetail, 800);
    // The count reads 7 at High and 3 after the step to Low. That 3 is no ceiling of the level,
    // since 12 set further down at Low is held to 10.
    EXPECT_EQ(QualityManager::CountVehicles(), 7);
    EXPECT_EQ(announced, 1);

    QualityManager::ChangeQuality(5, false);
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Low);
    EXPECT_EQ(QualityManager::FarClipPlane(), 180);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);

    // A stored level need not be one that ChangeQuality wrote: 10 lies above High's 8 and still
    // reads as Low, with the shader detail of Low.
    BaseProfile::StoreValue(10, "QualityLevel");
    QualityManager::ApplyShaderLOD();
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Low);
    EXPECT_EQ(RenderQuality::Current().ShaderDetail, 600);

    // The component is disabled and no frame runs before the checks, so the numbers cannot have
    // come from an update of its own.
    const auto traffic = Build(R"({"TrafficManager": {"enabled": false}})")->Find<Game::Traffic::TrafficManager>();
    QualityManager::SetCountVehicles(12);
    // A count below the range is raised, not refused: -4 ends as 3.
    QualityManager::SetCountPedestrians(-4);
    EXPECT_EQ(QualityManager::CountVehicles(), 10);
    EXPECT_EQ(traffic->MaxCountVehicles, 10) << "the running traffic takes what is stored";
    EXPECT_EQ(traffic->MaxCountPedestrians, 3);
}

// Above Low only the distance fog changes: the underwater look must not flash on, and switch the fog off with it.
TEST_F(QualityTest, AboveLowTheFogRunsOverTheViewAndTheUnderwaterLookStaysOff) {
    const auto underwater = Build(R"({"UnderwaterEffect": {}})")->Find<UnderwaterEffect>();
    RunFrames(2);
    QualityManager::ChangeQuality(QualityLvls::High, false);
    QualityManager::ChangeFog(false);
    RunFrames(2);
    // A reference to the live settings, so later checks through it see each change without
    // fetching it again.
    const Atmosphere& atmosphere = Atmosphere::Current();
    EXPECT_FALSE(underwater->EffectEnabled());
    EXPECT_TRUE(atmosphere.Fog);
    // The fog begins about a quarter of the way into the view, 112 of 450, and is full at the far
    // clip plane.
    EXPECT_EQ(atmosphere.FogStart, 112);
    EXPECT_EQ(atmosphere.FogEnd, 450);

    QualityManager::ChangeQuality(QualityLvls::Low, false);
    QualityManager::ChangeFog(false);
    EXPECT_FALSE(atmosphere.Fog);
}

// Surfacing brings back the fog of the quality level, also of one chosen under water.
TEST_F(QualityTest, TheFogAfterADiveIsTheQualityLevelsOfTheMomentOfSurfacing) {
    const auto underwater = Build(R"({"UnderwaterEffect": {"FogStartDistance": 28}})")->Find<UnderwaterEffect>();
    // The depth is compared with the height of the camera: 5 above it puts the camera under water,
    // and -1000 leaves it far above. The height is read anew on each call. A failed ASSERT leaves
    // only this lambda, not the test.
    const auto dive = [&](bool under) {
        const float camera = Game::Character::CameraManager::Instance()->ViewCamera->Host().Position().y;
        underwater->SetDepth(under ? camera + 5 : -1000);
        RunFrames(2);
        ASSERT_EQ(underwater->EffectEnabled(), under);
    };
    const Atmosphere& atmosphere = Atmosphere::Current();
    QualityManager::ChangeQuality(QualityLvls::High, false);
    QualityManager::ChangeFog(false);
    // High comes first, so the second round also starts from the fog of High and shows that Low
    // chosen below replaces it.
    for (const QualityLvls chosenBelow : {QualityLvls::High, QualityLvls::Low}) {
        dive(true);
        EXPECT_EQ(atmosphere.FogEnd, 28);
        QualityManager::ChangeQuality(chosenBelow, false);
        QualityManager::ChangeFog(false);
        // Stays under for two more frames with the new level set, so the running effect has a
        // chance to mix up the fog it will give back.
        dive(true);
        dive(false);
        const bool high = chosenBelow == QualityLvls::High;
        EXPECT_EQ(atmosphere.Fog, high) << EnumName(chosenBelow);
        // At Low the fog is off, so its end is not checked.
        if (high) EXPECT_EQ(atmosphere.FogEnd, 450);
    }
}

}  // namespace
