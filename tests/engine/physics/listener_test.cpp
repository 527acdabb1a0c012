/*
 * Checks which trigger and collision callbacks arrive, to whom, in which order and with what data.
 * TriggerTest moves or switches objects, runs frames through Heard and compares the witness's
 * signs with a short string. CollisionTest reads the recorded impacts from both sides. The last
 * test uses PhysicsProbe to disturb an object from inside its own callbacks, then counts hooks to
 * see that its neighbour heard the usual and that its own lifecycle stayed balanced.
 */
#include "tests/engine/physics/physics_test.hpp"
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using ::testing::ElementsAre;

namespace {

/// A probe that also notes what its colliders meet.
class PhysicsProbe final : public Probe, public TriggerListener, public CollisionListener {
public:
    static void Describe(Type<PhysicsProbe>& type);

private:
    // These names are the hook strings that the mischief test matches and counts, down to the
    // prefixes "Trigger" and "Collision", so they must change together.
    void OnTriggerBegin(Collider&) override { Note("TriggerBegin"); }
    void OnTriggerContinue(Collider&) override { Note("TriggerContinue"); }
    void OnTriggerEnd(Collider&) override { Note("TriggerEnd"); }
    void OnCollisionBegin(const Collision&) override { Note("CollisionBegin"); }
    void OnCollisionContinue(const Collision&) override { Note("CollisionContinue"); }
    void OnCollisionEnd(const Collision&) override { Note("CollisionEnd"); }
};

DESCRIBE(PhysicsProbe) {}

/// A trigger ball of radius 1 on a kinematic body, with a witness.
class TriggerTest : public PhysicsTest {
protected:
    // Taking the text also empties it, so each result covers just the frames since the last call.
    std::string Heard(int frames = 1) {
        RunFrames(frames);
        return sensor->Find<Witness>()->Take();
    }

    // The witness is disabled and sits on the body's object, not on the ball; it is still expected
    // to hear. "Own" lies inside the ball but shares its body, so it must never add a sign.
    Ref<Object> sensor = Build(R"({"Body": {"Kinematic": true}, "Witness": {"enabled": false}, "children": {
        "Ball": {"SphereCollider": {"Radius": 1, "IsTrigger": true}}, "Own": {"BoxCollider": {"Size": [0.1, 0.1, 0.1]}}}})");
};

TEST_F(TriggerTest, OverlapIsExactAndBothSidesHearIt) {
    // The block's nearest edge is at (0.75, 0.75), 1.06 from the centre, so the bounding boxes
    // overlap but the shapes do not. At 1.2 the distance is 0.99 and they touch.
    const Ref<Object> block = Block({1.25f, 1.25f, 0}, kOne);
    const Ref<Witness> other = block->Add<Witness>();
    EXPECT_EQ(Heard(2), "");
    block->SetPosition({1.2f, 1.2f, 0});
    // Three frames of overlap give one beginning and two continuations. After the jump to 50 the
    // end is told once, though two frames run.
    EXPECT_EQ(Heard(3), "+==");
    sensor->SetPosition({50, 0, 0});
    EXPECT_EQ(Heard(2), "-");
    EXPECT_EQ(other->Take(), "+==-");
}

TEST_F(TriggerTest, WhatItMeets) {
    // A trigger meets other triggers, kinematic bodies and scenery, and hears one sign for each
    // collider, so two on one object give "++". The UI layer does not meet it.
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
        // Destroying a collider ends the pair in silence; a "-" would otherwise lead the next
        // case's text.
        other->Destroy();
    }
    Block(kZero, kOne);
    // Without its body the ball is a trigger fixed in the scenery, and two pieces of scenery do
    // not report each other even when they overlap.
    sensor->Find<Body>()->Remove();
    EXPECT_EQ(Heard(), "");
}

TEST_F(TriggerTest, DisablingForgetsThePairAndReparentingDoesNot) {
    const Ref<Object> block = Block(kRight, kOne);
    EXPECT_EQ(Heard(), "+");
    // A new parent keeps the pair alive, so the overlap goes on with "=" and does not begin again.
    block->SetParent(Object::Create("Holder"));
    EXPECT_EQ(Heard(), "=");
    // Switching the collider off forgets the pair without a "-", and switching it on starts a
    // fresh one.
    block->Find<Collider>()->SetEnabled(false);
    EXPECT_EQ(Heard(), "");
    block->Find<Collider>()->SetEnabled(true);
    EXPECT_EQ(Heard(), "+");
    // Off and on again with no frame between still forgets the pair: the next sign is "+", not
    // "=".
    sensor->SetActive(false);
    sensor->SetActive(true);
    EXPECT_EQ(Heard(), "+");
}

