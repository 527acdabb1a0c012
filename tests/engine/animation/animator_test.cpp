/*
 * Plays small animation graphs written as JSON and checks what reaches a `Puppet` on the
 * animator's object: driven values, event notes and states. `Make` joins the shared parameters and
 * motions to one layer, provides the result as a pack file and builds the object that plays it.
 * Tests then set parameters and move time on, either with `Advance` on the animator alone or by
 * running frames of the whole scene. Later tests use probes that disturb their own object inside
 * callbacks, and graphs that must fail to load.
 */
#include "engine/animation/animator.hpp"

#include <gmock/gmock.h>

#include "engine/ui/ui.hpp"
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Has values for clips to drive, and notes what the animator tells it.
class Puppet final : public Component {
public:
    static void Describe(Type<Puppet>& type);

    float Level() const { return level; }
    void SetLevel(float value) { level = value; }
    void Note(std::string text) { notes.push_back(std::move(text)); }
    // Called by a clip event, so the graph is taken away while the animator is still in the middle
    // of playing it.
    void DropGraph() { Find<Animator>()->SetGraph({}); }

    float Amount = 7;
    Color Tint = kBlack;
    // Not a described field: clips reach it through the `Level` property, which shows that
    // accessors can be driven as well as plain fields.
    float level = 0;
    std::vector<std::string> notes;
    std::function<void()> eachStep;

private:
    void OnStep() override {
        if (eachStep) eachStep();
    }
};

// These names are what graphs refer to: tracks as `Puppet.Amount`, `Puppet.Tint.g` or
// `Puppet.Level`, and events as `Note` and `DropGraph`. Renaming one here breaks the JSON in the
// tests.
DESCRIBE(Puppet) {
    FIELDS(Amount, Tint);
    PROPERTIES(Level);
    METHODS(Note, DropGraph);
}

// Adds up the root motion it is told of and counts the calls, but moves nothing itself. A call
// with no movement still counts.
class PuppetMover final : public Component, public RootMotionListener {
public:
    void OnRootMotion(const RootMotion& motion) override {
        ++calls;
        moved += motion.move;
    }

    int calls = 0;
    Vec3 moved;
};

REGISTER_TYPE(PuppetMover);

/// Reports its entry, and on leaving how many updates this copy has had.
class UpdateCounter final : public StateBehaviour {
public:
    static void Describe(Type<UpdateCounter>& type);

    void OnEnter(Animator& animator, const StateProgress&) override { animator.Find<Puppet>()->Note("enter " + Label); }
    void OnUpdate(Animator&, const StateProgress&) override { ++updates_; }
    void OnExit(Animator& animator, const StateProgress&) override {
        animator.Find<Puppet>()->Note(std::to_string(updates_));
    }

    std::string Label;

private:
    // Not reset on entry, so a behaviour shared between animators would show up as a count that is
    // too high.
    int updates_ = 0;
};

DESCRIBE(UpdateCounter) { FIELDS(Label); }

/// A clip that takes `Amount` from 0 to 10 in a second, and one that holds it at 20.
constexpr std::string_view kCommon = R"(
    "parameters": {"Go": "trigger", "On": "bool", "Kind": "int", "Pace": "float 1"},
    "motions": {"rise": {"tracks": {".": {"Puppet.Amount": [[0, 0], [1, 10]]}}},
                "high": {"tracks": {".": {"Puppet.Amount": [[0, 20]]}}}})";

class AnimatorTest : public RunTest {
protected:
    // `kCommon` holds members without their outer braces, which the format string adds; doubled
    // braces there stand for single ones. The inserted texts are not parsed for braces, so layers
    // are written as ordinary JSON.
    static void ProvideGraph(const std::string& path, std::string_view layer) {
        Pack::Provide(path + ".json", fmt::format(R"({{{}, "layers": {{"Only": {}}}}})", kCommon, layer));
    }

    void Make(std::string_view layer) {
        ProvideGraph("graph", layer);
        object = Build(R"({"Animator": {"Graph": "graph"}, "Puppet": {}, "children": {"Lid": {}}})");
        animator = object->Find<Animator>();
        puppet = object->Find<Puppet>();
    }

    std::string_view State() const { return animator->State().name; }

    Ref<Object> object;
    Ref<Animator> animator;
    Ref<Puppet> puppet;
};

