/*
 * Checks casts, overlap searches and the physics clock against results that can be worked out
 * separately. The first tests place a few shapes at known distances and query them directly,
 * mostly without running a frame, so a query must reflect earlier writes by itself. The last test
 * scatters blocks at random and compares the engine's answers with a plain loop over their bounds.
 * There, cases too close to call are skipped, and a final count makes sure that enough remained.
 */
#include <random>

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
        // The scale of 2 turns a half height of 0.5 into the 1 m on which the numbers rest. The
        // negative x mirrors the shape, which must not turn its normals or triangles inside out.
        const Ref<Object> object = Build(
            fmt::format(R"({{"position": [300, 0, 7], "rotation": [0, 30, 0], "scale": [-2, 2, 2], {}}})", collider));
        const Ray down({300, 10, 7}, kDown);
        // The distance is how far the cast shape's centre travels from y = 10: 9 for a ray, 0.5
        // less for the sphere's radius and 0.25 less for the box's half height. The hit point lies
        // on the surface in each case.
        for (const auto& [hit, distance] : {std::pair(Physics::CastRay(down), 9.0f),
                                            {Physics::CastSphere(down, 0.5f), 8.5f},
                                            {Physics::CastBox(down, kOne * 0.25f, kNoRotation), 8.75f}}) {
            ASSERT_TRUE(hit) << distance;
            EXPECT_NEAR(hit->distance, distance, 0.005f);
            EXPECT_NEAR(hit->point.y, 1, 0.005f);
            EXPECT_TRUE(Near(hit->normal, kUp, 0.02f));
        }
        // Both stop 0.1 m short of touching, so the length limit has to be respected.
        EXPECT_FALSE(Physics::CastLine(down.origin, down.At(8.9f)));
        EXPECT_FALSE(Physics::CastSphere(down, 0.5f, 8.4f));
        EXPECT_EQ(Physics::CastRayAll(down).size(), 1);
        EXPECT_TRUE(Near(object->Find<Collider>()->NearestPoint(down.origin), {300, 1, 7}, 0.01f));
        EXPECT_NEAR(object->Find<Collider>()->WorldBounds().max.y, 1, 0.001f);

        // This start is at 0.9, just below the top. Casts do not report a shape they start in, not
        // even the far side of a mesh, whereas the overlap search does.
        const Ray fromInside(down.At(9.1f), kDown);
        EXPECT_FALSE(Physics::CastRay(fromInside));
        EXPECT_FALSE(Physics::CastSphere(fromInside, 0.2f));
        EXPECT_EQ(Physics::InSphere(fromInside.origin, 0.2f).size(), 1);
        // The quarter turn stands the long half size of 1.1 upright, so the box reaches from y = 2
        // down to 0.9 and touches; unturned it would end at 1.9. The capsule ends at 1.3 - 0.2 =
        // 1.1 and misses.
        EXPECT_EQ(Physics::InBox(down.At(8), Vec3(0.1f, 0.1f, 1.1f), FromEuler(90, 0, 0)).size(), 1);
        EXPECT_EQ(Physics::InCapsule(down.origin, down.At(8.7f), 0.2f).size(), 0);
        object->Destroy();
    }
}

TEST_F(QueryTest, MasksTriggersOrderAndOwners) {
    // The children are listed out of order by distance, so the result cannot come out sorted by
    // luck.
    const Ref<Body> body = BuildBody(R"({"Body": {}, "children": {
        "Far": {"position": [0, 0, 9], "layer": "Terrain", "BoxCollider": {}},
        "Sensor": {"position": [0, 0, 3], "BoxCollider": {"IsTrigger": true}},
        "Unseen": {"position": [0, 0, 1], "layer": "IgnoreRaycast", "BoxCollider": {}},
        "Near": {"position": [0, 0, 6], "BoxCollider": {}}}})");
    const Ray ray(kZero, kForward);
    std::string names;
    for (const Hit& hit : Physics::CastRayAll(ray)) names += hit.collider->Host().Name();
    // The usual layers leave out IgnoreRaycast but do include triggers, so the sensor comes first
    // and "Unseen" is missing.
    EXPECT_EQ(names, "SensorNearFar");
    // With triggers skipped, the first hit is the front face of "Near", at 6 - 0.5 = 5.5.
    EXPECT_EQ(Physics::CastRay(ray, 99, Physics::kUsualLayers, Triggers::Skip).value().distance, 5.5f);
    // The mask lets the ray pass the nearer boxes. The hit names the body on the parent, though
    // the collider sits on a child.
    EXPECT_EQ(Physics::CastRay(ray, 99, LayerMask::Of({"Terrain"})).value().body, body);
    // "Unseen" and "Near" remain: the mask takes in every layer, the sensor is skipped, and "Far"
    // begins at 8.5.
    EXPECT_EQ(Physics::InSphere(kZero, 6, LayerMask::All(), Triggers::Skip).size(), 2);
    // A line without length has no direction to cast in, and must give no hit instead of failing.
    EXPECT_FALSE(Physics::CastLine(kZero, kZero));
}

