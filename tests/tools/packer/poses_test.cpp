/*
 * Solves named key poses on the skeleton from the pack and checks where the bones end up, then
 * checks the messages for faulty clips. A pose goes from the library into a KeyPose, through the
 * rig's solver into a template, and is built as real objects, so the positions compared are those
 * in the scene.
 */
#include <gmock/gmock.h>

#include "engine/engine.hpp"
#include "tests/support/run_test.hpp"
#include "tools/packer/animation/clip_baker.hpp"

using namespace engine;
using namespace packer;

namespace {

class PosesTest : public RunTest {
protected:
    PosesTest() {
        poses.Define("reach", Json::Parse(R"({"pelvis": [10, 30, 5], "hips": [0.05, -0.2, 0],
        "hand.R": [0.1, 1.2, 0.3], "grip.R": [0, 20, 0], "hold.L": [0, 0, 0.2], "foot.L": [0.2, 0, 0.3]})"));
    }

    // The named pose is laid over the rest pose, so controls it leaves out keep their rest values.
    // A leading "~" asks for the mirrored pose.
    Ref<Object> Posed(const char* names) const {
        KeyPose pose = KeyPose::Rest();
        pose.LayOver(poses.Read(names));
        return Scenes::Build(rig.PosedTemplate(rig.Solve(pose)));
    }

    Rig rig{Pack::ReadJson("characters/skeleton.json")};
    PoseLibrary poses;
};

TEST_F(PosesTest, LimbsReachTheirPlacesAndAMirroredPoseSwapsThem) {
    const Ref<Object> plain = Posed("reach");
    const Ref<Object> mirrored = Posed("~reach");
    const Vec3 wrist(0.1f, 1.2f, 0.3f);
    // hand.L has no place of its own: hold.L puts it 0.2 along the right grip, which is turned by
    // 20 degrees. For foot.L, x counts outwards, so 0.2 becomes -0.2. The pose does not mention
    // the right foot, so toe.R shows that it stays planted while the pelvis and hips move.
    const std::tuple<const char*, const char*, Vec3> places[] = {
        {"hand.R", "hand.L", wrist},
        {"hand.L", "hand.R", wrist + FromEuler(0, 20, 0) * kForward * 0.2f},
        {"foot.L", "foot.R", {-0.2f, 0.08f, 0.3f}},
        {"toe.R", "toe.L", {0.1f, 0.02f, 0.13f}},
    };
    for (const auto& [bone, otherSide, place] : places) {
        EXPECT_TRUE(Near(plain->FindDescendant(bone)->Position(), place)) << bone;
        // The mirrored pose must put the opposite bone at the same place with x negated, so hand.L
        // lands at (-0.1, 1.2, 0.3).
        EXPECT_TRUE(Near(mirrored->FindDescendant(otherSide)->Position(), place * Vec3(-1, 1, 1))) << bone;
    }
}

TEST_F(PosesTest, AFaultyClipSaysWhatIsWrong) {
    // In the last clip the keys 0 and 0.6 rise as written, yet it is refused once "alternate" is
    // set.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"keys": {"0": "raech"}})", "unknown pose \"raech\""},
        {R"({"keys": {"0": {"head.L": [1]}}})", "unknown control \"head.L\""},
        {R"({"keys": {"0.5": "reach"}})", "first key"},
        {R"({"keys": {"0": "reach", "0.6": "reach"}, "alternate": true})", "out of order"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { BakeClip(Json::Parse(fault.first), poses, rig); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
