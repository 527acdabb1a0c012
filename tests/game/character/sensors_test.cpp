/*
 * Moves a small kinematic trigger probe over and into a pool built from plain boxes, and reads
 * what its surface sensor reports about ground and water. The last test adds a character and a
 * water sensor to the same probe and records the drowning calls. Every move goes through physics,
 * so frames have to run before the sensor is read.
 */
#include "game/character/damage/hit_entity.hpp"
#include "game/character/sensors/character_water_sensor.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class Swimmer final : public HitEntity {
public:
    void Drowning(float waterHeight, float /*drowningDamageCounter*/) override { floatHeights.push_back(waterHeight); }

    std::vector<float> floatHeights;
};
REGISTER_TYPE(Swimmer);

/// A pool with its surface at 0 and its floor at -2.5, and a board over it at x = 5.
class SensorsTest : public RunTest {
protected:
    SensorsTest() {
        Build(R"({"layer": "Water", "BoxCollider": {"Center": [0, -2, 0], "Size": [20, 4, 20], "IsTrigger": true}})");
        Build(R"({"layer": "Terrain", "BoxCollider": {"Center": [0, -3, 0], "Size": [20, 1, 20]}})");
        // The board's top is at 0.2 + 0.1 = 0.3, above both the water and the pool floor, so at x
        // = 5 it is the ground that must win.
        Build(R"({"layer": "Terrain", "BoxCollider": {"Center": [5, 0.2, 0], "Size": [1, 0.2, 1]}})");
    }

    void MoveTo(Vec3 position) {
        probe->SetPosition(position);
        RunFrames(2);
    }

    Ref<Object> probe = Build(R"({"layer": "WaterSensor", "position": [0, 9, 0], "Body": {"Kinematic": true},
        "SphereCollider": {"Radius": 0.1, "IsTrigger": true}, "SurfaceSensor": {"SurfaceLayerMask": ["Terrain", "Water"]}})");
    Ref<SurfaceSensor> sensor = probe->Find<SurfaceSensor>();
};

TEST_F(SensorsTest, FindsTheHighestGroundAndTheWaterBelow) {
    MoveTo({5, 0.4f, 0});
    EXPECT_NEAR(sensor->CurrGroundSurfaceHeight(), 0.3f, 1e-3f);
    MoveTo({0, 0.4f, 0});
    EXPECT_TRUE(sensor->AboveGround() && sensor->AboveWater() && !sensor->InWater());
    EXPECT_NEAR(sensor->CurrGroundSurfaceHeight(), -2.5f, 1e-3f);
    EXPECT_NEAR(sensor->CurrWaterSurfaceHeight(), 0, 1e-3f);
    // The probe's radius is 0.1, so at 0.05 its underside is at -0.05, already in the water.
    MoveTo({0, 0.05f, 0});
    EXPECT_TRUE(sensor->InWater() && !sensor->AboveWater());
    MoveTo({0, 9, 0});
    EXPECT_FALSE(sensor->AboveGround() || sensor->AboveWater() || sensor->InWater());
}

TEST_F(SensorsTest, DeactivatedInWaterComesBackDryOnLandAndWetInWater) {
    for (const float height : {9.0f, -1.0f}) {
        MoveTo({0, -1, 0});
        ASSERT_TRUE(sensor->InWater());
        probe->SetActive(false);
        // The probe moves while inactive, so the sensor must not rely on what it knew before it
        // was switched off.
        MoveTo({0, height, 0});
        probe->SetActive(true);
        RunFrames(2);
        EXPECT_EQ(sensor->InWater(), height < 0);
    }
}

TEST_F(SensorsTest, NpcDrownsOnlyOutOfItsDepth) {
    const auto swimmer = probe->Add<Swimmer>();
    probe->Add<CharacterWaterSensor>()->Init(swimmer);
    // Set by hand so that the false expected below shows the sensor cleared it.
    swimmer->IsInWater = true;
    MoveTo({0, -1, 0});
    RunSeconds(1);
    EXPECT_FALSE(swimmer->IsInWater);
    EXPECT_TRUE(swimmer->floatHeights.empty());
    probe->SetPosition({0, -2, 0});
    RunSeconds(1);
    // One second at this depth gives exactly four calls, each with the same height, 1.6 below the
    // surface.
    EXPECT_EQ(swimmer->floatHeights, std::vector<float>(4, -1.6f));
}

}  // namespace