TEST_F(TriggerTest, NothingReachesAnObjectDeactivatedEarlierInTheStep) {
    Block(kRight, kOne);
    // Both blocks overlap the ball in the same step. Whichever is reported first switches the
    // sensor off, so the second must not be delivered. The sign is written before onBegin runs and
    // thus survives the throw, which is collected as one error.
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
        // The nose reaches 0.5 m ahead, so it meets the wall's face at z = 2.5. At 40 m/s a step
        // covers 0.67 m, and the report must still give the speed before the impact, not what is
        // left after it.
        body->Host().SetPosition({0, 0, -0.04f});
        body->SetVelocity(kForward * speed);
        ASSERT_TRUE(RunUntil([&] { return !wall->impacts.empty(); }, 2));

        const Collision own = body->Find<Witness>()->impacts.at(0);
        EXPECT_EQ(own.object, Ref<Object>(wall->Host()));
        // From either side, the relative velocity is the other's minus one's own, and the normal
        // points from the other towards oneself. The body thus sees both point back, and for the
        // wall their product is again the positive speed.
        EXPECT_TRUE(Near(own.relativeVelocity, kBack * speed));
        EXPECT_TRUE(Near(own.contacts.at(0).normal, kBack));
        EXPECT_NEAR(own.contacts[0].point.z, 2.5f, 0.01f);
        // Stopping a mass of 10 takes 10 times the speed, for example 140 at 14 m/s, with 30
        // percent allowed either way.
        EXPECT_TRUE(Near(own.impulse, kBack * speed * 10.0f, speed * 3));

        // The wall outlives the loop, so its impacts are emptied here; otherwise the next RunUntil
        // would succeed before the new body arrives.
        const Collision theirs = std::exchange(wall->impacts, {}).at(0);
        EXPECT_EQ(theirs.body, body);
        EXPECT_EQ(theirs.collider, nose->Find<Collider>());
        EXPECT_NEAR(Dot(theirs.relativeVelocity, theirs.contacts.at(0).normal), speed, 0.01f);

        RunFrames();
        body->Host().Move(kBack);
        RunFrames(2);
        // The RunUntil frame brings "[", the next one "|", and the step back "]". The child that
        // owns the collider hears the same as the body's object would.
        EXPECT_EQ(nose->Find<Witness>()->Take(), "[|]");
        body->Host().Destroy();
    }
}

TEST_F(CollisionTest, AComponentMayDoAnythingToItsOwnObjectInsideAnyOfItsCallbacks) {
    // A box on a body, with a ball below it, rests on the ground inside a trigger; it is lifted out of both after a
    // while. Beside it stands another, which should hear all as usual.
    constexpr const char* kBox = R"({{"name": "{}", "position": [{}, 0.5, 0], "Body": {{}}, "BoxCollider": {{}},
        "PhysicsProbe": {{}}, "children": {{"{}": {{"SphereCollider": {{"Radius": 0.5}}, "PhysicsProbe": {{}}}}}}}})";
    for (const char* where :
         {"TriggerBegin", "TriggerContinue", "TriggerEnd", "CollisionBegin", "CollisionContinue", "CollisionEnd"}) {
        for (const Mischief& mischief : kMischief) {
            SCOPED_TRACE(fmt::format("{} in {}", mischief.name, where));
            Restart();
            Build(R"({"name": "Off", "active": false})");
            Ground();
            // The trigger spans x from -3.5 to 8.5, so it takes in both the box at 0 and the one
            // at 5.
            Build(R"({"position": [2.5, 0.5, 0], "BoxCollider": {"Size": [12, 1, 3], "IsTrigger": true}})");
            std::map<std::string, int> count;
            bool done = false;
            *Probe::Action = [&](Probe& probe, const std::string& hook) {
                ++count[probe.Host().Name() + hook];
                // Physics callbacks must not reach an inactive object, whatever the mischief has
                // just switched off.
                if (hook.starts_with("Trigger") || hook.starts_with("Collision"))
                    EXPECT_TRUE(probe.Host().ActiveInScene()) << probe.Host().Name() << " " << hook;
                // `done` is set before the mischief acts, so hooks that it sets off cannot start
                // it again. The exchange stands last, so other hooks leave the flag alone.
                if (probe.Host().Name() == "A" && hook == where && !std::exchange(done, true)) mischief.act(probe);
            };
            const Ref<Object> other = Build(fmt::format(kBox, "Other", 5, "OtherBall"));
            const Ref<Object> parent = Build(R"({"name": "Parent"})");
            const Ref<Object> a = Build(fmt::format(kBox, "A", 0, "B"), parent);

            RunFrames(3);
            for (const Ref<Object>& lifted : {a, other}) {
                // The mischief may have destroyed A, or the parent below, so each handle is tested
                // before use.
                if (lifted) lifted->Move(kUp * 20.0f);
            }
            RunFrames(2);
            if (parent) parent->Destroy();
            RunFrames();
            // Ending the run lets the remaining objects go through their last hooks before the
            // counts are compared.
            run.reset();

            // Guards against a vacuous pass, in which the chosen callback never came.
            EXPECT_TRUE(done);
            // The body's object hears of both its colliders.
            for (const char* hook : {"TriggerBegin", "TriggerEnd", "CollisionBegin", "CollisionEnd"}) {
                EXPECT_EQ(count[fmt::format("Other{}", hook)], 2) << hook;
                EXPECT_EQ(count[fmt::format("OtherBall{}", hook)], 1) << hook;
            }
            EXPECT_EQ(count["OtherTriggerContinue"], count["OtherCollisionContinue"]);
            // Of the first three frames one begins and two continue, and the body's object hears
            // of two colliders: 2 * 2 = 4.
            EXPECT_GE(count["OtherTriggerContinue"], 4);
            // Whatever happened to them, A and its child must have been disabled as often as
            // enabled, and destroyed as often as created.
            for (const std::string name : {"A", "B"}) {
                EXPECT_EQ(count[name + "Enable"], count[name + "Disable"]) << name;
                EXPECT_EQ(count[name + "Create"], count[name + "Destroy"]) << name;
            }
            const std::vector<std::string> errors = TakeErrors();
            // A throw is reported once, with the object's path and the component's type; other
            // mischief must leave no error.
            if (mischief.name == std::string("throw")) {
                EXPECT_THAT(errors, ElementsAre("Parent/A (PhysicsProbe): mischief"));
            } else {
                EXPECT_THAT(errors, ElementsAre());
            }
        }
    }
}

}  // namespace
