#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, EveryCastFindsTheSurfaceOfEveryShape) {
    // Each reaches 1 m above its origin.
    for (const char* collider :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {"Axis": "X"})",
          R"("CapsuleCollider": {"Radius": 0.2, "Height": 1})", R"("MeshCollider": {"Mesh": "shapes#Cube"})",
          R"("MeshCollider": {"Mesh": "shapes#Cube", "Convex": true})"}) {
        SCOPED_TRACE(collider);
        const Ref<Object> object = Build(
            fmt::format(R"({{"position": [300, 0, 7], "rotation": [0, 30, 0], "scale": [-2, 2, 2], {}}})", collider));
        const Ray down({300, 10, 7}, kDown);
        for (const auto& [hit, distance] : {std::pair(Physics::CastRay(down), 9.0f),
                                            {Physics::CastSphere(down, 0.5f), 8.5f},
                                            {Physics::CastBox(down, kOne * 0.25f, kNoRotation), 8.75f}}) {
            ASSERT_TRUE(hit) << distance;
            EXPECT_NEAR(hit->distance, distance, 0.005f);
            EXPECT_NEAR(hit->point.y, 1, 0.005f);
            EXPECT_TRUE(Near(hit->normal, kUp, 0.02f));
        }
        EXPECT_FALSE(Physics::CastLine(down.origin, down.At(8.9f)));
        EXPECT_FALSE(Physics::CastSphere(down, 0.5f, 8.4f));
        EXPECT_EQ(Physics::CastRayAll(down).size(), 1);
        EXPECT_TRUE(Near(object->Find<Collider>()->NearestPoint(down.origin), {300, 1, 7}, 0.01f));
        EXPECT_NEAR(object->Find<Collider>()->WorldBounds().max.y, 1, 0.001f);

        const Ray fromInside(down.At(9.1f), kDown);
        EXPECT_FALSE(Physics::CastRay(fromInside));
        EXPECT_FALSE(Physics::CastSphere(fromInside, 0.2f));
        EXPECT_EQ(Physics::InSphere(fromInside.origin, 0.2f).size(), 1);
        EXPECT_EQ(Physics::InBox(down.At(8), Vec3(0.1f, 0.1f, 1.1f), FromEuler(90, 0, 0)).size(), 1);
        EXPECT_EQ(Physics::InCapsule(down.origin, down.At(8.7f), 0.2f).size(), 0);
        object->Destroy();
    }
}

TEST_F(QueryTest, MasksTriggersOrderAndOwners) {
    const Ref<Body> body = BuildBody(R"({"Body": {}, "children": {
        "Far": {"position": [0, 0, 9], "layer": "Terrain", "BoxCollider": {}},
        "Sensor": {"position": [0, 0, 3], "BoxCollider": {"IsTrigger": true}},
        "Unseen": {"position": [0, 0, 1], "layer": "IgnoreRaycast", "BoxCollider": {}},
        "Near": {"position": [0, 0, 6], "BoxCollider": {}}}})");
    const Ray ray(kZero, kForward);
    std::string names;
    for (const Hit& hit : Physics::CastRayAll(ray)) names += hit.collider->Host().Name();
    EXPECT_EQ(names, "SensorNearFar");
    EXPECT_EQ(Physics::CastRay(ray, 99, Physics::kUsualLayers, Triggers::Skip).value().distance, 5.5f);
    EXPECT_EQ(Physics::CastRay(ray, 99, LayerMask::Of({"Terrain"})).value().body, body);
    EXPECT_EQ(Physics::InSphere(kZero, 6, LayerMask::All(), Triggers::Skip).size(), 2);
    EXPECT_FALSE(Physics::CastLine(kZero, kZero));
}

TEST_F(QueryTest, WritesAreSeenAtOnce) {
    const Ref<Object> block = Block({0, 0, 5}, kOne);
    const auto distance = [] {
        return Physics::CastRay(Ray(kZero, kForward), 99, LayerMask::Only(0)).value_or(Hit{}).distance;
    };
    EXPECT_EQ(distance(), 4.5f);
    block->Move(kForward);
    EXPECT_EQ(distance(), 5.5f);
    block->Find<BoxCollider>()->SetSize(kOne * 2.0f);
    EXPECT_EQ(distance(), 5);
    block->SetLocalScale(kOne * 2.0f);
    EXPECT_EQ(distance(), 4);
    block->SetLayer(Layers::Named("Water"));
    EXPECT_EQ(distance(), 0);
}

TEST_F(QueryTest, PhysicsTimeHasStepsAndQueriesButNotWhatListenersDoInThem) {
    Ground();
    const Ref<Body> ball = BuildBody(R"({"position": [0, 1, 0], "Body": {}, "SphereCollider": {}})");
    const Ref<Witness> witness = ball->Host().Add<Witness>();
    constexpr double kListening = 0.3;
    witness->onBegin = [] {
        Physics::CastRay(Ray(kZero, kUp));
        for (const double end = Time::Stopwatch() + kListening; Time::Stopwatch() < end;) {
        }
    };
    const double start = Physics::BusySeconds();
    const double stopwatch = Time::Stopwatch();
    RunSeconds(1);
    ASSERT_EQ(witness->Take().substr(0, 1), "[");
    EXPECT_GT(Physics::BusySeconds(), start);
    EXPECT_LT(Physics::BusySeconds() - start, Time::Stopwatch() - stopwatch - kListening);

    const double beforeCast = Physics::BusySeconds();
    Physics::CastSphere(Ray({0, 5, 0}, kDown), 0.5f);
    EXPECT_GT(Physics::BusySeconds(), beforeCast);
}

}  // namespace
