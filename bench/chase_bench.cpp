#include <benchmark/benchmark.h>
#include <malloc.h>

#include <time.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>

#include "bench/drawing.hpp"
#include "engine/os/window.hpp"
#include "engine/physics/queries.hpp"
#include "tools/playtest/calls.hpp"
#include "tools/playtest/lua/script.hpp"

using namespace engine;

namespace {

/// Seconds of play that are measured, after the police have arrived.
constexpr float kSimulatedSeconds = 30;
constexpr float kDrawnSeconds = 10;

/// Which frames are drawn.
enum class Drawing { None, Measured, All };

/// What one script measures.
struct Measurement {
    float seconds = 0;
    /// Whether the measured frames are drawn.
    bool draws = false;
    std::vector<double> frameMilliseconds;
    std::vector<int> drawCalls;
    std::vector<int> triangles;
    /// The CPU time of the thread that runs the game, from one measured frame to the next.
    std::vector<double> mainMilliseconds;
    /// Whether the machine's speed is taken beside the measured frames, and what it was.
    bool timesMachine = false;
    std::vector<double> walkMilliseconds;
    double physicsSeconds = 0;
    /// Of all the process's threads, the rasterizer's too.
    double cpuSeconds = 0;
    /// Of the busiest thread apart from the game's and the rasterizer's: the one in which the driver runs the GL calls.
    double driverSeconds = 0;
    std::map<int, double> threadSeconds;
    double peakMegabytes = 0;
    /// What making the window took.
    double windowSeconds = 0;
    std::map<std::string, double> figures;
};

Measurement* measurement = nullptr;

std::string Checkout() { return Pack::ProgramFolder() + "/.."; }

/// The process's peak resident memory since it last forgot it.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Returns what earlier runs freed, and starts the peak afresh.
void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// What all the process's threads, or only the calling one, have spent so far.
double CpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec spent{};
    clock_gettime(clock, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

/// The CPU time of each thread of the process but the rasterizer's, by its id.
std::map<int, double> ThreadSeconds() {
    std::map<int, double> seconds;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with("llvmpipe")) continue;
        double nanoseconds = 0;
        if (std::ifstream(task.path() / "schedstat") >> nanoseconds) {
            seconds[std::stoi(task.path().filename())] = nanoseconds * 1e-9;
        }
    }
    return seconds;
}

/// A walk of a thousand steps through 32 MB, the same after every frame, each step to the place that the one before
/// names and with a little arithmetic on it: work of the kind of the game's, which waits on memory and its caches.
/// Others' work on a shared machine slows both by twice or more from one second to the next, so the walk's time says
/// how fast the machine is at that moment.
double WalkMilliseconds() {
    constexpr std::uint32_t kPlaces = 1 << 23;
    static const std::vector<std::uint32_t> next = [] {
        std::vector<std::uint32_t> order(kPlaces);
        std::iota(order.begin(), order.end(), 0u);
        std::ranges::shuffle(order, std::minstd_rand(1));
        // One cycle through all the places, in that order.
        std::vector<std::uint32_t> cycle(kPlaces);
        for (std::uint32_t i = 0; i < kPlaces; ++i) cycle[order[i]] = order[(i + 1) % kPlaces];
        return cycle;
    }();
    const double start = Time::Stopwatch();
    std::uint32_t place = 0;
    float sum = 0;
    for (int step = 0; step < 1000; ++step) {
        place = next[place];
        for (int bit = 0; bit < 16; ++bit) sum = sum * 0.999f + static_cast<float>((place >> bit) & 1u);
    }
    benchmark::DoNotOptimize(sum);
    return (Time::Stopwatch() - start) * 1000;
}

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

/// Lets a script say what is measured.
struct BenchCalls : Playtest::Calls {
    static void Describe(Type<BenchCalls>& type);

    static double wallClock() { return Time::Stopwatch(); }
    /// Waits for the last pixel of what was drawn.
    static void finishDrawing() { Renderer::Finish(); }
    static void report(const std::string& key, double value) { measurement->figures[key] = value; }

    /// Times each frame from now on, and returns how many seconds of play to measure.
    static float startMeasuring() {
        measurement->physicsSeconds = -Physics::BusySeconds();
        measurement->cpuSeconds = -CpuSeconds();
        measurement->threadSeconds = ThreadSeconds();
        Renderer::SetDrawsEveryFrame(measurement->draws);
        Playtest::Driver::Current().TimeFrames([last = CpuSeconds(CLOCK_THREAD_CPUTIME_ID)](double seconds) mutable {
            if (measurement->draws) {
                measurement->drawCalls.push_back(Renderer::LastFrame().drawCalls);
                measurement->triangles.push_back(Renderer::LastFrame().triangles);
            }
            const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            measurement->mainMilliseconds.push_back((thread - std::exchange(last, thread)) * 1000);
            measurement->frameMilliseconds.push_back(seconds * 1000);
            if (measurement->timesMachine) {
                measurement->walkMilliseconds.push_back(WalkMilliseconds());
                last = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            }
        });
        return measurement->seconds;
    }

