#pragma once

#include <cstdint>

/// The wall clock in file times: ticks of 100 ns since 1601.
namespace TimeManager {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::int64_t Now();
/// The last local midnight.
std::int64_t Today();

bool OnCoolDown(std::int64_t start, std::int64_t cooldownSeconds);
/// Whole seconds; negative once it is over.
int RemainingCooldawn(std::int64_t start, std::int64_t cooldownSeconds);
/// Whether today's local date is later than that of `start`.
inline bool AnotherDay(std::int64_t start) { return start < Today(); }

}  // namespace TimeManager
