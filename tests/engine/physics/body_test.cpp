/*
 * Checks how a body answers to pushes, drag, locks, mass, parents, contacts and high speed. A
 * typical test builds objects, writes a pose or velocity, runs frames and compares the result with
 * a number worked out by hand. Those numbers rest on a step of 1/60 s per frame. Floating serves
 * the tests on bare motion, where a push alone should decide the outcome; the later tests add
 * ground, walls or templates.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

/// Bodies that touch nothing, unless a test adds it.
class BodyTest : public PhysicsTest {
protected:
    // With a mass of 2, an impulse of 60 gives 30 m/s. The unit box then has an inertia of 2 / 6 =
    // 1/3 about each axis, on which the spin numbers below rest.
    static Ref<Body> Floating() {
        return BuildBody(R"({"Body": {"Mass": 2, "UseGravity": false, "AngularDrag": 0}, "BoxCollider": {}})");
    }
};

TEST_F(BodyTest, PushesAreQueuedAddUpAndSurviveAWriteOfTheVelocity) {
    const Ref<Body> body = Floating();
    // The two pushes sum to 60. Force divides by the mass and lasts one step, 60 / 2 / 60 = 0.5;
    // acceleration skips the mass, 60 / 60 = 1; impulse skips the time, 60 / 2 = 30; a velocity
    // change skips both.
    for (const auto& [push, gain] :
         {std::pair(Push::Force, 0.5f), {Push::Acceleration, 1}, {Push::Impulse, 30}, {Push::VelocityChange, 60}}) {
        body->AddForce({20, 0, 0}, push);
        body->AddForce({40, 0, 0}, push);
        // The write comes after the pushes on purpose: it replaces the velocity but must leave the
        // queue alone, and reading it back shows that no push has been applied yet.
        body->SetVelocity(kUp);
        EXPECT_EQ(body->Velocity(), kUp);
        // Two frames, not one, so that a push applied again in the second step would double the
        // gain.
        RunFrames(2);
        EXPECT_TRUE(Near(body->Velocity(), {gain, 1, 0}));
    }
}

TEST_F(BodyTest, PushesAreDroppedAtTimeScaleZeroAndByDeactivation) {
    const Ref<Body> body = Floating();
    // The push is dropped when it is made, not held back: the scale is 1 again before the frame
    // runs, and still nothing moves.
    Time::SetScale(0);
    body->AddForce(kRight, Push::Impulse);
    Time::SetScale(1);
    RunFrames();
    EXPECT_EQ(body->Velocity(), kZero);

    body->SetVelocity(kUp);
    body->AddForce(kRight, Push::Impulse);
    // Deactivation clears both the velocity and the queued impulse, while writes made to the
    // inactive body are kept. After one frame it has gone 6 / 60 = 0.1 along z from where it was
    // put, with nothing left of the earlier pushes.
    body->Host().SetActive(false);
    EXPECT_EQ(body->Velocity(), kZero);
    body->Host().SetPosition({5, 0, 0});
    body->SetVelocity({0, 0, 6});
    body->Host().SetActive(true);
    RunFrames();
    EXPECT_TRUE(Near(body->Host().Position(), {5, 0, 0.1f}));
}

TEST_F(BodyTest, LocalOffCentreAndBlastPushes) {
    const Ref<Body> body = Floating();
    // A yaw of 90 degrees turns local forward into world +x, hence the 1 in x. The upward impulse
    // adds 1 / 2 = 0.5 in y, and its arm of 0.5 gives an angular impulse of 0.5 about z, so 0.5 /
    // (1/3) = 1.5 rad/s.
    body->Host().SetEuler({0, 90, 0});
    body->AddLocalForce(kForward, Push::VelocityChange);
    body->AddForceAt(kUp, {0.5f, 0, 0}, Push::Impulse);
    RunFrames();
    EXPECT_TRUE(Near(body->Velocity(), {1, 0.5f, 0}));
    EXPECT_TRUE(Near(body->AngularVelocity(), {0, 0, 1.5f}));

    const Ref<Body> blasted = Floating();
    // A blast is measured to the nearest face, not to the centre: the face is at 15, which is 5 of
    // the radius 10 away, so half of 8 arrives and 4 / 2 = 2 m/s. The second blast is 24 away and
    // adds nothing.
    blasted->Host().SetPosition({0, 0, 15.5f});
    blasted->AddBlast(8, {0, 0, 10}, 10, 0, Push::Impulse);
    blasted->AddBlast(8, {0, 0, 40}, 10, 0, Push::Impulse);
    RunFrames();
    EXPECT_TRUE(Near(blasted->Velocity(), {0, 0, 2}));
}

TEST_F(BodyTest, DragAndTheAngularLimit) {
    const Ref<Body> body = Floating();
    // A step keeps 1 - drag / 60 of the speed. At a drag of 100 that would be negative, so it must
    // stop at zero and not turn the motion round.
    for (const auto& [drag, kept] : {std::pair(1.0f, 59 / 60.0f), {2, 58 / 60.0f}, {100, 0}}) {
        body->Drag = body->AngularDrag = drag;
        body->SetVelocity(kRight);
        body->SetAngularVelocity(kUp);
        RunFrames();
        EXPECT_TRUE(Near(body->Velocity(), kRight * kept));
        EXPECT_TRUE(Near(body->AngularVelocity(), kUp * kept));
    }
    // The loop leaves a drag of 100, which would wipe out the spin before the limit could be seen.
    body->AngularDrag = 0;
    body->AddTorque(kUp * 100.0f, Push::VelocityChange);
    RunFrames();
    EXPECT_TRUE(Near(body->AngularVelocity(), kUp * body->MaxAngularSpeed));
}

TEST_F(BodyTest, RotationLocksAreAboutLocalAxesAndHoldAgainstContacts) {
    const Ref<Body> body = Floating();
    body->Host().SetEuler({0, 90, 0});
    // After the yaw of 90 degrees the local z axis lies along world x, so the lock takes the x
    // part of the torque and leaves the z part.
    body->Locks.Z = true;
    body->AddTorque({1, 0, 1}, Push::VelocityChange);
    RunFrames();
    EXPECT_TRUE(Near(body->AngularVelocity(), kForward));

    Ground();
    const Quat tilted = FromEuler(0, 90, 20);
    const Ref<Body> dropped = BuildBody(R"({"Body": {"Locks": {"Z": true}}, "BoxCollider": {}})");
    // Rolled by 20 degrees, the box lands on an edge, and the contact tries to lay it flat about
    // the locked axis. It must still be tilted after two seconds.
    dropped->Host().SetPose({9, 2, 0}, tilted);
    RunSeconds(2);
    EXPECT_LT(Angle(dropped->Host().Rotation(), tilted), 2);
}

TEST_F(BodyTest, SolidCollidersAloneGiveTheCentreOfMassAndInertia) {
    const Ref<Body> body = BuildBody(R"({"Body": {"Mass": 6}, "children": {
        "Solid": {"position": [0, 2, 0], "BoxCollider": {}},
        "Sensor": {"position": [9, 0, 0], "BoxCollider": {"IsTrigger": true}}}})");
    // The trigger counts for nothing, so the solid cube alone sets both values: its own centre,
    // and 6 / 6 = 1 about each axis.
    EXPECT_TRUE(Near(body->CenterOfMass(), {0, 2, 0}));
    EXPECT_TRUE(Near(body->Inertia(), kOne));
    // No frame runs between these changes and the reads, so the mass data must follow at once. Two
    // equal cubes average to (4.5, 1, 0); with the first switched off, the other one's centre
    // remains.
    body->Host().FindChild("Sensor")->Find<Collider>()->SetIsTrigger(false);
    EXPECT_TRUE(Near(body->CenterOfMass(), {4.5f, 1, 0}));
    body->Host().FindChild("Solid")->SetActive(false);
    EXPECT_TRUE(Near(body->CenterOfMass(), {9, 0, 0}));
}

TEST_F(BodyTest, ANestedBodyFollowsWritesToItsParentButNotItsMotion) {
    const Ref<Body> parent = BuildBody(R"({"Body": {"UseGravity": false}, "children": {
        "Loose": {"Body": {"UseGravity": false}}, "Carried": {"Body": {"Kinematic": true}, "SphereCollider": {}}}})");
    const Ref<Object> loose = parent->Host().FindChild("Loose");
    parent->SetVelocity({3, 0, 0});
    RunSeconds(1);
    // The simulated motion of the parent leaves the loose body behind, but takes the kinematic one
    // along, whose sphere is found at x = 3.
    EXPECT_TRUE(Near(loose->Position(), kZero));
    EXPECT_EQ(Physics::InSphere({3, 0, 0}, 0.1f).size(), 1);
    // A write to the parent does shift the loose body, by the written step of 1 up and not by the
    // 3 m travelled before it.
    parent->Host().Move(kUp);
    RunSeconds(1);
    EXPECT_TRUE(Near(loose->Position(), kUp));
    EXPECT_TRUE(Near(parent->Host().Position(), {6, 1, 0}));
}

TEST_F(BodyTest, SceneryGainsAndLosesABody) {
    const Ref<Object> lamp = Block(kZero, kOne);
    // This frame lets the block enter the simulation as scenery first, so that adding the body has
    // to convert it.
    RunFrames();
    const Ref<Body> body = lamp->Add<Body>();
    RunSeconds(1);
    body->Remove();
    const Vec3 fallen = lamp->Position();
    RunSeconds(1);
    EXPECT_LT(fallen.y, -4);
    EXPECT_EQ(lamp->Position(), fallen);
    // The collider outlives the body: the ray still finds it below, now with no owner.
    EXPECT_FALSE(Physics::CastRay(Ray(kZero, kDown)).value().body);
}

TEST_F(BodyTest, AStackSettlesSleepsAndFallsWhenItsSupportGoes) {
    const Ref<Object> ground = MeshGround(20, 0.7f);
    std::vector<Ref<Body>> stack;
    for (const char* collider : {R"("BoxCollider": {})", R"("MeshCollider": {"Mesh": "shapes#Cube", "Convex": true})",
                                 R"("BoxCollider": {})"}) {
        stack.push_back(BuildBody(fmt::format(R"({{"Body": {{}}, {}}})", collider)));
        // The size already counts the new box, so the centres start at 0.7, 1.9 and 3.1, with gaps
        // to fall through and a different twist each. Settled unit cubes have centres at 0.5, 1.5
        // and 2.5.
        stack.back()->Host().SetPose(kUp * (1.2f * stack.size() - 0.5f), FromEuler(0, 20.0f * stack.size(), 3));
    }
    const Ref<Body> top = stack.back();
    ASSERT_TRUE(RunUntil([&] { return top->Asleep(); }, 4));
    EXPECT_NEAR(top->Host().Position().y, 2.5f, 0.01f);
    // The top box is asleep here, so losing its support has to wake it; otherwise it would hang at
    // 2.5. Switching off the ground asks the same of the whole pile.
    stack[1]->Host().Move({5, 0, 0});
    RunSeconds(3);
    EXPECT_NEAR(top->Host().Position().y, 1.5f, 0.01f);
    ground->SetActive(false);
    RunSeconds(1);
    EXPECT_LT(top->Host().Position().y, -2);
}

TEST_F(BodyTest, FrictionStopsAndRubberBounces) {
    Ground();
    const Ref<Body> crate =
        BuildBody(R"({"position": [5, 0.5, 0], "Body": {"Velocity": [0, 0, 6]}, "BoxCollider": {}})");
    const Ref<Body> ball =
        BuildBody(R"({"position": [0, 5.5, 0], "Body": {}, "SphereCollider": {"Material": "physics/rubber"}})");
    ASSERT_TRUE(RunUntil([&] { return ball->Velocity().y > 0; }, 2));
    // The ball's centre falls 5 m, from 5.5 to its radius 0.5, and arrives at sqrt(2 * 9.81 * 5) =
    // 9.9 m/s. Rubber should return 0.8 of that.
    EXPECT_NEAR(ball->Velocity().y, 0.8f * 9.9f, 0.3f);
    RunSeconds(1);
    // Sliding stops after v² / (2 * friction * g), here about 3.06 m with a friction of 0.6. That
    // takes about one second, so the crate has been at rest for a while.
    EXPECT_NEAR(crate->Host().Position().z, 36 / (2 * 0.6f * 9.81f), 0.15f);
}

TEST_F(BodyTest, SlipperyShapesCrossSeamsWithoutABump) {
    MeshGround(60, 1.5f);
    // The slabs carry on where the triangles end, at z = 30, and then meet every 2 m. The run from
    // 15 to 50 thus crosses triangle edges, the change of collider and box seams.
    for (int slab = 0; slab < 30; ++slab) Block({0, -0.5f, 31 + 2 * slab}, {60, 1, 2});
    for (const float speed : {4.0f, 30.0f}) {
        const Ref<Body> walker = Spawn("physics/walker", {-5, 0, 15});
        const Ref<Body> sled =
            BuildBody(R"({"position": [5, 0.5, 15], "Body": {}, "BoxCollider": {"Material": "physics/slippery"}})");
        RunFrames(5);
        const Vec3 velocity = Vec3(0.1f, 0, 1) * speed;
        // The speed is written once and never refreshed, so any friction or knock at a seam
        // remains visible. The assertion also ends the loop if a body is stopped short of 50.
        for (const Ref<Body>& body : {walker, sled}) body->SetVelocity(velocity);
        while (walker->Host().Position().z < 50) {
            RunFrames();
            for (const Ref<Body>& body : {walker, sled})
                ASSERT_TRUE(Near(body->Velocity(), velocity, 0.05f)) << body->Host().Position().z;
        }
        for (const Ref<Body>& body : {walker, sled}) body->Host().Destroy();
    }
}

TEST_F(BodyTest, AWalkerTakesAKerbAndSlidesAlongAWall) {
    Ground();
    // The kerb begins at z = 2 and its top is at 0.15. The houses stand edge to edge with their
    // faces at x = 2, so the seams between them could catch a walker pressed against them.
    Block({0, 0, 22}, {40, 0.3f, 40});
    for (int house = 0; house < 10; ++house) Block({3, 2, 4 * house}, {2, 4, 4});
    const Ref<Body> walker = Spawn("physics/walker");
    for (int step = 0; step < 240; ++step) {
        // Falling speed is kept so that gravity still works, but upward speed gained on the kerb
        // is cut off, or the walker would hop.
        walker->SetVelocity({1, std::min(walker->Velocity().y, 0.0f), 4});
        RunFrames();
    }
    // In 240 frames a speed of 4 covers 16 m, less a little lost at the kerb and wall.
    EXPECT_TRUE(Near(Flat(walker->Host().Position()), {1.7f, 0, 15.8f}, 0.25f));
    EXPECT_NEAR(walker->Host().Position().y, 0.15f, 0.01f);
}

TEST_F(BodyTest, FastThingsDoNotPassThroughThinOnes) {
    MeshGround(200, 5);
    Block({0, 50, 20}, {100, 10, 0.02f});
    for (int trial = 0; trial < 60; ++trial) {
        const Ref<Body> shot = BuildBody(R"({"Body": {}, "SphereCollider": {"Radius": 0.05}, "Witness": {}})");
        // At 50 m/s the shot moves 0.83 m a step towards a wall 0.02 m thick. Angle and start vary
        // per trial, so the steps fall differently around the wall; unstopped, it would be past z
        // = 20 in 0.7 s.
        const Vec3 aim = FromEuler(0, trial - 30.0f, 0) * kForward * 50.0f;
        shot->Host().SetPosition({0.3f * trial - 9, 50, 0.07f * trial});
        shot->SetVelocity(aim);
        const Ref<Body> faller =
            Spawn("physics/walker", {0, 20 + 0.15f * trial, 0}, FromEuler(8.0f * trial, 50.0f * trial, 0));
        // Odd trials free the rotation, so the walker may also tumble as it lands at over 110 m/s,
        // nearly 2 m a step.
        if (trial % 2 == 1) faller->Locks = {};
        faller->SetVelocity({0, -110, 0});
        RunSeconds(0.7f);
        EXPECT_LT(shot->Host().Position().z, 20) << trial;
        // Gravity adds downward speed on the way, so the comparison leaves out the height.
        EXPECT_TRUE(Near(Flat(shot->Find<Witness>()->impacts.at(0).relativeVelocity), -aim, 0.01f)) << trial;
        EXPECT_GT(faller->WorldCenterOfMass().y, 0.25f) << trial;
        for (const Ref<Body>& body : {shot, faller}) body->Host().Destroy();
    }
}

}  // namespace
