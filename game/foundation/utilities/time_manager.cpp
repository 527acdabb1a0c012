/*
 * Converts between file times, Unix time and the local calendar to answer cool-down and new-day
 * questions. Stored moments pass through `Sane` before any arithmetic. Cool-downs compare ticks,
 * while day checks compare local calendar dates.
 */
#include "game/foundation/utilities/time_manager.hpp"

#include <ctime>

#include "engine/engine.hpp"

namespace TimeManager {
namespace {

constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

/// A damaged save may hold any number; one from these bounds cannot overflow a sum.
std::int64_t Sane(std::int64_t moment) { return engine::Clamp(moment, 0, std::int64_t{1} << 61); }

std::int64_t TicksLeft(std::int64_t start, int cooldownSeconds) {
    return Sane(start) + cooldownSeconds * kTicksPerSecond - Now();
}

std::tm LocalTime(std::int64_t moment) {
    // Divides before shifting the epoch: 116444736000000000 ticks become 11644473600 seconds and
    // then Unix time 0.
    const std::time_t unixTime = Sane(moment) / kTicksPerSecond - kSecondsFrom1601To1970;
    std::tm date{};
    localtime_r(&unixTime, &date);
    return date;
}

std::pair<int, int> LocalDate(std::int64_t moment) {
    // Pairs compare the year first, so 1 January ranks after 31 December of the year before
    // although its day number is 0.
    const std::tm date = LocalTime(moment);
    return {date.tm_year, date.tm_yday};
}

}  // namespace

std::int64_t Now() {
    return kSecondsFrom1601To1970 * kTicksPerSecond + std::llround(engine::Time::UnixNow() * kTicksPerSecond);
}

std::int64_t Today() {
    std::tm date = LocalTime(Now());
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    // Lets `mktime` work out whether daylight saving held at midnight, which may differ from now.
    date.tm_isdst = -1;
    return (std::mktime(&date) + kSecondsFrom1601To1970) * kTicksPerSecond;
}

bool OnCoolDown(std::int64_t start, int cooldownSeconds) { return TicksLeft(start, cooldownSeconds) > 0; }

int RemainingCooldawn(std::int64_t start, int cooldownSeconds) {
    // Division cuts towards zero: with half a second left this gives 0 while `OnCoolDown` is still
    // true.
    const std::int64_t wholeSeconds = TicksLeft(start, cooldownSeconds) / kTicksPerSecond;
    return engine::ToInt(static_cast<double>(wholeSeconds));
}

bool AnotherDay(std::int64_t start) { return LocalDate(Now()) > LocalDate(start); }

}  // namespace TimeManager
