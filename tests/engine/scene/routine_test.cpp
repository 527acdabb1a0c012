/*
 * Checks routines, timed calls and signals by what they leave behind: counters that an endless
 * routine raises, and the notes of probes. The tests move time on by hand, and since the notes are
 * shared, they drop those of the setup before the part under test.
 */
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class RoutineTest : public ProbeTest {
protected:
    Ref<Probe> probe = Object::Create("A")->Add<Probe>();
};

// Counts before each wait, so the count rises once on start and again whenever a wait ends. It
// holds the counter by reference and never ends by itself, so it must be stopped before the
// counter goes.
Routine Count(int& count, std::function<Wait()> wait) {
    for (;;) {
        ++count;
        co_await wait();
    }
}

TEST_F(RoutineTest, EachWaitKeepsItsOwnClock) {
    struct Case {
        std::function<Wait()> wait;
        int inASecond;
        int inAPausedSecond;
    };
    // A second is 60 frames, so a wait of 20 frames ends 3 times in it. At a time scale of 0,
    // frames and real seconds go on, while game seconds and steps stand still.
    const Case cases[] = {{NextFrame, 60, 60},
                          {[] { return Frames(20); }, 3, 3},
                          {[] { return Seconds(0.25f); }, 4, 0},
                          {[] { return RealSeconds(0.25f); }, 4, 4},
                          {NextStep, 60, 0},
                          {EndOfFrame, 60, 60}};
    for (const Case& test : cases) {
        int count = 0;
        const RoutineHandle handle = probe->Start(Count(count, test.wait));
        EXPECT_EQ(std::exchange(count, 0), 1) << "it runs at once up to its first wait";
        RunSeconds(1);
        EXPECT_EQ(std::exchange(count, 0), test.inASecond);
        Time::SetScale(0);
        RunSeconds(1);
        EXPECT_EQ(count, test.inAPausedSecond);
        Time::SetScale(1);
        handle.Stop();
    }
}

TEST_F(RoutineTest, RoutinesDieWithDeactivationAndTimedCallsDoNot) {
    int frames = 0, calls = 0;
    const RoutineHandle handle = probe->Start(Count(frames, NextFrame));
    probe->Every(0.5f, 0.25f, "tick", [&] { ++calls; });
    probe->SetEnabled(false);
    RunFrames(2);
    probe->Host().SetActive(false);
    RunFrames(58);
    probe->Host().SetActive(true);
    RunFrames();
    // One count on start and one for each of the 2 frames while merely disabled. Deactivation ends
    // the routine, and activation does not revive it.
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(handle.Running());
    // At 0.5, 0.75 and 1 second, within the 61 frames run.
    EXPECT_EQ(calls, 3);

    EXPECT_TRUE(probe->CallPending("tick"));
    probe->CancelCalls("tick");
    probe->After(0.1f, "last", [&] { ++calls; });
    probe->Host().Destroy();
    RunSeconds(1);
    EXPECT_EQ(calls, 3);
}

Routine Inner(Probe& probe, bool fail) {
    co_await Seconds(0.1f);
    if (fail) throw Error("inner failed");
    probe.Note("Inner");
}

Routine Outer(Probe& probe, bool fail) {
    co_await Inner(probe, fail);
    probe.Note("Outer");
    // Stopping does not cut the running code short: it goes on to its next wait and is not resumed
    // from there.
    probe.StopRoutines();
    probe.Note("Stopping");
    co_await NextFrame();
    probe.Note("Never");
}

TEST_F(RoutineTest, ARoutineCanAwaitAnotherStopItselfAndFail) {
    RunFrames();
    Probe::Take();
    probe->Start(Outer(*probe, false));
    RunSeconds(1);
    EXPECT_EQ(Probe::Take(), "A.Inner A.Outer A.Stopping");

    probe->Start(Outer(*probe, true));
    RunSeconds(1);
    EXPECT_EQ(Probe::Take(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("A (Probe): inner failed"));
}

// The first call still reaches B, though "swap" has just removed it, and leaves out the listeners
// just added. Those two are the same, so the second call notes A once.
TEST_F(RoutineTest, ASignalCallsASnapshotAndDropsListenersWithTheirOwner) {
    Signal<const std::string&> signal;
    const Ref<Probe> other = Object::Create("B")->Add<Probe>();
    signal.Add(probe, "swap", [&](const std::string&) {
        signal.Remove(probe, "swap");
        signal.Remove(other, &Probe::Note);
        signal.AddOnce({probe.Get(), &Probe::Note});
        signal.AddOnce({probe.Get(), &Probe::Note});
    });
    signal.Add(other.Get(), &Probe::Note);
    Probe::Take();

    signal("First");
    signal("Second");
    EXPECT_EQ(Probe::Take(), "B.First A.Second");

    probe->RemoveNow();
    Probe::Take();
    signal("Third");
    EXPECT_EQ(Probe::Take(), "");
    EXPECT_TRUE(signal.Empty());
}

}  // namespace