// The condition holds from the start, but `after` keeps the transition back until A has played for
// one second. Until then the trigger stays up instead of being lost.
TEST_F(AnimatorTest, TransitionsWaitForTheirTimeUseUpTriggersAndFade) {
    Make(R"({"states": {"A": {"play": "rise"}, "B": {"play": "high"}},
             "transitions": [{"from": "A", "to": "B", "when": "Go & !On & Kind > 1", "after": 1, "fade": 0.5}]})");
    animator->Raise("Go");
    animator->SetInt("Kind", 2);
    animator->Advance(0.5f);
    EXPECT_EQ(State(), "A");
    EXPECT_NEAR(puppet->Amount, 5, 0.01f);
    EXPECT_TRUE(animator->Bool("Go"));

    animator->Advance(0.5f);
    EXPECT_EQ(State(), "B");
    EXPECT_FALSE(animator->Bool("Go"));
    // Halfway through the fade of 0.5 s, `rise` has ended at 10 and `high` gives 20, so an even
    // mix is 15.
    animator->Advance(0.25f);
    EXPECT_NEAR(puppet->Amount, 15, 0.01f);
    // B's clock runs from the start of the fade: 0.25 + 1.25 = 1.5 s. With the fade over, the
    // value is exactly 20.
    animator->Advance(1.25f);
    EXPECT_EQ(puppet->Amount, 20);
    EXPECT_EQ(animator->State().time, 1.5f);
}

// One clip drives a single colour channel, a property, a child's rotation and its active flag.
// Leaving the state must put back what was there before.
TEST_F(AnimatorTest, ClipsDriveAnyDescribedValueAndLetGoOfIt) {
    Make(R"({"states": {"Idle": {}, "Flash": {"play": {"tracks": {
        ".": {"Puppet.Tint.g": [[0, 1]], "Puppet.Level": [[0, 0], [1, 4]]},
        "Lid": {"rotation": [[0, [0, 0, 0]], [1, [0, 360, 0]]], "active": [[0, true], [0.4, false]]}}}}}})");
    const Ref<Object> lid = object->FindChild("Lid");
    animator->Play("Flash");
    animator->Advance(0.35f);
    EXPECT_TRUE(lid->Active());
    // At 0.5 s the lid is past its key at 0.4 s and has turned 180 of 360 degrees. Blending the
    // two end orientations would not turn it at all, since they are the same.
    animator->Advance(0.15f);
    EXPECT_FALSE(lid->Active());
    EXPECT_TRUE(Near(lid->Forward(), kBack, 0.01f));
    EXPECT_EQ(puppet->Tint, (Color{0, 1, 0}));
    EXPECT_NEAR(puppet->level, 2, 0.01f);

    animator->Play("Idle");
    RunFrames();
    EXPECT_TRUE(lid->Active());
    EXPECT_EQ(puppet->Tint, kBlack);
    // Once the old value is back the animator must stop writing it, or this 9 would be overwritten
    // in the next frame.
    puppet->level = 9;
    RunFrames();
    EXPECT_EQ(puppet->level, 9);
}

TEST_F(AnimatorTest, ABlendFollowsItsParameterAndAPickKeepsItsChoice) {
    Make(R"({"states": {"Blend": {"play": {"blend": "Pace", "of": {"0": "rise", "2": "high"}}},
                        "Pick": {"play": {"pick": "Kind", "of": {"0": "rise", "5": "high"}}}}})");
    // `Pace` starts at 1, midway between the keys 0 and 2, so `rise` at its end (10) and `high`
    // (20) weigh the same and give 15.
    animator->Advance(1);
    EXPECT_NEAR(puppet->Amount, 15, 0.01f);

    // No entry has key 6, and the one for 5 is taken. The choice is made on entering the state, so
    // setting `Kind` to 0 afterwards must not switch to `rise`.
    animator->SetInt("Kind", 6);
    animator->Play("Pick");
    animator->SetInt("Kind", 0);
    animator->Advance(0.1f);
    EXPECT_EQ(puppet->Amount, 20);
}