TEST_F(QueryTest, WritesAreSeenAtOnce) {
    const Ref<Object> block = Block({0, 0, 5}, kOne);
    const auto distance = [] {
        // A miss yields the distance of an empty Hit, which is 0, as in the last check when the
        // block leaves layer 0.
        return Physics::CastRay(Ray(kZero, kForward), 99, LayerMask::Only(0)).value_or(Hit{}).distance;
    };
    EXPECT_EQ(distance(), 4.5f);
    block->Move(kForward);
    EXPECT_EQ(distance(), 5.5f);
    // No frame runs between write and query. The block now stands at 6: a size of 2 puts its face
    // at 5, and doubling the scale as well brings it to 4.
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
    // The listener first casts a ray, a query nested in a step, and then idles for 0.3 s of real
    // time. Neither may start the clock again while the listener still holds control.
    witness->onBegin = [] {
        Physics::CastRay(Ray(kZero, kUp));
        for (const double end = Time::Stopwatch() + kListening; Time::Stopwatch() < end;) {
        }
    };
    const double start = Physics::BusySeconds();
    const double stopwatch = Time::Stopwatch();
    RunSeconds(1);
    // Without a landing the listener would never have run, and the limit below would show nothing.
    ASSERT_EQ(witness->Take().substr(0, 1), "[");
    EXPECT_GT(Physics::BusySeconds(), start);
    // The listener's 0.3 s is taken off the elapsed time, so the physics clock passes only if it
    // left that wait out.
    EXPECT_LT(Physics::BusySeconds() - start, Time::Stopwatch() - stopwatch - kListening);

    const double beforeCast = Physics::BusySeconds();
    Physics::CastSphere(Ray({0, 5, 0}, kDown), 0.5f);
    EXPECT_GT(Physics::BusySeconds(), beforeCast);
}

