/*
 * Asks CameraCollision how far the camera may stand from its pivot, with walls, people or a trunk
 * in the way, and checks the fading of materials by TransparencyManager. Most tests build an
 * obstacle behind the origin and compare the returned room with the 5 m asked for. Those that try
 * several obstacles destroy each one at once, so that it cannot affect the next.
 */
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/collision/transparency_manager.hpp"
#include "tests/game/camera_input/camera_rig_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

class CameraCollisionTest : public CameraRigTest {
protected:
    /// Its face is 3 m behind the origin.
    static Ref<Object> Wall(const std::string& more = R"("tag": "")") {
        // Centred at -3.5 and 1 thick, so the near face is at -3. The text before the extra part
        // ends in a comma, so it needs at least one pair.
        return Build(R"({"position": [0, 0, -3.5], "scale": [20, 20, 1], "BoxCollider": {},
                         "MeshView": {"Mesh": "shapes#Cube", "Materials": ["materials/water"]}, )" +
                     more + "}");
    }
    // Asks for 5 m straight back from the origin; a result of 5 means that nothing blocks.
    float Allowed() const { return collision->ProcessCollision(kZero, kZero, kForward, 5).distance; }

    Ref<CameraCollision> collision = CameraCollision::Instance();
    // Found through collision, so it must be declared after it.
    Ref<Config> config = collision->Find<Config>();
};

TEST_F(CameraCollisionTest, EachAlgorithmKeepsItsClearance) {
    Wall();
    config->SetFloat("Default", "ConeSegments", 40);
    RunFrames(20);
    // With the face at 3 m, 2.5 leaves half a metre of clearance and 2.0 a whole one.
    for (const auto& [algorithm, metres] : {std::pair{"Simple", 2.5f}, {"Spherical", 2.5f}, {"Volumetric", 2.0f}}) {
        config->SetSelection("Default", "CollisionAlgorithm", algorithm);
        EXPECT_NEAR(Allowed(), metres, 0.04f) << algorithm;
    }
    collision->Enable(false);
    EXPECT_EQ(Allowed(), 5);
}

TEST_F(CameraCollisionTest, OnlyWhatIsSolidAndUnmarkedBlocks) {
    for (const auto& [mark, blocks] : {
             std::pair{R"("BoxCollider~2": {"IsTrigger": true}, "tag": "Player")", false},
             {R"("IgnoreCollision": {})", false},
             {R"("IgnoreCollision": {"NeededCameraMods": ["ThirdPerson"]})", false},
             {R"("IgnoreCollision": {"NeededCameraMods": ["Fly"]})", true},
             {R"("tag": "CameraTransparent")", false},
             {R"("TransparentCollision": {})", false},
         }) {
        const Ref<Object> wall = Wall(mark);
        // The mode list limits the exemption: naming ThirdPerson lets the camera through, while
        // naming just Fly leaves the wall blocking.
        EXPECT_EQ(Allowed() < 5, blocks) << mark;
        wall->DestroyNow();
    }
}

TEST_F(CameraCollisionTest, PeopleAndTheirRagdollsLetTheCameraThrough) {
    // Lying across the view's line, 2 m behind the pivot: a passer-by knocked over by the car, flying past.
    for (const std::string person : {"people/student", "people/ragdolls/student_ragdoll",
                                     "people/ragdolls/police_officer_ragdoll", "characters/heroes/ragdoll"}) {
        const Ref<Object> body = Build(R"({"extends": ")" + person + R"(", "position": [0, -0.9, -2]})");
        // Without this a body that missed the line would also give 5 and prove nothing.
        ASSERT_TRUE(Physics::CastLine(kZero, {0, 0, -5})) << person << " lies across the line";
        EXPECT_EQ(Allowed(), 5) << person;
        body->DestroyNow();
    }
}

TEST_F(CameraCollisionTest, AWallPullsThePivotInAndACloseViewChangesTheNearPlane) {
    Wall();
    // The pivot would be 2 m from the head, beyond the wall's face 1 m away. Half a metre of
    // clearance leaves 0.5 of those 2 m, a fraction of 0.25.
    const CameraCollision::Room room = collision->ProcessCollision({0, 0, -4}, {0, 0, -2}, kForward, 5);
    EXPECT_NEAR(room.targetFraction, 0.25f, 0.001f);
    EXPECT_EQ(room.distance, 0.5f);
    EXPECT_EQ(camera->NearClip, 0.07f);
    // Called for its effect on the camera: with 2.5 m of room the near plane goes back to 0.01.
    Allowed();
    EXPECT_EQ(camera->NearClip, 0.01f);
}

TEST_F(CameraCollisionTest, ATrunkThatHidesTheHeadBringsTheCameraInBeforeItAndLeavesThePivotBe) {
    // Beside the view's line, close behind the head: its face is 1.3 m behind the origin.
    Build(R"({"position": [0, 0, -1.5], "scale": [0.4, 6, 0.4], "BoxCollider": {}})");
    // The trunk reaches 0.2 to each side, so a line straight back from 0.55 misses it, while it
    // stands right behind the head at the origin.
    const Vec3 pivot{0.55f, 0, 0};
    const CameraCollision::Room room = collision->ProcessCollision(pivot, kZero, kForward, 5);
    EXPECT_EQ(room.targetFraction, 1);
    EXPECT_EQ(room.viewDistance, 5);
    EXPECT_NEAR(room.distance, 1.3f - config->GetFloat("SphereCastRadius"), 0.01f);
    EXPECT_FALSE(Physics::CastLine(kZero, pivot - kForward * room.distance));

    EXPECT_EQ(collision->ProcessCollision(pivot, pivot, kForward, 5).distance, 5) << "seen from the pivot itself";
}

TEST_F(CameraCollisionTest, ASwitchOfSetsReachesTheNumbers) {
    collision->SetCollisionConfig("Shark");
    RunSeconds(0.3f);
    EXPECT_EQ(collision->GetHeadOffset(), 0);
}

TEST_F(CameraCollisionTest, ASharedMaterialComesBackWhoeverFadedItLastAndWithTheScenesEnd) {
    const Ref<Object> first = Wall();
    const Ref<Object> second = Wall();
    const Ref<Material> material = Assets::Load<Material>("materials/water");
    // A value of its own, so a return to 0.9 cannot be mistaken for the faded 0.5.
    material->Color.a = 0.9f;
    const auto report = [&](Ref<Object> object) {
        for (int frame = 0; frame < 60; ++frame) {
            TransparencyManager::Instance()->UpdateObject(object);
            RunFrames();
        }
    };
    report(first);
    EXPECT_NEAR(material->Color.a, 0.5f, 0.01f);
    // The second wall shares the material while it is still faded. Its 0.5 must not be taken as
    // the value to return to.
    report(second);
    RunSeconds(3);
    EXPECT_EQ(material->Color.a, 0.9f);

    report(first);
    // The material outlives the scene, so a fade in progress has to be undone when the scene ends.
    LoadScene("{}", "Next");
    EXPECT_EQ(material->Color.a, 0.9f);
}

}  // namespace
