#pragma once

#include <functional>

/// An interval timer that its owner steps. It calls back on the first step, and at most once in any step.
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate callback, float intervalSeconds)
        : slowUpdate(std::move(callback)), updateTime(intervalSeconds) {}

    void ProceedOnFixedUpdate();
    /// Makes the next step call back, as on a new timer.
    void Restart() { updateCurrentTime = 0; }

    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }
    /// Inside the callback, the time since the call before.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0;
};
