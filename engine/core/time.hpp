#pragma once

#include <cstdint>

/// The run's clocks, in seconds.
namespace engine::Time {

/// Scaled time since the last frame; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// Scaled time since the run began; inside a physics step, the time of that step.
float Now();
float UnscaledNow();
float SinceSceneLoad();
/// The length of a physics step.
float Step();
bool InStep();
float Scale();
void SetScale(float scale);
std::int64_t FrameCount();
std::int64_t StepCount();

/// The machine's own steady clock, which also moves within a frame: for measuring, not for rules.
double Stopwatch();

/// The wall clock, in seconds since 1970.
double UnixNow();
/// From now on the wall clock reads `unixTime` and advances with the frames, in this run and later ones.
void SetUnixNow(double unixTime);

}  // namespace engine::Time
