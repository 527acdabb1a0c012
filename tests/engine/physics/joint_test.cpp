/*
 * Checks that joints hold their parts together under heavy torque, recoil, gravity and crashes.
 * The first tests drive a hinge and a fixed joint directly. RagdollTest throws a jointed figure
 * with Throw, which starts the run again from a seed and fills `bones`; the tests then follow
 * those bodies frame by frame. RunUntil often serves as a watch here: a false result means that
 * the bad condition was not seen in the whole span.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

using JointTest = PhysicsTest;

// The turret weighs a thousandth of its hull, which strains a joint solver, and its box dips 0.3 m
// into the hull's. Neither may push it off its hinge or past its limits.
TEST_F(JointTest, ALightTurretKeepsItsLimitsAndHoldsUnderRecoil) {
    Ground();
    const Ref<Body> hull =
        BuildBody(R"({"position": [0, 0.5, 0], "Body": {"Mass": 5000}, "BoxCollider": {"Size": [3, 1, 5]},
        "children": {"Turret": {"position": [0, 0.7, 0], "Body": {"Mass": 5, "MaxAngularSpeed": 2}, "BoxCollider": {"Center": [0, 0, 0.3]},
                                "HingeJoint": {"Limited": true, "MinAngle": -40, "MaxAngle": 160}}}})");
    Object& turret = *hull->Host().Child(0);
    for (const auto& [torque, limit] : {std::pair(100.0f, 160.0f), {-100, -40}}) {
        // A push lasts one step, so the torque is renewed each frame. At 2 rad/s the swing from
        // 160 to -40 degrees takes about 1.75 s, well within the three seconds, and the turret
        // then leans on its limit.
        for (int step = 0; step < 180; ++step) {
            turret.Find<Body>()->AddLocalTorque(kUp * torque);
            RunFrames();
        }
        EXPECT_LT(Angle(turret.LocalRotation(), FromEuler(0, limit, 0)), 2) << turret.LocalEuler().y;
    }
    // The recoil is a jump of 500 m/s, given once. The hinge must not slip by 3 cm or tip by 3
    // degrees even for a moment, so the check runs throughout and not just at the end.
    turret.Find<Body>()->AddLocalForce(kBack * 500.0f, Push::VelocityChange);
    EXPECT_FALSE(RunUntil(
        [&] {
            return Distance(turret.LocalPosition(), {0, 0.7f, 0}) > 0.03f || Angle(turret.Up(), kUp) > 3;
        },
        1));
}

TEST_F(JointTest, AFixedJointHoldsUntilItIsRemoved) {
    // The box hangs 1 m to the side of the held point, so gravity twists the joint as well as
    // pulling it down.
    const Ref<Body> sign =
        BuildBody(R"({"rotation": [0, 40, 0], "Body": {}, "BoxCollider": {"Center": [1, 0, 0]}, "FixedJoint": {}})");
    RunSeconds(2);
    EXPECT_TRUE(Near(sign->Host().Position(), kZero, 0.01f));
    EXPECT_LT(Angle(sign->Host().Rotation(), FromEuler(0, 40, 0)), 1);
    sign->Find<Joint>()->Remove();
    RunSeconds(1);
    EXPECT_LT(sign->Host().Position().y, -4);
}

/// The shared ragdoll, thrown over a floor of triangles.
class RagdollTest : public PhysicsTest {
protected:
    void Throw(int seed, float scale) {
        // Restarting comes first: it sets the seed for the random draws below and clears away the
        // previous throw, so that `bones` must be found anew.
        Restart(seed);
        MeshGround(200, 4);
        const Ref<Object> root =
            Assets::Template("characters/ragdoll")->Copy(kUp * 0.3f, FromEuler(0, Random().Between(0.0f, 360.0f), 0));
        root->SetLocalScale(kOne * scale);
        bones = root->FindAllInChildren<Body>();
        // The pitch runs from 30 degrees above the horizon to 80 below it. One bone then gets half
        // as much speed again, which loads its joints from the first step.
        const Vec3 velocity = FromEuler(Random().Between(-30.0f, 80.0f), 0, 0) * kForward * 15.0f;
        for (const Ref<Body>& bone : bones) bone->SetVelocity(velocity);
        bones[Random().Between(0, static_cast<int>(bones.size()))]->SetVelocity(velocity * 1.5f);
    }

    std::vector<Ref<Body>> bones;
};

TEST_F(RagdollTest, StaysWholeAndAboveGroundAndComesToRest) {
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        // Seeds 21 to 24 throw a figure of double size.
        const float scale = seed > 20 ? 2 : 1;
        Throw(seed, scale);
        std::vector<Vec3> sockets;
        sockets.reserve(bones.size());
        // Taken before the first frame, while the joints are still whole. A joint that is pulled
        // apart shows as a change in the bone's position relative to its parent.
        for (const Ref<Body>& bone : bones) sockets.push_back(bone->Host().LocalPosition());
        float widestGap = 0;
        float lowest = kInfinity;
        for (int step = 0; step < 300; ++step) {
            RunFrames();
            // Bone 0 is left out, since its local position is the travel of the whole figure and
            // not the gap of a joint.
            for (std::size_t bone = 1; bone < bones.size(); ++bone) {
                widestGap = std::max(widestGap, Distance(bones[bone]->Host().LocalPosition(), sockets[bone]));
                lowest = std::min(lowest, bones[bone]->WorldCenterOfMass().y);
            }
        }
        EXPECT_LT(widestGap, 0.03f);
        EXPECT_GT(lowest, -0.02f);
        for (const Ref<Body>& bone : bones) {
            EXPECT_LT(bone->Speed(), 0.1f) << bone->Host().Name();
            EXPECT_LT(bone->WorldCenterOfMass().y, 0.6f * scale) << bone->Host().Name();
            // A knee may bend one way only: the shin's signed angle about the right axis may fall
            // no more than 10 degrees below straight.
            if (bone->Host().Name().starts_with("shin"))
                EXPECT_GT(SignedAngle(kUp, bone->Host().LocalRotation() * kUp, kRight), -10);
        }
    }
}

TEST_F(RagdollTest, IsRunOverWithoutUpsettingTheCarOrLeavingTheGround) {
    MeshGround(400, 4);
    Block({0, 5, 40}, {50, 10, 0.1f});
    for (const float speed : {8.0f, 20.0f, 45.0f}) {
        const Ref<Body> hips = Spawn("characters/ragdoll", {0.3f, 0, 30});
        const Ref<Body> car = Spawn("physics/car", {0, 0, 20});
        car->SetVelocity(kForward * speed);
        // An up vector with y below 0.8 is a tilt of more than 37 degrees. The hips may not be
        // flung off at over twice the car's speed, which a deep overlap being forced apart could
        // cause.
        EXPECT_FALSE(RunUntil([&] { return car->Host().Up().y < 0.8f || hips->Speed() > 2 * speed; }, 5)) << speed;
        // The wall's near face is at 39.95, so the car's centre must remain short of it even at 45
        // m/s.
        EXPECT_LT(car->Host().Position().z, 38) << speed;
        EXPECT_GT(hips->Host().Position().y, 0) << speed;
        // Spawn returns a body that may sit below the top of its template, so the whole tree is
        // destroyed from the root.
        for (const Ref<Body>& body : {hips, car}) body->Host().Root()->Destroy();
    }
}

TEST_F(RagdollTest, TheSameSeedGivesTheSameFall) {
    const auto landing = [&] {
        Throw(7, 1);
        RunSeconds(2);
        return bones.back()->Host().Position();
    };
    const Vec3 first = landing();
    // Compared exactly, with no tolerance: each landing restarts the run with seed 7, and two
    // seconds of simulation must repeat to the last bit.
    EXPECT_EQ(landing(), first);
}

}  // namespace