TEST_F(AnimatorTest, EventsFireOncePerPassInEitherDirection) {
    Make(R"({"states": {
        "Loop": {"play": {"loop": true, "events": [[0, "Note", "lap"]]}},
        "Once": {"speedBy": "Pace", "play": {"events": [[0, "Note", "first"], [1, "Note", "last"]],
                                             "tracks": {".": {"Puppet.Amount": [[0, 0], [1, 10]]}}}}}})");
    // The loop takes a second per pass, so 2.5 s holds the starts at 0, 1 and 2. The exchange
    // empties the notes for the next part.
    RunSeconds(2.5f);
    EXPECT_THAT(std::exchange(puppet->notes, {}), ElementsAre("lap", "lap", "lap"));

    animator->Play("Once");
    RunSeconds(2);
    EXPECT_THAT(std::exchange(puppet->notes, {}), ElementsAre("first", "last"));

    // With a negative speed the clip starts from its end and its events come in reverse order. One
    // frame at this speed would take about 0.33 off `Amount`, so a value above 9.9 means that the
    // first frame shows the end itself.
    animator->SetFloat("Pace", -2);
    animator->Play("Once");
    RunFrames();
    EXPECT_GT(puppet->Amount, 9.9f);
    // At double speed 0.6 s covers 1.2 s of clip, enough to get back to the start and stop there.
    RunSeconds(0.6f);
    EXPECT_EQ(puppet->Amount, 0);
    EXPECT_THAT(puppet->notes, ElementsAre("last", "first"));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndClipReplacements) {
    Pack::Provide("slot.json", "{}");
    Pack::Provide("swipe.json", R"({"seconds": 2, "tracks": {"Lid": {"position": [[0, [1, 2, 3]]]}}})");
    Make(
        R"({"states": {"Idle": {}, "Act": {"play": "slot", "behaviours": [{"$type": "UpdateCounter", "Label": "act"}]}},
             "transitions": [{"from": "*", "to": "Act", "when": "On"}, {"from": "*", "to": "Idle", "when": "!On"}]})");
    // The twin is copied before the replacement, and both then enter `Act`. It keeps playing the
    // empty `slot`, so its lid stays put while the original's moves.
    const Ref<Animator> twin = CopyOf(animator);
    animator->ReplaceClip("slot", Assets::Load<AnimationClip>("swipe"));
    for (const auto& each : {animator, twin}) each->SetBool("On", true);
    RunFrames(3);
    EXPECT_EQ(animator->State().seconds, 2);
    EXPECT_EQ(object->FindChild("Lid")->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(twin->Host().FindChild("Lid")->LocalPosition(), kZero);

    // The `*` transition to `Act` held for three frames, yet there is a single entry: a state is
    // not entered again from itself this way. The 3 counts this animator's updates alone.
    animator->SetBool("On", false);
    RunFrames();
    EXPECT_THAT(puppet->notes, ElementsAre("enter act", "3"));
}

// A frame three steps long lets the parameter change several times before the frame ends. The
// animator must look between steps, not just once a frame.
TEST_F(AnimatorTest, AValueHeldForOneStepIsSeenButOneReplacedWithinAStepIsNot) {
    Make(R"({"states": {"Idle": {}, "Fired": {}}, "transitions": [{"from": "Idle", "to": "Fired", "when": "On"}]})");
    puppet->eachStep = [&] {
        animator->SetBool("On", true);
        animator->SetBool("On", false);
    };
    run->Frame(3 * Time::Step());
    EXPECT_EQ(State(), "Idle");

    int step = 0;
    // Up during the first step and down from the second on, so at the end of the frame the
    // parameter no longer shows that it was ever up.
    puppet->eachStep = [&] { animator->SetBool("On", step++ == 0); };
    run->Frame(3 * Time::Step());
    // Makes sure that a second step ran and lowered `On`; otherwise the next check would prove
    // nothing.
    ASSERT_GT(step, 1);
    EXPECT_EQ(State(), "Fired");
}