    static void stopMeasuring() {
        Playtest::Driver::Current().TimeFrames({});
        measurement->physicsSeconds += Physics::BusySeconds();
        measurement->cpuSeconds += CpuSeconds();
        for (const auto& [thread, seconds] : ThreadSeconds()) {
            if (thread == gettid() || !measurement->threadSeconds.contains(thread)) continue;
            measurement->driverSeconds =
                std::max(measurement->driverSeconds, seconds - measurement->threadSeconds.at(thread));
        }
        measurement->peakMegabytes = PeakMegabytes();
        if (!measurement->draws) return;
        const std::string shots = Pack::ProgramFolder() + "/shots";
        std::filesystem::create_directories(shots);
        Renderer::Screenshot().SavePng(shots + "/chase.png");
    }
};

DESCRIBE(BenchCalls) { METHODS(wallClock, finishDrawing, report, startMeasuring, stopMeasuring); }

/// Plays a script of bench/ on a fresh profile, offscreen at 1280x720 when it draws.
Measurement Play(const std::string& script, float seconds, Drawing drawing, std::vector<std::string> packs = {},
                 bool timesMachine = false) {
    Measurement played{.seconds = seconds, .draws = drawing != Drawing::None, .timesMachine = timesMachine};
    measurement = &played;
    std::optional<Window> window;
    const double start = Time::Stopwatch();
    if (played.draws) window.emplace(WindowOptions{.offscreen = true});
    played.windowSeconds = Time::Stopwatch() - start;
    ForgetPeakMemory();
    {
        Playtest::Driver driver(
            {.session = {.packs = std::move(packs)}, .out = Pack::ProgramFolder() + "/shots", .checkPoses = false});
        Renderer::SetDrawsEveryFrame(drawing == Drawing::All);
        Playtest::Lua::RunScript(Checkout() + "/bench/" + script);
        driver.Quit();
        driver.CheckErrors();
    }
    Renderer::SetDrawsEveryFrame(false);
    measurement = nullptr;
    return played;
}

/// An iteration's time is its mean frame. The figures are of many frames, so most of these run once.
void Report(benchmark::State& state, const Measurement& played) {
    state.SetIterationTime(Sum(played.frameMilliseconds) / 1000 / static_cast<double>(played.frameMilliseconds.size()));
    state.counters["frames"] = static_cast<double>(played.frameMilliseconds.size());
}

/// A frame of the chase, without drawing. The budget is 0.75 ms at the median and 3 ms at the 99th percentile, three
/// times what physics takes, and 150 MB.
void ChaseSimulation(benchmark::State& state) {
    Measurement played;
    for ([[maybe_unused]] auto iteration : state) {
        played = Play("chase.lua", kSimulatedSeconds, Drawing::None);
        Report(state, played);
    }
    state.counters["sim_ms_p50"] = Percentile(played.frameMilliseconds, 0.5);
    state.counters["sim_ms_p99"] = Percentile(played.frameMilliseconds, 0.99);
    state.counters["sim_over_bullet"] = Sum(played.frameMilliseconds) / 1000 / played.physicsSeconds;
    state.counters["rss_mb"] = played.peakMegabytes;
}
BENCHMARK(ChaseSimulation)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The chase in the default city and in the large one, one right after the other.
struct Pair {
    double defaultMedian = 0;
    double largeMedian = 0;
    /// How much slower the walk through memory was beside the large city's frames than beside the default city's.
    double slowerWalk = 0;
    double peakMegabytes = 0;
};

Pair PlayPair(benchmark::State& state, bool largeFirst) {
    const auto play = [](bool large) {
        return Play("chase.lua", kSimulatedSeconds, Drawing::None,
                    large ? std::vector{Pack::ProgramFolder() + "/bench-pack", App::Session::DefaultPack()}
                          : std::vector<std::string>{},
                    true);
    };
    Measurement first = play(largeFirst);
    Measurement second = play(!largeFirst);
    if (largeFirst) std::swap(first, second);
    Report(state, second);
    return {.defaultMedian = Percentile(first.frameMilliseconds, 0.5),
            .largeMedian = Percentile(second.frameMilliseconds, 0.5),
            .slowerWalk = Percentile(second.walkMilliseconds, 0.5) / Percentile(first.walkMilliseconds, 0.5),
            .peakMegabytes = second.peakMegabytes};
}

