#include "game/foundation/utilities/time_manager.hpp"

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/core/time.hpp"

namespace TimeManager {
namespace {

/// From 1601 to 1970.
constexpr std::int64_t kUnixEpochTicks = 11'644'473'600 * kTicksPerSecond;

std::int64_t TicksLeft(std::int64_t start, std::int64_t cooldownSeconds) {
    return start + cooldownSeconds * kTicksPerSecond - Now();
}

}  // namespace

std::int64_t Now() { return kUnixEpochTicks + static_cast<std::int64_t>(engine::Time::UnixNow() * kTicksPerSecond); }

std::int64_t Today() {
    const auto now = static_cast<std::time_t>(engine::Time::UnixNow());
    std::tm date{};
    localtime_r(&now, &date);
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    date.tm_isdst = -1;
    return kUnixEpochTicks + std::mktime(&date) * kTicksPerSecond;
}

bool OnCoolDown(std::int64_t start, std::int64_t cooldownSeconds) { return TicksLeft(start, cooldownSeconds) > 0; }

int RemainingCooldawn(std::int64_t start, std::int64_t cooldownSeconds) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(TicksLeft(start, cooldownSeconds) / kTicksPerSecond, Limits::min(), Limits::max()));
}

}  // namespace TimeManager
