#pragma once

#include <cstdint>

namespace engine {

/// What `Time` reads. Only the frame loop writes it.
struct Clocks {
    /// Starts a frame that took this much real time.
    void BeginFrame(float realSeconds);
    /// Enters the next physics step, if one is due.
    bool BeginStep();
    void EndStep() { inStep = false; }
    double Now() const { return inStep ? stepTime : frameTime; }

    float step = 1.0f / 60;
    float scale = 1;
    float delta = step;
    float unscaledDelta = step;
    double frameTime = 0;
    double stepTime = 0;
    double unscaledTime = 0;
    double sceneLoadTime = 0;
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    bool inStep = false;
};

/// Sums of frame times fall a hair short of the round figures that they are compared with.
inline constexpr double kClockSlackSeconds = 1e-5;

extern Clocks clocks;

}  // namespace engine
