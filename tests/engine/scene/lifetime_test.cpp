/*
 * Checks when lifecycle hooks run, and how long objects, scenes and per-run values last. Probes
 * note their hooks, and Probe::Take returns the notes gathered so far and empties them, so each
 * comparison covers just the stretch since the last one. Time moves on only when a test runs
 * frames, which lets it look at the state between a request and the frame's end. Ending or
 * restarting the run is part of several tests.
 */
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using ::testing::ElementsAre;

namespace {

using LifetimeTest = ProbeTest;

// E is last in the file but comes first in each phase because of its EarlyProbe. B's component is
// disabled: it gets Create, Pause, Quit and Destroy, but neither Enable nor Start, and so no
// Disable. Off is inactive and hears nothing at all.
TEST_F(LifetimeTest, AScenesHooksComeInFileOrderAfterThoseThatAskToBeEarly) {
    LoadScene(R"({"A": {"Probe": {"Busy": true}, "children": {"B": {"Probe": {"enabled": false}}}},
                  "Off": {"active": false, "Probe": {}}, "E": {"EarlyProbe": {"Busy": true}}})");
    EXPECT_EQ(Probe::Take(), "E.Create E.Enable A.Create A.Enable B.Create");
    RunFrames();
    // A phase finishes for every component before the next begins, so no Step can come before
    // another component's Start.
    EXPECT_EQ(Probe::Take(), "E.Start A.Start E.Step A.Step E.Frame A.Frame E.Late A.Late");
    run->SetFocused(false);
    EXPECT_EQ(Probe::Take(), "E.Pause A.Pause B.Pause");
    run.reset();
    EXPECT_EQ(Probe::Take(), "E.Quit A.Quit B.Quit E.Disable A.Disable E.Destroy A.Destroy B.Destroy");
}

TEST_F(LifetimeTest, ActivationMarksTheWholeTreeBeforeAnyHook) {
    const auto root = Build(R"({"active": false, "Probe": {}, "children": {"Child": {}}})");
    *Probe::Action = [&](Probe&, const std::string& hook) {
        // Child has to show the new state already while the root's own hook runs: active in Create
        // and Enable, inactive in Disable.
        EXPECT_EQ(root->Child(0)->ActiveInScene(), hook != "Disable") << hook;
    };
    root->SetActive(true);
    root->SetActive(false);
    // A second activation brings Enable alone, since Create runs once. The action is emptied
    // afterwards because it captures the local root by reference.
    root->SetActive(true);
    *Probe::Action = {};
    EXPECT_EQ(Probe::Take(), "Object.Create Object.Enable Object.Disable Object.Enable");
}

TEST_F(LifetimeTest, ADestroyedObjectStaysUsableUntilTheFrameEndsAndThenOnlyAsAKey) {
    const auto object = Build(R"({"name": "A", "Probe": {}})");
    const auto probe = object->Find<Probe>();
    OrderedMap<Ref<Object>, int> map{{object, 1}};
    // Drops the notes of Create and Enable, leaving only what the destruction causes.
    Probe::Take();

    object->Destroy();
    // Disable runs at once, whereas Destroy waits for the end of the frame.
    EXPECT_EQ(Probe::Take(), "A.Disable");
    EXPECT_EQ(object->Find<Probe>(), probe);
    RunFrames();
    EXPECT_EQ(Probe::Take(), "A.Destroy");

    const auto successor = Build(R"({"Probe": {}})");
    EXPECT_FALSE(object || probe);
    EXPECT_THROW(object->Name(), Error);
    // A dead reference keeps its identity, so it still finds its map entry, and an object built
    // later must not match it.
    EXPECT_TRUE(map.contains(object));
    EXPECT_FALSE(map.contains(successor));
}

TEST_F(LifetimeTest, AComponentRemovedAloneIsLostToLookupsUnlessAnObjectAboveItIsDestroyed) {
    const auto root =
        Build(R"({"Probe": {}, "children": {"Child": {"Probe": {}, "children": {"Leaf": {"Probe": {}}}}}})");
    const auto child = root->Child(0);
    const auto leaf = child->Child(0);
    const auto removed = leaf->Find<Probe>();
    // Removal hides the component from lookups at once, although it is not freed before the frame
    // ends. That is why the destruction of root, two levels up, can bring it back into view below.
    removed->Remove();
    EXPECT_FALSE(leaf->Find<Probe>());
    EXPECT_TRUE(leaf->FindAll<Probe>().empty());
    EXPECT_TRUE(child->Find<Probe>());

    // The parts of a destroyed object still find each other in their last hooks, those removed before too.
    root->Destroy();
    EXPECT_EQ(leaf->Find<Probe>(), removed);
    EXPECT_EQ(leaf->FindAll<Probe>().size(), 1);
    EXPECT_TRUE(child->Find<Probe>());
}

