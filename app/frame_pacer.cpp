#include "app/frame_pacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/time.hpp"

namespace App {

float FramePacer::AwaitFrame() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    // A frame begins when it was due, not when the sleep happens to end, so that oversleeping does not add up.
    const Clock::time_point due = frameStart_ + std::chrono::round<Clock::duration>(Seconds(engine::Time::Step()));
    const Clock::time_point start = std::max(due, Clock::now());
    std::this_thread::sleep_until(start);
    return Seconds(start - std::exchange(frameStart_, start)).count();
}

}  // namespace App
