/*
 * Counts down by each step's time and adds the interval, so an overshoot carries over.
 */
#include "game/foundation/services/slow_update_proc.hpp"

#include "engine/core/time.hpp"

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0) {
        slowUpdate();
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= engine::Time::Delta();
}
