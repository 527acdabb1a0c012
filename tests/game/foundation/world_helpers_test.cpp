/*
 * Checks helpers that keep bodies where they belong: out of buildings, in front of thin walls, and
 * at rest if a prop has physics of its own. Each test builds a minimal scene as text, lets a few
 * frames pass for the physics to act, and then looks at the position or speed. The rows of a table
 * share one world setup, so a scene is loaded anew or the body destroyed between them.
 */
#include "game/foundation/props/world_helpers.hpp"
#include "engine/physics/body.hpp"
#include "game/foundation/props/pseudo_dynamic_object.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;

namespace {

using WorldHelpersTest = RunTest;

/// A floor of the hero's ground and, on it, a building of the given height with the trigger inside that frees whoever
/// gets in.
std::string Block(float height) {
    // The building stands on the floor, whose top is at 0, and so has its centre at half its
    // height. Its trigger is 1 m smaller on every side, which keeps it from being touched by
    // someone leaning on the wall. Doubled braces are literal ones for the formatter.
    return fmt::format(R"({{
    "Floor": {{"layer": "Terrain", "BoxCollider": {{"Center": [0, -0.5, 0], "Size": [200, 1, 200]}}}},
    "Building": {{"layer": "SimpleStaticObject", "position": [0, {}, 0], "BoxCollider": {{"Size": [30, {}, 30]}},
        "children": {{"Inside": {{"layer": "Zone", "DontGoTrowBuilding": {{}},
                                  "BoxCollider": {{"IsTrigger": true, "Size": [28, {}, 28]}}}}}}}}
}})",
                       height / 2, height, height - 2);
}

TEST_F(WorldHelpersTest, AHeroWhoseBodyIsInsideABuildingIsPutOnTheGroundOutsideButNotOneWhoseSensorReachesIn) {
    const struct {
        const char* what;
        float height;
        Vec3 start;
        bool inside;
    } rows[] = {
        {"in a low building", 6, {2, 1, 3}, true},
        {"in a building taller than the search looks from", 14, {2, 1, 3}, true},
        {"on the pavement, with the sensor through the wall", 14, {16.5f, 1, 0}, false},
    };
    for (const auto& row : rows) {
        LoadScene(Block(row.height));
        const auto hero = Build(fmt::format(R"({{"tag": "Player", "layer": "Character", "position": [{}, {}, {}],
            "Body": {{"UseGravity": false}}, "CapsuleCollider": {{"Radius": 0.4, "Height": 1.8, "Center": [0, 0.9, 0]}},
            "children": {{"Sensor": {{"layer": "CharacterSensor",
                                      "SphereCollider": {{"Center": [0, 1, 0], "Radius": 2.5, "IsTrigger": true}}}}}}}})",
                                            row.start.x, row.start.y, row.start.z));
        RunFrames(3);
        const Vec3 at = hero->Position();
        if (row.inside) {
            // The wall is at 15 and the capsule has a radius of 0.4, so beyond 15.4 on either axis
            // the whole body is clear of the building.
            EXPECT_TRUE(std::abs(at.x) > 15.4f || std::abs(at.z) > 15.4f)
                << row.what << ": still inside at " << at.x << ", " << at.z;
            // The hero is set down 1 m above the ground, not on the roof.
            EXPECT_NEAR(at.y, 1, 1e-3f) << row.what;
        } else {
            EXPECT_NEAR(Distance(at, row.start), 0, 1e-3f) << row.what << ": thrown to " << at.x << ", " << at.z;
        }
    }
}

TEST_F(WorldHelpersTest, TheSearchForGroundTakesWhatItFindsLastAndNothingWhenThatIsNothing) {
    // An empty result tells the caller to leave the hero in place.
    EXPECT_FALSE(DontGoTrowBuilding::FindGround({0, 0, 0})) << "a ray that met nothing moved the hero";

    // Only a roof far and wide: no ground of the hero's, so the last try is taken.
    Build(R"({"layer": "SimpleStaticObject", "BoxCollider": {"Center": [0, 4, 0], "Size": [4000, 1, 4000]}})");
    const auto landing = DontGoTrowBuilding::FindGround({0, 0, 0});
    ASSERT_TRUE(landing);
    // The roof's top is at 4 + 0.5 = 4.5, and the landing lies 1 m above it.
    EXPECT_NEAR(landing->y, 5.5f, 1e-3f);
}

TEST_F(WorldHelpersTest, AFastBodyStopsAtAThinWallUnlessItWasMovedByHand) {
    Build(R"({"layer": "SimpleStaticObject", "position": [0, 2, 3], "BoxCollider": {"Size": [20, 6, 0.2]}})");
    struct Row {
        const char* what;
        bool byHand;
    };
    for (const Row row : {Row{"flying", false}, Row{"teleported", true}}) {
        // Continuous collision is off, so physics alone could miss the wall: at 240 m/s even a
        // step of 0.01 s covers 2.4 m, twelve times its thickness.
        const auto body = Build(R"({"layer": "Character", "position": [0, 0, 0],
            "Body": {"UseGravity": false, "Continuous": false}, "CapsuleCollider": {"Radius": 0.4, "Height": 1.8, "Center": [0, 0.9, 0]},
            "DontGoThroughThings": {"layerMask": ["SimpleStaticObject"], "skinWidth": 0.1}})");
        RunFrames(2);
        if (row.byHand) {
            body->SetPosition({0, 0, 10});
            // Must follow a move by hand: it takes the new place as the previous one, or the jump
            // from 0 to 10 would look like a flight through the wall and be undone.
            body->Find<DontGoThroughThings>()->SetPrevPostion();
        } else {
            body->Find<Body>()->SetVelocity({0, 0, 240});
        }
        RunFrames(3);
        if (row.byHand) {
            EXPECT_NEAR(body->Position().z, 10, 1e-3f) << row.what;
        } else {
            EXPECT_LT(body->Position().z, 3) << row.what;
            // The body is not just put back but also slowed, to about 5 m/s at most, so that it
            // does not run at the wall again at full speed.
            EXPECT_LE(body->Find<Body>()->Speed(), 5.01f) << row.what;
        }
        // Clears the way, so that the next row's body does not start inside this one.
        body->DestroyNow();
    }
}

TEST_F(WorldHelpersTest, APropWithABodyOfItsOwnIsNeverPushed) {
    const auto prop = Build(
        R"({"layer": "SmallDynamic", "Body": {"UseGravity": false}, "BoxCollider": {}, "PseudoDynamicObject": {}})");
    RunFrames(1);
    for (int push = 0; push < 2; ++push) {
        // Neither the first push nor a repeated one may move the prop or add a second Body to it.
        prop->Find<PseudoDynamicObject>()->ReplaceOnDynamic({0, 0, 1e4f}, {0, 1e3f, 0});
        RunFrames(2);
        EXPECT_EQ(prop->Find<Body>()->Speed(), 0) << "push " << push;
    }
    EXPECT_EQ(prop->FindAll<Body>().size(), 1u);
}

}  // namespace