TEST_F(AnimatorTest, ClocksPausingAndDeactivation) {
    Make(R"({"states": {"A": {"play": "rise"}, "B": {}}})");
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(animator->State().time, 0);
    // A time scale of 0 holds the default clock still, while the unscaled one takes 30 frames as
    // half a second.
    animator->Clock = AnimatorClock::Unscaled;
    RunFrames(30);
    EXPECT_NEAR(animator->State().time, 0.5f, 0.001f);

    animator->Play("B");
    animator->SetInt("Kind", 4);
    // Disabling the component keeps its state. Deactivating the object goes back to the first
    // state but keeps the parameters, and setting the graph, even the same one, resets those too.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "B");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(State(), "A");
    EXPECT_EQ(animator->Int("Kind"), 4);
    animator->SetGraph(animator->Graph());
    EXPECT_EQ(animator->Int("Kind"), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectUnlessAListenerTakesIt) {
    Make(R"({"states": {"Go": {"play": {"loop": true, "travel": [[0, [0, 0, 0]], [1, [0, 0, 2]]]}}, "Still": {}}})");
    // Travel along the object's own z becomes world +x after the turn and grows with the scale: 2
    // m/s for 1.5 s at scale 1.5 makes 4.5 m, across a loop's seam.
    object->SetEuler({0, 90, 0});
    object->SetLocalScale(Vec3(1.5f));
    animator->Clock = AnimatorClock::Steps;
    animator->AppliesRootMotion = true;
    RunSeconds(1.5f);
    EXPECT_TRUE(Near(object->Position(), {4.5f, 0, 0}));

    // The listener sits on another object and still takes the motion over, so the animated object
    // stays at 4.5 m.
    const Ref<PuppetMover> mover = Object::Create("Elsewhere")->Add<PuppetMover>();
    animator->AddListener(mover);
    RunFrames(30);
    // The listener hears of motion whether or not the animator applies it. Two runs of 30 frames
    // give 1.5 m each, and `Still` adds 10 calls without movement: 30 + 30 + 10 = 70.
    animator->AppliesRootMotion = false;
    RunFrames(30);
    animator->Play("Still");
    RunFrames(10);
    EXPECT_TRUE(Near(object->Position(), {4.5f, 0, 0}));
    EXPECT_TRUE(Near(mover->moved, {3, 0, 0}));
    animator->RemoveListener(mover);
    RunFrames();
    EXPECT_EQ(mover->calls, 70);
}

TEST_F(AnimatorTest, RebindingRestoresThePoseAndFindsAReplacedObject) {
    // Both events fall at the same time. The second must still arrive although the first has
    // dropped the graph they came from.
    Make(R"({"states": {"A": {"play": {"events": [[0.5, "DropGraph"], [0.5, "Note", "after"]],
                                       "tracks": {"Lid": {"position": [[0, [0, 1, 0]]]}}}}}})");
    RunFrames();
    const Ref<Object> oldLid = object->FindChild("Lid");
    const Ref<Object> newLid = Object::Create("Lid", object);
    // Two children now share the name, and the first among the siblings is the one that rebinding
    // finds.
    newLid->SetSiblingIndex(0);
    animator->Rebind();
    RunFrames();
    EXPECT_EQ(oldLid->LocalPosition(), kZero);
    EXPECT_EQ(newLid->LocalPosition(), kUp);

    // No `Rebind` this time: the animator has to notice by itself that its target is gone and go
    // back to the old lid.
    newLid->DestroyNow();
    RunFrames(2);
    EXPECT_EQ(oldLid->LocalPosition(), kUp);

    RunSeconds(1);
    EXPECT_FALSE(animator->Ready());
    EXPECT_THAT(puppet->notes, ElementsAre("after"));
}

// Showing the panel twice proves that reactivation restarts its fade: nearly clear after one
// frame, and fully opaque a quarter of a second later.
TEST_F(AnimatorTest, APanelFadesInEachTimeItIsShownAlsoWhilePaused) {
    Time::SetScale(0);
    const Ref<Object> panel =
        Build(R"({"Opacity": {}, "Animator": {"Graph": "animations/panel", "Clock": "Unscaled"}})");
    for (int showing = 0; showing < 2; ++showing) {
        panel->SetActive(true);
        RunFrames();
        EXPECT_LT(panel->Find<Opacity>()->Alpha(), 0.2f);
        RunFrames(15);
        EXPECT_EQ(panel->Find<Opacity>()->Alpha(), 1);
        EXPECT_EQ(panel->LocalScale(), kOne);
        panel->SetActive(false);
    }
}

/// A probe that also notes what its object's animator tells it.
class AnimatedProbe final : public Probe, public RootMotionListener, public IkListener {
public:
    static void Describe(Type<AnimatedProbe>& type);

private:
    void OnRootMotion(const RootMotion&) override { Note("RootMotion"); }
    void OnIkPass(IkGoals&) override { Note("Ik"); }
};

DESCRIBE(AnimatedProbe) {}

/// Passes what its state hears on to the probe of the animator's object.
class ProbeBehaviour final : public StateBehaviour {
public:
    static void Describe(Type<ProbeBehaviour>& type);

    void OnEnter(Animator& animator, const StateProgress&) override { Tell(animator, "StateEnter"); }
    void OnUpdate(Animator& animator, const StateProgress&) override { Tell(animator, "StateUpdate"); }
    void OnExit(Animator& animator, const StateProgress&) override { Tell(animator, "StateExit"); }

private:
    static void Tell(Animator& animator, const std::string& hook) {
        // The lookup by base type also finds an `AnimatedProbe`. It may come back empty, because a
        // mischief can have taken the probe away before the state hears of its exit.
        if (const Ref<Probe> probe = animator.Find<Probe>()) probe->Note(hook);
    }
};

DESCRIBE(ProbeBehaviour) {}

