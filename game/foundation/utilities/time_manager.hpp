#pragma once

#include <cstdint>

/// Cool-downs by the wall clock. Moments are file times, which saves hold: 100 ns units since 1601 UTC.
namespace TimeManager {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::int64_t Now();
/// The last local midnight.
std::int64_t Today();
bool OnCoolDown(std::int64_t start, int cooldownSeconds);
/// Whole seconds, negative once it is over.
int RemainingCooldawn(std::int64_t start, int cooldownSeconds);
/// Whether today's local date is later than that of `start`.
bool AnotherDay(std::int64_t start);

}  // namespace TimeManager
