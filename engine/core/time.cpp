/*
 * Advances the run's clocks once a frame and lets physics steps catch up with the scaled frame
 * time. The Time functions read those clocks, and inside a step both deltas report the step
 * length.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/clocks.hpp"

namespace engine {
namespace {

/// A frame within this share of the step counts as exactly one step.
constexpr float kStepSnap = 0.2f;
constexpr float kMostStepsPerFrame = 5;
constexpr float kLongestFrameSeconds = 1;

std::optional<double> simulatedUnixTime;

template <class Clock>
double SecondsOf() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

Clocks clocks;

void Clocks::BeginFrame(float realSeconds) {
    // Snapping keeps small jitter out of the clocks: with a step of 0.02, frames from 0.016 to
    // 0.024 seconds count as 0.02.
    const bool nearStep = std::abs(realSeconds - step) <= step * kStepSnap;
    unscaledDelta = nearStep ? step : std::clamp(realSeconds, 0.0f, kLongestFrameSeconds);
    // Scaled time is capped harder than unscaled time, which bounds the steps a slow frame brings.
    // With a step of 0.02, a frame of 0.5 seconds adds 0.5 unscaled but 0.1 scaled at scale 1.
    delta = std::min(unscaledDelta, step * kMostStepsPerFrame) * scale;
    unscaledTime += unscaledDelta;
    frameTime += delta;
    ++frames;
    if (simulatedUnixTime) *simulatedUnixTime += unscaledDelta;
}

bool Clocks::BeginStep() {
    // The slack lets a step begin when rounding leaves the frame time a hair short.
    if (scale <= 0 || stepTime + step > frameTime + kClockSlackSeconds) return false;
    stepTime += step;
    ++steps;
    inStep = true;
    return true;
}

float Time::Delta() { return clocks.inStep ? clocks.step : clocks.delta; }
float Time::UnscaledDelta() { return clocks.inStep ? clocks.step : clocks.unscaledDelta; }
float Time::Now() { return static_cast<float>(clocks.Now()); }
float Time::UnscaledNow() { return static_cast<float>(clocks.unscaledTime); }
float Time::SinceSceneLoad() { return static_cast<float>(std::max(0.0, clocks.Now() - clocks.sceneLoadTime)); }
float Time::Step() { return clocks.step; }
bool Time::InStep() { return clocks.inStep; }
float Time::Scale() { return clocks.scale; }
// A negative scale becomes 0, which also stops the steps.
void Time::SetScale(float scale) { clocks.scale = std::max(0.0f, scale); }
std::int64_t Time::FrameCount() { return clocks.frames; }
std::int64_t Time::StepCount() { return clocks.steps; }
double Time::Stopwatch() { return SecondsOf<std::chrono::steady_clock>(); }
double Time::UnixNow() { return simulatedUnixTime.value_or(SecondsOf<std::chrono::system_clock>()); }
void Time::SetUnixNow(double unixTime) { simulatedUnixTime = unixTime; }

}  // namespace engine
