/*
 * Runs the coroutines and timed calls that components start. Start runs a routine at once up to
 * its first wait; awaiting a Wait leads back into Suspend, which notes on the executing routine
 * what it waits for. AfterStep, AfterFrameHooks and AtEndOfFrame then each resume the routines
 * whose kind of wait is over. Stopped routines and cancelled calls are only marked at first and
 * are swept out later, so lists can be gone through while the code they run starts, stops or
 * schedules more.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

PerRun<Scheduler> scheduler;

double DueTime(const Wait& wait) {
    switch (wait.kind) {
        case Wait::Kind::Frames: return static_cast<double>(clocks.frames) + wait.amount;
        // The slack makes a clock that falls short by a rounding error still count as having
        // arrived.
        case Wait::Kind::Seconds: return clocks.Now() + wait.amount - kClockSlackSeconds;
        case Wait::Kind::RealSeconds: return clocks.unscaledTime + wait.amount - kClockSlackSeconds;
        // The other kinds of wait do not look at the due time.
        default: return 0;
    }
}

bool IsDueInFrame(RunningRoutine& running) {
    // A wait that began in this frame does not end in it, even one of zero seconds or with a
    // condition that already holds.
    if (running.waitFrame == clocks.frames) return false;
    switch (running.wait.kind) {
        case Wait::Kind::Frames: return static_cast<double>(clocks.frames) >= running.due;
        // While game time is stopped these waits do not end, even if their time has come. Waits in
        // real seconds go on.
        case Wait::Kind::Seconds: return clocks.scale > 0 && clocks.frameTime >= running.due;
        case Wait::Kind::RealSeconds: return clocks.unscaledTime >= running.due;
        case Wait::Kind::Condition: return running.wait.condition();
        default: return false;
    }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) { scheduler->Suspend(std::move(*this), waiting); }

bool RoutineHandle::Running() const {
    // The handle does not keep the routine alive; one that was swept out counts as not running.
    const auto running = routine_.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine_.lock()) scheduler->Stop(*running);
}

Wait RoutineHandle::Finished() const {
    return Until([handle = *this] { return !handle.Running(); });
}

Scheduler& Scheduler::Get() { return *scheduler; }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.handle_) return {};
    if (!owner.Host().ActiveInScene() || owner.removed_) {
        Log::Warning("{}: {} cannot start a routine while inactive", owner.Host().Path(), owner.Class().Name());
        return {};
    }
    // This copy of the pointer keeps the record alive while the routine runs, even if routines
    // started inside it make the list reallocate.
    const auto running = routines_.emplace_back(std::make_shared<RunningRoutine>());
    // Taken before the move on the next line, which gives the handle away.
    running->waiting = routine.handle_;
    running->routine = std::move(routine);
    running->owner = owner;
    ++owner.routineCount_;
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::Stop(RunningRoutine& running) {
    // The exchange lets Stop be called twice, as Resume may do, without lowering the owner's count
    // twice.
    if (!std::exchange(running.ended, true) && running.owner) --running.owner->routineCount_;
    // A coroutine must not be destroyed while it runs. One that stops itself is only marked here,
    // and Resume calls Stop again once control is back.
    if (!running.executing) running.routine = {};
}

void Scheduler::StopAll(const Component& owner) {
    // The owner's count of live routines ends the search as soon as the last one is stopped.
    for (std::size_t i = 0; owner.routineCount_ > 0 && i < routines_.size(); ++i) {
        if (routines_[i]->owner == AnyRef(&owner)) Stop(*routines_[i]);
    }
}

void Scheduler::Suspend(Wait wait, std::coroutine_handle<> waiting) {
    // The due time is worked out first, because the next line moves the wait away.
    executing_->due = DueTime(wait);
    executing_->wait = std::move(wait);
    executing_->waitFrame = clocks.frames;
    executing_->waiting = waiting;
}

void Scheduler::Resume(RunningRoutine& running) {
    // Taken now: the routine may free its owner's identity, but not its memory.
    const Component* owner = running.owner.Get();
    // Routines can start others while they run. If A starts B, this goes from A to B and back to
    // A, so A's next wait is noted on A.
    RunningRoutine* outer = std::exchange(executing_, &running);
    running.executing = true;
    running.waiting.resume();
    running.executing = false;
    executing_ = outer;

    // Asks the outermost routine; the one just resumed may be an inner one that it awaits.
    const bool finished = running.routine.handle_.done();
    if (finished) Guarded(owner, [&] { running.routine.await_resume(); });
    if (finished || running.ended) Stop(running);
}

void Scheduler::ResumeWhere(bool (*isDue)(RunningRoutine&)) {
    // The count is fixed up front, so routines started during the pass are not resumed by it.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        try {
            // Asked twice because a condition is the game's own code and may stop the very routine
            // it belongs to.
            if (!running.ended && isDue(running) && !running.ended) Resume(running);
        } catch (...) {
            LogCurrentException(running.owner.Get());
            // A condition that throws ends its routine, and the others still get their turn.
            Stop(running);
        }
    }
}

void Scheduler::AfterStep() {
    // The frame in which the wait began is not looked at, so a routine can go on at every one of
    // several steps in a frame.
    ResumeWhere([](RunningRoutine& running) { return running.wait.kind == Wait::Kind::Step; });
}

void Scheduler::AfterFrameHooks() {
    // Timed calls go first, so conditions checked right after see what they changed.
    MakeTimedCalls();
    ResumeWhere(IsDueInFrame);
}

void Scheduler::AtEndOfFrame() {
    ResumeWhere([](RunningRoutine& running) { return running.wait.kind == Wait::Kind::EndOfFrame; });
    // The only place where routines leave the list, which is why indexes hold during a pass.
    std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

void Scheduler::Schedule(Component& owner, Tag tag, float firstSeconds, float intervalSeconds,
                         std::function<void()> call) {
    const double due = clocks.Now() + firstSeconds - kClockSlackSeconds;
    // Each call has its own allocation, because MakeTimedCalls holds plain pointers while the
    // calls it makes may add more.
    calls_.push_back(std::make_unique<TimedCall>(TimedCall{owner, tag, due, intervalSeconds, std::move(call)}));
}

bool Scheduler::IsPending(const Component& owner, Tag tag) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& timed) {
        return !timed->over && timed->owner == AnyRef(&owner) && timed->tag == tag;
    });
}

// Without a tag, all of the owner's calls are cancelled.
void Scheduler::Cancel(const Component& owner, std::optional<Tag> tag) {
    for (const auto& timed : calls_) {
        if (timed->owner == AnyRef(&owner) && (!tag || timed->tag == *tag)) timed->over = true;
    }
}

void Scheduler::MakeTimedCalls() {
    std::vector<TimedCall*> due;
    for (const auto& timed : calls_) {
        if (timed->due <= clocks.frameTime) due.push_back(timed.get());
    }
    // Earlier calls go first, and those due at the same time keep the order in which they were
    // scheduled.
    std::stable_sort(due.begin(), due.end(), [](const TimedCall* a, const TimedCall* b) { return a->due < b->due; });
    for (TimedCall* timed : due) {
        // Checked again here because an earlier call in this pass may have cancelled this one or
        // removed its owner.
        if (timed->over || !timed->owner || timed->owner->Removed()) continue;
        // Marked before the call is made, so a single call is no longer pending while it runs and
        // may schedule itself anew.
        timed->over = timed->interval < 0;
        // Adding to the old due time keeps the rhythm, but missed turns are dropped. Due at 1.0
        // with an interval of 0.1, a call made in a frame at 1.5 is next due just after 1.5, not
        // at 1.1.
        timed->due = std::max(timed->due + timed->interval, clocks.frameTime + kClockSlackSeconds);
        Guarded(timed->owner.Get(), timed->call);
    }
    std::erase_if(calls_, [](const auto& timed) { return timed->over || !timed->owner; });
}

}  // namespace engine