TEST_F(LifetimeTest, DestructionCanBeDelayedImmediateOrEscaped) {
    const auto root = Build(R"({"children": {"Late": {}, "Now": {"Probe": {}}, "Saved": {"Probe": {}}}})");
    // The references are taken before anything is destroyed, because the indices shift once Now is
    // gone.
    const auto late = root->Child(0), now = root->Child(1), saved = root->Child(2);
    now->DestroyNow();
    EXPECT_FALSE(now);
    EXPECT_EQ(root->ChildCount(), 2);

    late->DestroyAfter(0.5f);
    // These frames must together stay short of the half second, so that late is still there.
    RunFrames(29);
    EXPECT_TRUE(late);
    root->Destroy();
    // Leaving the doomed parent before the frame ends is enough to survive it.
    saved->SetParent({});
    RunFrames();
    EXPECT_FALSE(late || root);
    EXPECT_TRUE(saved->Find<Probe>()->Live());
}

// The first wait moves the note into a later frame, and the second keeps the routine unfinished
// while the note's action runs. Only a reference to the probe is held, so the routine may resume
// only while that probe exists.
Routine NoteNextFrame(Probe& probe) {
    co_await NextFrame();
    probe.Note("Routine");
    co_await NextFrame();
}

// Runs each mischief inside each callback, once per combination and in a fresh run. Whatever it
// does to A, the hooks must stay paired, the frames must go on for Witness, and only a thrown
// error may be reported.
TEST_F(LifetimeTest, AComponentMayDoAnythingToItsOwnObjectInsideAnyCallback) {
    for (const char* where : {"Create", "Enable", "Start", "Step", "Frame", "Late", "Routine", "Timed", "Pause",
                              "Resume", "Quit", "Disable", "Destroy"}) {
        for (const Mischief& mischief : kMischief) {
            SCOPED_TRACE(fmt::format("{} in {}", mischief.name, where));
            Restart();
            Build(R"({"name": "Off", "active": false})");
            Build(R"({"name": "Witness", "Probe": {"Busy": true}})");
            bool done = false;
            std::map<std::string, int> count;
            *Probe::Action = [&](Probe& probe, const std::string& hook) {
                // Counted before the check for A, because the totals for B and Witness are needed
                // too.
                ++count[probe.Host().Name() + hook];
                if (probe.Host().Name() != "A") return;
                if (hook == "Start") {
                    probe.Start(NoteNextFrame(probe));
                    probe.After(0, "note", [&probe] { probe.Note("Timed"); });
                }
                // The flag is set before the mischief acts, since acting may bring on the same
                // callback again, which would otherwise repeat it without end.
                if (hook == where && !std::exchange(done, true)) mischief.act(probe);
            };

            const auto parent =
                Build(R"({"children": {"A": {"Probe": {"Busy": true}, "children": {"B": {"Probe": {}}}}}})");
            // Three frames leave time for Start, the timer and the routine begun there; the focus
            // changes then bring Pause and Resume.
            RunFrames(3);
            run->SetFocused(false);
            run->SetFocused(true);
            RunFrames();
            run->SetFocused(false);
            // Left alone, it hears the quit.
            if (parent && where != std::string("Quit")) parent->Destroy();
            RunFrames(2);
            run.reset();

            // Without this, a callback that never came would pass unnoticed.
            EXPECT_TRUE(done);
            // 3 + 1 + 2 frames, including those run without focus.
            EXPECT_EQ(count["WitnessFrame"], 6);
            EXPECT_EQ(count["ACreate"], 1);
            // Zero is allowed, as the mischief may strike before Start is due.
            EXPECT_LE(count["AStart"], 1);
            for (const std::string name : {"A", "B"}) {
                // A hook that never ran counts as 0 here, so the pairs also balance for a part
                // that was never enabled or created.
                EXPECT_EQ(count[name + "Enable"], count[name + "Disable"]) << name;
                EXPECT_EQ(count[name + "Create"], count[name + "Destroy"]) << name;
            }
            const std::vector<std::string> errors = TakeErrors();
            if (mischief.name == std::string("throw")) {
                EXPECT_THAT(errors, ElementsAre("Object/A (Probe): mischief"));
            } else {
                EXPECT_THAT(errors, ElementsAre());
            }
        }
    }
}