// Runs the listed mischiefs inside the listed callbacks, one pair per fresh run. Figure A
// misbehaves; Other, built from the same template, is the control that must not notice.
TEST_F(AnimatorTest, AComponentMayDoAnythingToItsOwnObjectInsideAnyOfItsCallbacks) {
    constexpr std::string_view kGraph = R"({"states": {
        "Walk": {"behaviours": [{"$type": "ProbeBehaviour"}],
                 "play": {"loop": true, "events": [[0.1, "Note", "Event"]], "travel": [[0, [0, 0, 0]], [1, [0, 0, 1]]]}},
        "Stand": {}}, "transitions": [{"from": "Walk", "to": "Stand", "when": "Go"}]})";
    constexpr const char* kFigure = R"({{"name": "{}", "Animator": {{"Graph": "probed", "AppliesRootMotion": true}},
        "AnimatedProbe": {{}}, "children": {{"{}": {{"Probe": {{}}}}}}}})";
    for (const char* where : {"RootMotion", "Ik", "Event", "StateEnter", "StateUpdate", "StateExit"}) {
        for (const Mischief& mischief : kMischief) {
            SCOPED_TRACE(fmt::format("{} in {}", mischief.name, where));
            Restart();
            ProvideGraph("probed", kGraph);
            Build(R"({"name": "Off", "active": false})");
            std::map<std::string, int> count;
            bool done = false;
            *Probe::Action = [&](Probe& probe, const std::string& hook) {
                ++count[probe.Host().Name() + hook];
                // `done` is set before the mischief acts, so callbacks that the act itself sets
                // off cannot start it again.
                if (probe.Host().Name() == "A" && hook == where && !std::exchange(done, true)) mischief.act(probe);
            };
            const Ref<Animator> other = Build(fmt::format(kFigure, "Other", "OtherChild"))->Find<Animator>();
            const Ref<Object> parent = Build(R"({"name": "Parent"})");
            const Ref<Animator> animator = Build(fmt::format(kFigure, "A", "B"), parent)->Find<Animator>();

            RunSeconds(0.5f);
            // The mischief may have destroyed the figure or its parent, so these references are
            // tested before use.
            for (const Ref<Animator>& each : {animator, other}) {
                if (each) each->Raise("Go");
            }
            RunFrames(3);
            if (parent) parent->Destroy();
            RunFrames();
            // Ends the run before counting, so that the last disable and destroy callbacks are
            // included in the balance below.
            run.reset();

            EXPECT_TRUE(done);
            // Half a second of a one-second loop passes the event at 0.1 s once. It is also 30
            // frames, which with the 3 after `Go` gives the least number of root motion calls.
            EXPECT_EQ(count["OtherEvent"], 1);
            EXPECT_EQ(count["OtherStateEnter"], 1);
            EXPECT_EQ(count["OtherStateExit"], 1);
            EXPECT_EQ(count["OtherRootMotion"], count["OtherIk"]);
            EXPECT_GE(count["OtherRootMotion"], 33);
            for (const std::string name : {"A", "B"}) {
                EXPECT_EQ(count[name + "Enable"], count[name + "Disable"]) << name;
                EXPECT_EQ(count[name + "Create"], count[name + "Destroy"]) << name;
            }
            const std::vector<std::string> errors = TakeErrors();
            // An exception from a callback must be logged once, with the path of the object it
            // came from, and must not stop the run. Other mischiefs must log nothing.
            if (mischief.name == std::string("throw")) {
                ASSERT_EQ(errors.size(), 1);
                EXPECT_THAT(errors[0], HasSubstr("Parent/A"));
                EXPECT_THAT(errors[0], HasSubstr("mischief"));
            } else {
                EXPECT_THAT(errors, ElementsAre());
            }
        }
    }
}

// Each layer holds one fault; names such as `rise` and `On` are valid because `kCommon` supplies
// them. The message must name the part at fault.
TEST_F(AnimatorTest, AFaultyGraphSaysWhatIsWrong) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"states": {"A": {"play": "nowhere"}}})", "nowhere"},
        {R"({"states": {"A": {"speedBy": "Haste"}}})", "unknown parameter \"Haste\""},
        {R"({"states": {"A": {"paly": "rise"}}})", "A: unknown key \"paly\""},
        {R"({"states": {"A": {"behaviours": [{"$type": "Nobody"}]}}})", "Nobody"},
        {R"({"states": {"A": {"play": {"tracks": {".": {"Nothing.Amount": [[0, 1]]}}}}}})", "Nothing.Amount"},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B", "when": "On"}]})", "unknown state \"B\""},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": "Off"}]})",
         "unknown parameter \"Off\""},
    };
    for (const auto& [layer, message] : faults) {
        ProvideGraph("faulty", layer);
        EXPECT_THAT([] { Assets::Load<AnimationGraph>("faulty"); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}  // namespace
