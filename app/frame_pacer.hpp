#pragma once

#include <chrono>

namespace App {

/// Keeps frames from coming faster than physics steps, because many rules count frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float AwaitFrame();

private:
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
};

}  // namespace App
