#include "game/foundation/props/world_helpers.hpp"
#include "engine/physics/body.hpp"
#include "game/foundation/props/pseudo_dynamic_object.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using WorldHelpersTest = RunTest;

/// A floor of the hero's ground and, on it, a low building with the trigger inside that frees whoever gets in.
constexpr const char* kBlock = R"({
    "Floor": {"layer": "Terrain", "BoxCollider": {"Center": [0, -0.5, 0], "Size": [200, 1, 200]}},
    "Building": {"layer": "SimpleStaticObject", "position": [0, 3, 0], "BoxCollider": {"Size": [30, 6, 30]},
        "children": {"Inside": {"layer": "Zone", "DontGoTrowBuilding": {}, "BoxCollider": {"IsTrigger": true, "Size": [28, 4, 28]}}}}
})";

TEST_F(WorldHelpersTest, AHeroInsideABuildingIsPutOnTheGroundOutside) {
    LoadScene(kBlock);
    const auto hero = Build(R"({"tag": "Player", "layer": "Character", "position": [2, 1, 3],
        "Body": {"UseGravity": false}, "CapsuleCollider": {"Radius": 0.4, "Height": 1.8, "Center": [0, 0.9, 0]}})");
    RunFrames(3);
    const Vec3 at = hero->Position();
    EXPECT_TRUE(std::abs(at.x) > 15 || std::abs(at.z) > 15) << "still inside at " << at.x << ", " << at.z;
    EXPECT_NEAR(at.y, 1, 1e-3f);
}

TEST_F(WorldHelpersTest, TheSearchForGroundTakesWhatItFindsLastAndNothingWhenThatIsNothing) {
    EXPECT_FALSE(DontGoTrowBuilding::FindGround({0, 0, 0})) << "a ray that met nothing moved the hero";

    // Only a roof far and wide: no ground of the hero's, so the last try is taken.
    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Center": [0, 4, 0], "Size": [4000, 1, 4000]}})");
    const auto landing = DontGoTrowBuilding::FindGround({0, 0, 0});
    ASSERT_TRUE(landing);
    EXPECT_NEAR(landing->y, 5.5f, 1e-3f);
}

TEST_F(WorldHelpersTest, AFastBodyStopsAtAThinWallUnlessItWasMovedByHand) {
    Build(R"({"layer": "SimpleStaticObject", "position": [0, 2, 3], "BoxCollider": {"Size": [20, 6, 0.2]}})");
    struct Row {
        const char* what;
        bool byHand;
    };
    for (const Row row : {Row{"flying", false}, Row{"teleported", true}}) {
        const auto body = Build(R"({"layer": "Character", "position": [0, 0, 0],
            "Body": {"UseGravity": false, "Continuous": false}, "CapsuleCollider": {"Radius": 0.4, "Height": 1.8, "Center": [0, 0.9, 0]},
            "DontGoThroughThings": {"layerMask": ["SimpleStaticObject"], "skinWidth": 0.1}})");
        RunFrames(2);
        if (row.byHand) {
            body->SetPosition({0, 0, 10});
            body->Find<DontGoThroughThings>()->SetPrevPostion();
        } else {
            body->Find<Body>()->SetVelocity({0, 0, 240});
        }
        RunFrames(3);
        if (row.byHand) {
            EXPECT_NEAR(body->Position().z, 10, 1e-3f) << row.what;
        } else {
            EXPECT_LT(body->Position().z, 3) << row.what;
            EXPECT_LE(body->Find<Body>()->Speed(), 5.01f) << row.what;
        }
        body->DestroyNow();
    }
}

TEST_F(WorldHelpersTest, APropWithABodyOfItsOwnIsNeverPushed) {
    const auto prop = Build(
        R"({"layer": "SmallDynamic", "Body": {"UseGravity": false}, "BoxCollider": {}, "PseudoDynamicObject": {}})");
    RunFrames(1);
    for (int push = 0; push < 2; ++push) {
        prop->Find<PseudoDynamicObject>()->ReplaceOnDynamic({0, 0, 1e4f}, {0, 1e3f, 0});
        RunFrames(2);
        EXPECT_EQ(prop->Find<Body>()->Speed(), 0) << "push " << push;
    }
    EXPECT_EQ(prop->FindAll<Body>().size(), 1u);
}

}  // namespace