/// The large city's own memory slows the walk by about a fifth in every pair; a pair in which it was slowed more or
/// less than usual by this much met a change of the machine's speed between its two plays.
constexpr double kSpeedChange = 1.15;

/// The chase without drawing in a city of nine times the area, which comes from the same plan on a larger grid, each
/// time right before or after the default city's, in turns, so that both meet the same load of the machine: the median
/// ratio of five such pairs. A pair whose two plays met different speeds of the machine, as the time of a fixed walk
/// through memory beside their frames shows, is set aside. The budget is 1.3 times the default city's median frame.
void ChaseLargeCity(benchmark::State& state) {
    std::vector<Pair> pairs;
    for ([[maybe_unused]] auto iteration : state) {
        pairs.push_back(PlayPair(state, pairs.size() % 2 == 1));
    }
    std::vector<double> walks(pairs.size());
    std::ranges::transform(pairs, walks.begin(), &Pair::slowerWalk);
    const double usualWalk = Percentile(walks, 0.5);
    std::vector<double> medians;
    std::vector<double> ratios;
    double peakMegabytes = 0;
    for (const Pair& pair : pairs) {
        peakMegabytes = std::max(peakMegabytes, pair.peakMegabytes);
        const double change = pair.slowerWalk / usualWalk;
        if (std::max(change, 1 / change) > kSpeedChange) continue;
        medians.push_back(pair.largeMedian);
        ratios.push_back(pair.largeMedian / pair.defaultMedian);
    }
    state.counters["large_sim_ms_p50"] = Percentile(medians, 0.5);
    state.counters["scale_ratio"] = Percentile(ratios, 0.5);
    state.counters["rss_mb"] = peakMegabytes;
    state.counters["pairs_set_aside"] = static_cast<double>(pairs.size() - ratios.size());
}
BENCHMARK(ChaseLargeCity)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame of the chase at 1280x720 and quality Mid, which includes waiting for the last pixel of the one before. The
/// budget is 14 ms at the median, 25 ms at the 99th percentile, and 200 draw calls. On a busy machine the frame's time
/// says more about the others than about the frame, so the mean CPU time of a measured frame, over all threads, is
/// given beside it.
void ChaseDrawn(benchmark::State& state) {
    Measurement played;
    for ([[maybe_unused]] auto iteration : state) {
        played = Play("chase.lua", kDrawnSeconds, Drawing::Measured);
        Report(state, played);
    }
    state.counters["frame_ms_p50"] = Percentile(played.frameMilliseconds, 0.5);
    state.counters["frame_ms_p99"] = Percentile(played.frameMilliseconds, 0.99);
    state.counters["draw_calls"] = played.drawCalls.empty() ? 0 : std::ranges::max(played.drawCalls);
    state.counters["frame_cpu_ms"] = played.cpuSeconds * 1000 / static_cast<double>(played.frameMilliseconds.size());
    if (played.drawCalls.empty()) return;
    // Work that a busy machine changes less than the times: the main thread's own CPU time, which is the game's part of
    // a frame, the mean CPU time of the thread in which the driver runs the GL calls (its vertex shading, clipping,
    // set-up and sorting of triangles into tiles), and the triangles of the middle frame.
    state.counters["main_cpu_ms_p50"] = Percentile(played.mainMilliseconds, 0.5);
    state.counters["driver_cpu_ms"] =
        played.driverSeconds * 1000 / static_cast<double>(played.frameMilliseconds.size());
    state.counters["mid_triangles"] = played.triangles[played.triangles.size() / 2];
}
BENCHMARK(ChaseDrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From launch to the menu, and from the menu to playing, drawing every frame. The budgets are 1 s and 1.5 s. The
/// launch is the window's and the game's, not the process's.
void StartGame(benchmark::State& state) {
    std::vector<double> menu;
    std::vector<double> game;
    for ([[maybe_unused]] auto iteration : state) {
        const Measurement played = Play("start.lua", 0, Drawing::All);
        menu.push_back(played.windowSeconds + played.figures.at("menu_s"));
        game.push_back(played.figures.at("game_load_s"));
        state.SetIterationTime(menu.back() + game.back());
    }
    state.counters["menu_s"] = Percentile(menu, 0.5);
    state.counters["game_load_s"] = Percentile(game, 0.5);
}
BENCHMARK(StartGame)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