TEST_F(LifetimeTest, ASceneChangeWaitsForTheFramesEndAndSparesKeptObjects) {
    LoadScene(R"({"Old": {"Probe": {}}, "Kept": {"Probe": {}}})", "First");
    const auto kept = Scenes::FindObject("Kept");
    kept->KeepAcrossScenes();
    const auto notes = kept->Find<Probe>();
    Scenes::Unloaded().Add(notes, "note", [&](const std::string& name) { notes->Note("Unloaded" + name); });
    Scenes::Loaded().Add(notes, "note", [&](const std::string& name, LoadMode) { notes->Note("Loaded" + name); });
    RunFrames();
    Probe::Take();

    LoadScene(R"({"New": {"Probe": {}}})", "Second");
    RunFrames();
    // The old scene is gone before the new one is created, and Loaded comes after Enable but
    // before Start. Kept is neither disabled nor destroyed.
    EXPECT_EQ(Probe::Take(),
              "Old.Disable Old.Destroy Kept.UnloadedFirst New.Create New.Enable Kept.LoadedSecond New.Start");

    const auto load = Scenes::LoadGradually("First", LoadMode::Additive);
    // Set before a frame runs, so the load stops at kReady however many frames pass, and finishes
    // in the first frame after its release.
    load->hold = true;
    RunFrames(10);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    load->hold = false;
    RunFrames();
    EXPECT_TRUE(load->done && Scenes::FindObject("/Old") && Scenes::FindObject("/New"));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Scenes::Active(), "Second");
    Scenes::Unload("First");
    RunFrames();
    EXPECT_FALSE(Scenes::FindObject("Old"));
    EXPECT_THROW(Scenes::Load("Nowhere"), Error);
}

TEST_F(LifetimeTest, WhatAReplacedSceneAsksToAddGoesWithIt) {
    LoadScene(R"({"Kept": {"Probe": {}}})", "Start");
    const auto kept = Scenes::FindObject("Kept");
    kept->KeepAcrossScenes();
    // The listener belongs to Kept, which outlives scene changes, so it hears First load in both
    // halves of the test.
    Scenes::Loaded().Add(kept->Find<Probe>(), "add", [](const std::string& name, LoadMode) {
        if (name == "First") Scenes::LoadGradually("Extra", LoadMode::Additive);
    });
    Pack::Provide("scenes/First.json", R"({"children": {"Old": {}}})");
    Pack::Provide("scenes/Second.json", R"({"children": {"New": {}}})");
    Pack::Provide("scenes/Extra.json", R"({"children": {"Added": {}}})");

    // Two changes of scene in one frame: the first scene's request dies with it.
    Scenes::Load("First");
    Scenes::Load("Second");
    RunFrames(10);
    EXPECT_EQ(Scenes::Active(), "Second");
    EXPECT_FALSE(Scenes::IsLoaded("Extra") || Scenes::FindObject("Added"));

    // With First loaded alone, the same request is honoured, which shows that the replacement
    // above is what stopped Extra.
    Scenes::Load("First");
    RunFrames(10);
    EXPECT_TRUE(Scenes::FindObject("/Old") && Scenes::FindObject("/Added"));
}

TEST_F(LifetimeTest, StaticsEndWithTheRun) {
    // The static itself lasts as long as the process, but its value goes back to 5 with the new
    // run instead of staying at 6.
    static PerRun<int> counter{5};
    ++*counter;
    Time::SetScale(0);
    Restart();
    EXPECT_EQ(*counter, 5);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LifetimeTest, FramesNearTheStepMakeOneStepAndSlowOnesCatchUpWithinBounds) {
    const auto stepsIn = [&](float seconds) {
        const auto before = Time::StepCount();
        run->Frame(seconds);
        return Time::StepCount() - before;
    };
    // Frames of 0.018 and 0.0155 seconds take turns, one long to two short, and none may skip or
    // double a step over the whole stretch.
    for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(stepsIn(frame % 3 ? 0.0155f : 0.018f), 1);
    EXPECT_EQ(stepsIn(0.05f), 3);
    // A very long frame is held to 5 steps, so a stall does not have to be made up in full.
    EXPECT_EQ(stepsIn(10), 5);
    Time::SetScale(0);
    EXPECT_EQ(stepsIn(1), 0);
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    const auto parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = Build(R"({"position": [0, 0, 1]})");
    child->SetParent(parent, Keep::Local);
    // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by (1, 2, 3), giving (3, 2, 3).
    EXPECT_TRUE(Near(child->Position(), {3, 2, 3}));
    parent->Move(kUp);
    // Without Keep::Local the world pose is kept, so the parent's move, turn and scale pass into
    // the child's own values.
    child->SetParent({});
    EXPECT_TRUE(Near(child->LocalPosition(), {3, 3, 3}));
    EXPECT_TRUE(Near(child->Forward(), kRight));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3(2)));
    child->SetParent(parent);
    // The child is below the parent again, so this would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), Error);
}

}  // namespace