// Scenery of every size, on both sides of the origin and of the squares in which the space files it, some moved far
// and some switched off: a search of any size finds all that stands in its way, and each piece once.
TEST_F(QueryTest, EverySearchFindsAllTheSceneryInItsWayAndEachPieceOnce) {
    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<std::pair<Ref<Object>, Bounds>> blocks;
    for (int i = 0; i < 500; ++i) {
        // Mostly props, some a house across, a few wider than a block, and two wider than the town.
        const float across = i % 250 == 0  ? between(1000, 3000)
                             : i % 50 == 0 ? between(70, 400)
                             : i % 5 == 0  ? between(10, 40)
                                           : between(0.3f, 6);
        const Vec3 size(across * between(0.5f, 1), between(0.3f, 10), across);
        const Ref<Object> block = Object::Create(fmt::format("Block{}", i));
        block->SetPosition({between(-300, 300), between(0, 5), between(-300, 300)});
        block->Add<BoxCollider>()->SetSize(size);
        // The query makes the space take in the block where it was first put, so that the move or
        // switching off below has to correct an existing entry.
        Physics::CastRay(Ray(kZero, kUp));
        if (i % 9 == 0) block->Move({between(-200, 200), 0, between(-200, 200)});
        if (i % 13 == 0) block->SetActive(false);
        // The bounds are taken after the move, and inactive blocks stay out of the expected
        // answers.
        if (block->Active()) blocks.emplace_back(block, Bounds::Around(block->Position(), size));
    }
    // Duplicates are kept when sorting, so a block that is reported twice makes the lists differ.
    const auto named = [](std::vector<std::string> names) {
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("Block"); });
        std::ranges::sort(names);
        return names;
    };

    int searched = 0;
    for (int i = 0; i < 600; ++i) {
        const float reach = i % 3 == 0 ? between(0.1f, 3) : i % 3 == 1 ? between(3, 30) : between(30, 200);
        // `reach` is the full edge of the box, while InBox takes half sizes, hence the division by
        // 2 below.
        const Bounds box = Bounds::Around({between(-350, 350), between(-2, 8), between(-350, 350)}, Vec3(reach));
        std::vector<std::string> expected;
        bool unclear = false;
        for (const auto& [block, bounds] : blocks) {
            // Boxes overlap when they do so on all three axes, so the smallest value decides: (3,
            // 2, -0.5) means half a metre apart. Within 1 cm of touching, rounding could tip the
            // answer either way, so the box is skipped.
            const Vec3 overlap = glm::min(box.max, bounds.max) - glm::max(box.min, bounds.min);
            const float least = std::min({overlap.x, overlap.y, overlap.z});
            unclear |= std::abs(least) < 0.01f;
            if (least > 0) expected.push_back(block->Name());
        }
        if (unclear) continue;
        std::vector<std::string> found;
        for (const Ref<Collider>& collider : Physics::InBox(box.Center(), box.Size() / 2.0f, kNoRotation))
            found.push_back(collider->Host().Name());
        ASSERT_EQ(named(found), named(expected)) << "box " << i << " of " << reach << " m";
        ++searched;
    }

    int cast = 0;
    for (int i = 0; i < 600; ++i) {
        // Down like a wheel's probe, short and long, and slanting across many squares.
        const Vec3 origin(between(-350, 350), between(12, 40), between(-350, 350));
        const Vec3 direction =
            i % 4 == 0 ? kDown : Normalized(Vec3(between(-1, 1), between(-1, -0.05f), between(-1, 1)));
        const float distance = i % 2 == 0 ? between(1, 60) : between(60, 600);
        // Whether the ray meets the block grown on every side by `grown`.
        const auto crosses = [&](const Bounds& bounds, float grown) {
            // The ray is inside the block between the last axis it enters and the first it leaves.
            // Straight down from 30 onto a block from 0 to 5, it enters at 25 and leaves at 30; a
            // distance of 20 cuts `leave` to 20, and it misses.
            float enter = 0;
            float leave = distance;
            for (int axis = 0; axis < 3; ++axis) {
                const float low = (bounds.min[axis] - grown - origin[axis]) / direction[axis];
                const float high = (bounds.max[axis] + grown - origin[axis]) / direction[axis];
                // Along an axis in which the ray does not move, the divisions give infinities
                // whose signs tell whether the origin lies outside the block. They must not reach
                // the minimum and maximum below.
                if (direction[axis] == 0 && (low > 0 || high < 0)) return false;
                if (direction[axis] == 0) continue;
                enter = std::max(enter, std::min(low, high));
                leave = std::min(leave, std::max(low, high));
            }
            return enter <= leave;
        };
        std::vector<std::string> expected;
        bool unclear = false;
        for (const auto& [block, bounds] : blocks) {
            if (crosses(bounds, 0)) expected.push_back(block->Name());
            // A ray is skipped if growing or shrinking a block by 5 cm would change the answer,
            // since it then grazes an edge or ends right at a face.
            unclear |= crosses(bounds, -0.05f) != crosses(bounds, 0.05f);
        }
        if (unclear) continue;
        std::vector<std::string> found;
        for (const Hit& hit : Physics::CastRayAll(Ray(origin, direction), distance, LayerMask::All()))
            found.push_back(hit.collider->Host().Name());
        ASSERT_EQ(named(found), named(expected)) << "ray " << i << " over " << distance << " m";
        ++cast;
    }
    // The skips could otherwise hollow out the test: more than 400 of each 600 searches must
    // really have been compared.
    EXPECT_GT(searched, 400);
    EXPECT_GT(cast, 400);
}

}  // namespace
