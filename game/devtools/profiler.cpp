/*
 * Keeps named stopwatches and shows their times in the developer overlay. Start and Stop find a
 * timer by name in one shared list, and the panel asks GetResults for fresh lines each time it
 * draws, so a running timer is seen counting.
 */
#include "game/devtools/profiler.hpp"

#include <chrono>

#include "engine/dev/dev_gui.hpp"
#include "engine/engine.hpp"
#include "engine/os/screen.hpp"

using namespace engine;

namespace Game::Devtools {
namespace {

using Clock = std::chrono::steady_clock;

/// Like a stopwatch: runs from its start, and holds still once stopped.
struct Stopwatch {
    // A running watch is read against the clock, so looking at it doesn't disturb it.
    Clock::duration Elapsed() const { return running ? Clock::now() - started : measured; }

    Clock::time_point started;
    Clock::duration measured{};
    bool running = false;
};

/// Kept in the order the names were first started; entries are never removed.
std::vector<std::pair<std::string, Stopwatch>>& timeSegments() {
    // Built at first use, so the list is ready even for a caller that runs during static
    // initialisation.
    static std::vector<std::pair<std::string, Stopwatch>> segments;
    return segments;
}

Stopwatch* Find(const std::string& name) {
    for (auto& [segment, watch] : timeSegments()) {
        if (segment == name) return &watch;
    }
    return nullptr;
}

// Distance of the lines' left edge from the right side of the screen: 1620 on a screen 1920 wide.
constexpr float kReportRight = 300;
constexpr float kReportTop = 10;
constexpr float kLineStep = 20;
constexpr float kLineWidth = 500;
constexpr float kLineHeight = 30;

void DrawReport() {
    const std::vector<std::string> lines = Profiler::GetResults();
    const Vec2 screen = Screen::Size();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const float top = kReportTop + kLineStep * static_cast<float>(line);
        DevGui::Label(DevGui::FromTop({screen.x - kReportRight, top}, {kLineWidth, kLineHeight}), lines[line]);
    }
}

const DevGui::Panel kReport("profiler", &DrawReport);

}  // namespace

void Profiler::Start(const std::string& name) {
    Stopwatch* watch = Find(name);
    // Adding an entry may move the others in memory, so a pointer from Find holds only until the
    // next new name.
    if (!watch) watch = &timeSegments().emplace_back(name, Stopwatch{}).second;
    watch->started = Clock::now();
    watch->running = true;
}

void Profiler::Stop(const std::string& name) {
    Stopwatch* watch = Find(name);
    if (!watch) throw Error("no timer is named \"{}\"", name);
    // Must come before the flag is cleared, because Elapsed() would then return the old
    // measurement. Stopping twice keeps the first result.
    watch->measured = watch->Elapsed();
    watch->running = false;
}

std::vector<std::string> Profiler::GetResults() {
    using std::chrono::duration_cast;
    std::vector<std::string> results;
    for (const auto& [name, watch] : timeSegments()) {
        const Clock::duration elapsed = watch.Elapsed();
        // A nanosecond clock has 1000 ticks in a microsecond, so 12345678 ticks read as 12 ms and
        // 12345 us.
        const auto ticksPerMicrosecond = Clock::period::den / Clock::period::num / 1'000'000;
        // A clock coarser than a microsecond makes the divisor zero, and the line then shows 0.
        const auto microseconds = ticksPerMicrosecond == 0 ? 0 : elapsed.count() / ticksPerMicrosecond;
        results.push_back(fmt::format("{} {} [ms] | {} [us]", name,
                                      duration_cast<std::chrono::milliseconds>(elapsed).count(), microseconds));
    }
    return results;
}

}  // namespace Game::Devtools
