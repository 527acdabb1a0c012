/*
 * Drives vehicles made of a Body and its Wheels through a simulated world and checks their speed,
 * attitude and resting place against numbers. Each test lays the ground, hands a vehicle to Take,
 * which fills the body and wheels the other helpers share, then sets the wheels' inputs and lets
 * frames run. A vehicle built from plain JSON gets its wheels from AddWheel, which must come after
 * Take because Take replaces the list. Two tests also save a picture of the vehicle while it
 * turns.
 */
#include "tests/engine/physics/physics_test.hpp"
#include "tests/support/drawing_test.hpp"

using namespace engine;

namespace {

/// One vehicle, and what a driver does to it.
class WheelTest : protected OffscreenWindow, public PhysicsTest {
protected:
    void Take(Ref<Body> vehicle) {
        body = vehicle;
        wheels = body->FindAllInChildren<Wheel>();
    }
    void AddWheel(Vec3 position) {
        // The wheel's object is created under the body's, so the position counts from the
        // vehicle's own origin.
        wheels.push_back(Object::Create("Wheel", body->Host())->Add<Wheel>());
        wheels.back()->Host().SetLocalPosition(position);
    }
    // Each call writes all three inputs of every wheel, so an argument left out clears what an
    // earlier call set. Only wheels ahead of the origin steer: one at z = 0.75 takes the angle,
    // one at z = -0.75 gets 0.
    void Drive(float motor, float brake = 0, float steer = 0) {
        for (const Ref<Wheel>& wheel : wheels) {
            wheel->MotorTorque = motor;
            wheel->BrakeTorque = brake;
            wheel->SteerAngle = wheel->Host().LocalPosition().z > 0 ? steer : 0;
        }
    }
    // In the vehicle's own axes z is the speed ahead and x the sideways slide, whatever the
    // heading.
    Vec3 LocalVelocity() const { return body->Host().DirectionToLocal(body->Velocity()); }
    float Tilt() const { return Angle(body->Host().Up(), kUp); }

