#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

/// A trigger ball of radius 1 on a kinematic body, with a witness.
class TriggerTest : public PhysicsTest {
protected:
    std::string Heard(int frames = 1) {
        RunFrames(frames);
        return sensor->Find<Witness>()->Take();
    }

    Ref<Object> sensor = Build(R"({"Body": {"Kinematic": true}, "Witness": {"enabled": false}, "children": {
        "Ball": {"SphereCollider": {"Radius": 1, "IsTrigger": true}}, "Own": {"BoxCollider": {"Size": [0.1, 0.1, 0.1]}}}})");
};

TEST_F(TriggerTest, OverlapIsExactAndBothSidesHearIt) {
    const Ref<Object> block = Block({1.25f, 1.25f, 0}, kOne);
    const Ref<Witness> other = block->Add<Witness>();
    EXPECT_EQ(Heard(2), "");
    block->SetPosition({1.2f, 1.2f, 0});
    EXPECT_EQ(Heard(3), "+==");
    sensor->SetPosition({50, 0, 0});
    EXPECT_EQ(Heard(2), "-");
    EXPECT_EQ(other->Take(), "+==-");
}

TEST_F(TriggerTest, WhatItMeets) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"BoxCollider": {"IsTrigger": true}})", "+"},
        {R"({"BoxCollider": {}, "Body": {"Kinematic": true}})", "+"},
        {R"({"MeshCollider": {"Mesh": "shapes#Plane"}})", "+"},
        {R"({"BoxCollider": {"Center": [0.2, 0, 0]}, "SphereCollider": {"Center": [0.2, 0, 0]}})", "++"},
        {R"({"BoxCollider": {}, "layer": "UI"})", ""}};
    for (const auto& [json, expected] : cases) {
        const Ref<Object> other = Build(json);
        other->SetPosition({0.7f, -0.5f, 0});
        EXPECT_EQ(Heard(), expected) << json;
        other->Destroy();
    }
    Block(kZero, kOne);
    sensor->Find<Body>()->Remove();
    EXPECT_EQ(Heard(), "");
}

TEST_F(TriggerTest, DisablingForgetsThePairAndReparentingDoesNot) {
    const Ref<Object> block = Block(kRight, kOne);
    EXPECT_EQ(Heard(), "+");
    block->SetParent(Object::Create("Holder"));
    EXPECT_EQ(Heard(), "=");
    block->Find<Collider>()->SetEnabled(false);
    EXPECT_EQ(Heard(), "");
    block->Find<Collider>()->SetEnabled(true);
    EXPECT_EQ(Heard(), "+");
    sensor->SetActive(false);
    sensor->SetActive(true);
    EXPECT_EQ(Heard(), "+");
}

TEST_F(TriggerTest, NothingReachesAnObjectDeactivatedEarlierInTheStep) {
    Block(kRight, kOne);
    sensor->Find<Witness>()->onBegin = [&] {
        sensor->SetActive(false);
        throw Error("spent");
    };
    Block(kUp, kOne);
    EXPECT_EQ(Heard(), "+");
    EXPECT_EQ(TakeErrors().size(), 1);
}

using CollisionTest = PhysicsTest;

TEST_F(CollisionTest, BothSidesSeeTheApproachAndTheWholeImpulse) {
    const Ref<Witness> wall = Block({0, 0, 3}, {9, 9, 1})->Add<Witness>();
    for (const float speed : {3.0f, 14.0f, 40.0f}) {
        const Ref<Body> body = BuildBody(R"({"Body": {"Mass": 10, "UseGravity": false}, "Witness": {},
            "children": {"Nose": {"BoxCollider": {}, "Witness": {}}}})");
        const Ref<Object> nose = body->Host().Child(0);
        body->Host().SetPosition({0, 0, -0.04f});
        body->SetVelocity(kForward * speed);
        ASSERT_TRUE(RunUntil([&] { return !wall->impacts.empty(); }, 2));

        const Collision own = body->Find<Witness>()->impacts.at(0);
        EXPECT_EQ(own.object, Ref<Object>(wall->Host()));
        EXPECT_TRUE(Near(own.relativeVelocity, kBack * speed));
        EXPECT_TRUE(Near(own.contacts.at(0).normal, kBack));
        EXPECT_NEAR(own.contacts[0].point.z, 2.5f, 0.01f);
        EXPECT_TRUE(Near(own.impulse, kBack * speed * 10.0f, speed * 3));

        const Collision theirs = std::exchange(wall->impacts, {}).at(0);
        EXPECT_EQ(theirs.body, body);
        EXPECT_EQ(theirs.collider, nose->Find<Collider>());
        EXPECT_NEAR(Dot(theirs.relativeVelocity, theirs.contacts.at(0).normal), speed, 0.01f);

        RunFrames();
        body->Host().Move(kBack);
        RunFrames(2);
        EXPECT_EQ(nose->Find<Witness>()->Take(), "[|]");
        body->Host().Destroy();
    }
}

}  // namespace
