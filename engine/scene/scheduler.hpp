#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// A started routine and what it waits for.
struct RunningRoutine {
    Routine routine;
    /// The innermost of the routines that await each other.
    std::coroutine_handle<> waiting;
    Ref<Component> owner;
    Wait wait;
    /// The frame, step or time at which the wait is over.
    double due = 0;
    std::int64_t waitFrame = 0;
    bool executing = false;
    bool ended = false;
};

/// Resumes routines and makes timed calls.
class Scheduler {
public:
    static Scheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RunningRoutine& running);
    void StopAll(const Component& owner);
    /// Notes what the executing routine waits for.
    void Suspend(Wait wait, std::coroutine_handle<> waiting);

    /// A negative interval makes the call once.
    void Schedule(Component& owner, Tag tag, float firstSeconds, float intervalSeconds, std::function<void()> call);
    bool IsPending(const Component& owner, Tag tag) const;
    void Cancel(const Component& owner, std::optional<Tag> tag);

    void AfterStep();
    void AfterFrameHooks();
    void AtEndOfFrame();

private:
    struct TimedCall {
        Ref<Component> owner;
        Tag tag;
        double due = 0;
        float interval = 0;
        std::function<void()> call;
        bool over = false;
    };

    void Resume(RunningRoutine& running);
    void ResumeWhere(bool (*isDue)(RunningRoutine&));
    void MakeTimedCalls();

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    RunningRoutine* executing_ = nullptr;
    std::vector<std::unique_ptr<TimedCall>> calls_;
};

}  // namespace engine
