/*
 * Checks three helpers on small object trees built from inline JSON, stepping frames and then
 * comparing positions and flags: an arm that bends to reach a target, a left hand led by a held
 * gun, and a cape that ends up hanging down.
 */
#include "game/character/ik/cloak_resetter.hpp"
#include "game/character/ik/gun_grip.hpp"
#include "game/character/ik/real_fixed_joint.hpp"
#include "tests/support/run_test.hpp"

using namespace engine;
using namespace Game::Character;

namespace {

using LimbHelpersTest = RunTest;

TEST_F(LimbHelpersTest, JointReachesItsTargetAndAlwaysGivesTheRootItsRotationBack) {
    const auto target = Build(R"({"position": [0.4, 0, 0]})");
    const auto root = Build(R"({"children": {"Arm": {
        "RealFixedJoint": {"Forearm": "Forearm", "Hand": "Forearm/Hand", "RooTransform": "..", "Transition": 1,
                           "OfsetRotation": [0, 0, 0], "ForearmOfsetRotation": [0, 0, 0], "HandOfsetRotation": [0, 0, 0]},
        "children": {"Forearm": {"position": [0.3, 0, 0], "children": {"Hand": {"position": [0.25, 0, 0]}}}}}}})");
    const auto joint = root->FindInChildren<RealFixedJoint>();
    joint->Target = target;
    RunFrames();
    // The upper bone's angle follows from a triangle with sides 0.3, 0.25 and 0.4: (0.09 + 0.16 -
    // 0.0625) / 0.24 = 0.78125, whose arc cosine is 38.6 degrees.
    EXPECT_NEAR(Angle(joint->Forearm->Position(), kRight), 38.6f, 0.1f);
    EXPECT_TRUE(Near(joint->Hand->Position(), target->Position()));

    // No arm can fold so tightly.
    target->SetPosition({0.01f, 0, 0});
    // Bones of 0.3 and 0.25 reach no nearer than 0.05, so the distance 0.01 has no solution. The
    // quarter turn makes a rotation left behind on the root measurable.
    joint->OfsetRotation = {90, 0, 0};
    RunFrames(2);
    EXPECT_EQ(Angle(root->Rotation(), kNoRotation), 0);
}

TEST_F(LimbHelpersTest, OnlyAGunInTheHerosHandsLeadsItsLeftHand) {
    const auto hero = Build(
        R"({"ShootinIKHandler": {"leftIKHandTarget": "Target", "leftIKHandHint": "Hint"}, "children": {"Target": {}, "Hint": {}}})");
    const auto handler = hero->Find<ShootinIKHandler>();
    const auto gun = Build(R"({"position": [1, 2, 3], "IKPointOnGun": {}})");
    EXPECT_FALSE(handler->DoIKAnimation);
    gun->SetParent(hero);
    RunFrames();
    EXPECT_TRUE(handler->DoIKAnimation);
    EXPECT_TRUE(Near(handler->leftIKHandTarget->Position(), {1, 2, 3}));
    // No frame runs after this, so the flag has to drop with the deactivation itself.
    gun->SetActive(false);
    EXPECT_FALSE(handler->DoIKAnimation);
}

TEST_F(LimbHelpersTest, CapeWaitsAFrameAndThenFallsToHang) {
    const auto cape = Build(R"({"Cloth": {}, "CloakResetter": {}, "children": {"Hem": {"position": [0, 0, -1]}}})");
    RunFrames();
    EXPECT_FALSE(cape->Find<Cloth>()->Enabled());
    RunFrames();
    EXPECT_TRUE(cape->Find<Cloth>()->Enabled());
    RunSeconds(4);
    EXPECT_TRUE(Near(cape->Child(0)->Position(), kDown, 0.01f));
}

}  // namespace