    /// The vehicle on a floor, seen from behind on its right with time stopped: a box for its hull and a disc at each
    /// tyre's pose.
    void Picture(const std::string& name, Vec3 hullCenter, Vec3 hullSize) {
        for (const auto& [material, color] :
             {std::pair("floor", "#9aa0a8"), {"hull", "#e8772e"}, {"tyre", "#2b2d33"}}) {
            Pack::Provide(fmt::format("picture/{}.json", material),
                          fmt::format(R"({{"$type": "Material", "Color": "{}"}})", color));
        }
        const auto place = [](const char* shape, const char* material, Vec3 position, Quat rotation, Vec3 scale) {
            const Ref<Object> object = Build(fmt::format(
                R"({{"MeshView": {{"Mesh": "shapes#{}", "Materials": ["picture/{}"]}}}})", shape, material));
            object->SetPose(position, rotation);
            object->SetLocalScale(scale);
        };
        const Object& host = body->Host();
        place("Plane", "floor", Flat(host.Position()), kNoRotation, Vec3(40, 1, 40));
        place("Cube", "hull", host.PointToWorld(hullCenter), host.Rotation(), hullSize);
        for (const Ref<Wheel>& wheel : wheels) {
            const float across = 2 * wheel->Radius;
            // The quarter turn about z lays the cylinder's upright axis along the axle.
            place("Cylinder", "tyre", wheel->HubPosition(), wheel->HubRotation() * FromEuler(0, 0, 90),
                  {across, 0.3f, across});
        }
        Build(R"({"rotation": [50, 30, 0], "Light": {"Kind": "Sun", "Color": "#ffd079", "Intensity": 0.36}})");
        Build(R"({"Atmosphere": {"AmbientSky": "#b3c0e4", "AmbientGround": "#ddd2d3", "Fog": false}})");
        // Right minus forward points behind on the right. For a hull 2 m long the eye stands 6 m
        // off and 2.5 m up.
        const Vec3 eye =
            host.Position() + Normalized(Flat(host.Right() - host.Forward())) * (hullSize.z + 4) + kUp * 2.5f;
        Build(R"({"Camera": {}})")->SetPose(eye, Facing(host.Position() - eye));
        // With time stopped the frames draw the vehicle without moving it. Time must run again
        // afterwards, since a test may go on driving.
        Time::SetScale(0);
        RunFrames();
        SaveLastFrame(name);
        Time::SetScale(1);
    }

    Ref<Body> body;
    std::vector<Ref<Wheel>> wheels;
};

TEST_F(WheelTest, ACarSettlesAtHalfTravelStartsGentlyAndReachesSpeed) {
    MeshGround(2000, 25);
    Take(Spawn("physics/car", kUp));
    ASSERT_TRUE(RunUntil([&] { return body->Asleep(); }, 3));
    EXPECT_TRUE(Near(body->Host().Position(), kZero, 0.01f));
    EXPECT_NEAR(wheels[0]->HubPosition().y, 0.35f, 0.005f);

    // The car is asleep here and nothing wakes it by hand, so the torque alone has to set it
    // moving.
    Drive(100);
    RunSeconds(3);
    EXPECT_TRUE(Near(body->Velocity(), {0, 0, 2.4f}, 0.2f));
    // A tyre of 0.35 m radius rolls 2.2 m a turn, so 2.4 m/s is about 65 rpm. A spinning or
    // sliding wheel would miss this.
    EXPECT_NEAR(wheels[0]->Rpm(), body->Speed() / (2 * kPi * 0.35f) * 60, 1);
    Drive(600);
    EXPECT_TRUE(RunUntil([&] { return body->Speed() > 120 / 3.6f; }, 7));
    EXPECT_NEAR(body->Host().Position().x, 0, 0.1f);
}

TEST_F(WheelTest, ACarCornersWithoutFlippingOrSpinning) {
    Ground();
    for (const auto& [speed, steer] : {std::pair(10.0f, 30.0f), {33, 30}, {33, 3}, {50, 10}}) {
        Take(Spawn("physics/car"));
        body->SetVelocity(kForward * speed);
        // The car is not reset between the sides, so the second turn starts out of the first, as
        // in a swerve.
        for (const float side : {1.0f, -1.0f}) {
            Drive(100, 0, steer * side);
            EXPECT_FALSE(RunUntil([&] { return Tilt() > 8 || Angle(LocalVelocity(), kForward) > 25; }, 2))
                << speed << " " << steer;
            // Yaw rate times speed is the sideways acceleration in m/s². At 10 m/s more than 0.7
            // rad/s is needed; the sign of side makes both directions positive.
            EXPECT_GT(body->AngularVelocity().y * side * body->Speed(), 7) << speed << " " << steer;
        }
        body->Host().Destroy();
    }
}

TEST_F(WheelTest, AnyBrakeStopsACarStraightAndHoldsItOnASlope) {
    const Ref<Object> ground = Ground();
    for (const float brake : {10.0f, 1000.0f, 800000.0f}) {
        ground->SetPose(kDown, kNoRotation);
        Take(Spawn("physics/car"));
        body->SetVelocity(kForward * (brake > 10 ? 33.0f : 1.0f));
        Drive(0, brake);
        EXPECT_TRUE(RunUntil([&] { return body->Asleep(); }, 6)) << brake;
        EXPECT_NEAR(body->Host().Position().x, 0, 0.05f);

        for (const float heading : {0.0f, 60.0f}) {
            const Quat slope = FromEuler(10, 0, 0);
            // The centre is moved along the slope's own normal, so the tilted surface still passes
            // through the origin, where the car is put.
            ground->SetPose(slope * kDown, slope);
            body->Host().SetPose(kZero, slope * FromEuler(0, heading, 0));
            RunSeconds(1);
            const Vec3 parked = body->Host().Position();
            for (int step = 0; step < 600; ++step) {
                // A sleeping body could not creep, so it is kept awake to show that the brakes
                // themselves hold it.
                body->Wake();
                RunFrames();
            }
            EXPECT_TRUE(Near(body->Host().Position(), parked, 0.01f)) << brake;
        }
        body->Host().Destroy();
    }
}

TEST_F(WheelTest, ACarTakesAKerbAndAHardLanding) {
    Ground();
    // The kerb is 0.15 m high and starts at z = 520 - 500 = 20. At 20 m/s and 30 degrees the car
    // reaches it after about 1.2 s, one front wheel first.
    Block({0, 0, 520}, {1000, 0.3f, 1000});
    Take(Spawn("physics/car", kZero, FromEuler(0, 30, 0)));
    body->SetVelocity(body->Host().Forward() * 20.0f);
    EXPECT_FALSE(RunUntil([&] { return Tilt() > 6 || body->Velocity().y > 1.5f; }, 3));
    EXPECT_GT(LocalVelocity().z, 19);

    body->Host().Move(kUp * 8.0f);
    // At 9.81 m/s² a fall of 8 m takes about 1.3 s, so after 1 s the wheels are still in the air.
    RunSeconds(1);
    EXPECT_FALSE(wheels[0]->Grounded());
    EXPECT_FALSE(RunUntil([&] { return body->Velocity().y > 2; }, 2));
    EXPECT_NEAR(body->Host().Position().y, 0.15f, 0.02f);
    EXPECT_GT(LocalVelocity().z, 15);
}

TEST_F(WheelTest, AStiffAntiRollRuleThatReadsTheHubsIsStable) {
    Ground();
    Take(Spawn("physics/car", kZero, FromEuler(0, 0, 4)));
    for (int step = 0; step < 180; ++step) {
        for (const Ref<Wheel>& wheel : wheels) {
            const float droop = Distance(wheel->HubPosition(), wheel->Host().Position()) / wheel->Travel;
            // Equal droops left and right cancel out. With wheels at x = 0.8 and -0.8 and droops
            // of 0.6 and 0.4, a torque of 0.2 * 0.8 * 50000 = 8000 remains.
            body->AddLocalTorque(kBack * droop * wheel->Host().LocalPosition().x * 50000.0f);
        }
        RunFrames();
    }
    EXPECT_LT(Length(body->AngularVelocity()), 0.01f);
}

TEST_F(WheelTest, AWalkerCannotPushAParkedCar) {
    Ground();
    Take(Spawn("physics/car"));
    Drive(0, 100);
    const Ref<Body> walker = Spawn("physics/walker", {-2, 0, 0});
    for (int step = 0; step < 180; ++step) {
        // Set anew each frame, or the car would stop the walker at the first touch.
        walker->SetVelocity(kRight * 2.0f);
        RunFrames();
    }
    EXPECT_TRUE(Near(body->Host().Position(), kZero, 0.05f));
}

TEST_F(WheelTest, ATwoWheelerWithItsRollLockedDrivesAndTurns) {
    Ground();
    Take(BuildBody(
        R"({"Body": {"Mass": 500, "Locks": {"Z": true}}, "BoxCollider": {"Center": [0, 0.7, 0], "Size": [0.4, 0.7, 2]}})"));
    for (const float z : {0.75f, -0.75f}) AddWheel({0, 0.475f, z});
    // Only the rear wheel, added second, is driven, hard enough to make it slip.
    wheels[1]->MotorTorque = 1500;
    RunSeconds(3);
    EXPECT_GT(LocalVelocity().z, 15);
    EXPECT_GT(wheels[1]->ForwardSlip(), 1);
    Drive(0, 0, 20);
    EXPECT_FALSE(RunUntil([&] { return Tilt() > 6; }, 2));
    EXPECT_GT(Angle(body->Host().Forward(), kForward), 50);
    Picture("wheels_two_turning", {0, 0.7f, 0}, {0.4f, 0.7f, 2});
}

TEST_F(WheelTest, ATenWheelerDrivesAndTurnsOnTheSpot) {
    Ground();
    Take(BuildBody(R"({"Body": {"Mass": 20000}, "BoxCollider": {"Center": [0, 1, 0], "Size": [3, 1.2, 6]}})"));
    // Wheels 0 to 4 stand on the left and 5 to 9 on the right, at z from -2 to 2; wheel 7 is at x
    // = 1.4, z = 0.
    for (int wheel = 0; wheel < 10; ++wheel) AddWheel({wheel < 5 ? -1.4f : 1.4f, 0.475f, wheel % 5 - 2});
    for (const Ref<Wheel>& wheel : wheels) {
        // Turning on the spot drags the outer wheels sideways, which less side grip makes easier.
        wheel->SideGrip = 0.4f;
        // Left wheels push ahead and right ones back, so the forces cancel and only the turn to
        // the right remains.
        wheel->MotorTorque = -4000 * Sign(wheel->Host().LocalPosition().x);
    }
    RunSeconds(1);
    EXPECT_GT(body->AngularVelocity().y, 0.3f);
    EXPECT_LT(body->Speed(), 0.1f);
    Picture("wheels_ten_turning_on_the_spot", {0, 1, 0}, {3, 1.2f, 6});
    Drive(3000);
    RunSeconds(3);
    EXPECT_GT(LocalVelocity().z, 10);
    Drive(0, 8000);
    EXPECT_TRUE(RunUntil([&] { return body->Asleep(); }, 4));
}

}  // namespace
