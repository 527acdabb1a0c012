#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>

#include <time.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <numeric>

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
    /// When set, called before the first measured frame and after every `turnFrames` of them: it returns when this
    /// play may go on.
    std::function<void()> awaitTurn;
    std::size_t turnFrames = 0;
    double physicsSeconds = 0;
    /// Of all the process's threads, the rasterizer's too.
    double cpuSeconds = 0;
    /// Of the busiest thread apart from the game's and the rasterizer's: the one in which the driver runs the GL calls.
    double driverSeconds = 0;
    std::map<int, double> threadSeconds;
    double peakMegabytes = 0;
    /// The first measured frame of each minute that the script has begun.
    std::vector<std::size_t> minuteStarts;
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

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

/// Lets a script say what is measured.
struct BenchCalls : Playtest::Calls {
    static void Describe(Type<BenchCalls>& type);

    static double wallClock() { return Time::Stopwatch(); }
    /// Waits for the last pixel of what was drawn.
    static void finishDrawing() { Renderer::Finish(); }
    static void report(const std::string& key, double value) { measurement->figures[key] = value; }
    /// Marks the next measured frame as the first of a minute of play.
    static void beginMinute() { measurement->minuteStarts.push_back(measurement->frameMilliseconds.size()); }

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
            if (measurement->awaitTurn && measurement->frameMilliseconds.size() % measurement->turnFrames == 0) {
                measurement->awaitTurn();
            }
        });
        if (measurement->awaitTurn) measurement->awaitTurn();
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

DESCRIBE(BenchCalls) { METHODS(wallClock, finishDrawing, report, beginMinute, startMeasuring, stopMeasuring); }

/// Plays a script of bench/ on a fresh profile, offscreen at 1280x720 when it draws.
Measurement Play(const std::string& script, float seconds, Drawing drawing, std::vector<std::string> packs = {},
                 std::function<void()> awaitTurn = {}, std::size_t turnFrames = 0) {
    Measurement played{.seconds = seconds,
                       .draws = drawing != Drawing::None,
                       .awaitTurn = std::move(awaitTurn),
                       .turnFrames = turnFrames};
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

/// Frames that one city plays before it waits for the other's turn: a second of the chase.
constexpr std::size_t kTurnFrames = 60;

void WriteAll(int pipe, const void* bytes, std::size_t size) {
    for (const char* at = static_cast<const char*>(bytes); size > 0;) {
        const ssize_t written = write(pipe, at, size);
        if (written <= 0) _exit(2);
        at += written;
        size -= static_cast<std::size_t>(written);
    }
}

bool ReadAll(int pipe, void* bytes, std::size_t size) {
    for (char* at = static_cast<char*>(bytes); size > 0;) {
        const ssize_t read = ::read(pipe, at, size);
        if (read <= 0) return false;
        at += read;
        size -= static_cast<std::size_t>(read);
    }
    return true;
}

/// One city's chase, played by a process of its own that takes turns with the other city's.
struct CityPlay {
    bool large = false;
    pid_t process = -1;
    int toPlay = -1;
    int fromPlay = -1;
    bool finished = false;
    std::vector<double> frameMilliseconds;
    double peakMegabytes = 0;
};

/// What a play tells the benchmark: that it waits for its turn, or that it is done and what it measured.
enum class Word : char { Waits, Done, Failed };

/// Starts the city's chase in a child process, which plays up to its first measured frame and then waits; whether it
/// could be started.
bool Start(CityPlay& city) {
    int down[2];
    int up[2];
    if (pipe(down) != 0) return false;
    if (pipe(up) != 0) {
        close(down[0]);
        close(down[1]);
        return false;
    }
    std::fflush(nullptr);
    city.process = fork();
    if (city.process != 0) {
        close(down[0]);
        close(up[1]);
        city.toPlay = down[1];
        city.fromPlay = up[0];
        return city.process > 0;
    }
    close(down[1]);
    close(up[0]);
    const auto awaitTurn = [&] {
        const Word waits = Word::Waits;
        WriteAll(up[1], &waits, 1);
        char go = 0;
        if (!ReadAll(down[0], &go, 1)) _exit(2);
    };
    int status = 0;
    try {
        const Measurement played =
            Play("chase.lua", kSimulatedSeconds, Drawing::None,
                 city.large ? std::vector{Pack::ProgramFolder() + "/bench-pack", App::Session::DefaultPack()}
                            : std::vector<std::string>{},
                 awaitTurn, kTurnFrames);
        const Word done = Word::Done;
        const std::size_t frames = played.frameMilliseconds.size();
        WriteAll(up[1], &done, 1);
        WriteAll(up[1], &frames, sizeof frames);
        WriteAll(up[1], played.frameMilliseconds.data(), frames * sizeof(double));
        WriteAll(up[1], &played.peakMegabytes, sizeof played.peakMegabytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        const Word failed = Word::Failed;
        WriteAll(up[1], &failed, 1);
        status = 1;
    }
    std::fflush(nullptr);
    _exit(status);
}

/// Waits until the city's chase has warmed up and is about to play its first measured frame.
bool AwaitStart(CityPlay& city) {
    Word word{};
    return ReadAll(city.fromPlay, &word, 1) && word == Word::Waits;
}

/// Lets the city play its next turn, and takes what it measured once it is done.
bool PlayTurn(CityPlay& city) {
    if (city.finished) return true;
    const char go = 1;
    if (write(city.toPlay, &go, 1) != 1) return false;
    Word word{};
    if (!ReadAll(city.fromPlay, &word, 1)) return false;
    if (word == Word::Waits) return true;
    if (word != Word::Done) return false;
    std::size_t frames = 0;
    if (!ReadAll(city.fromPlay, &frames, sizeof frames)) return false;
    city.frameMilliseconds.resize(frames);
    if (!ReadAll(city.fromPlay, city.frameMilliseconds.data(), frames * sizeof(double)) ||
        !ReadAll(city.fromPlay, &city.peakMegabytes, sizeof city.peakMegabytes)) {
        return false;
    }
    city.finished = true;
    return true;
}

/// Waits for the city's process to end, or ends it when the other failed; whether it ended well.
bool Finish(CityPlay& city, bool stop) {
    close(city.toPlay);
    close(city.fromPlay);
    if (city.process <= 0) return false;
    if (stop) kill(city.process, SIGKILL);
    int status = 0;
    return waitpid(city.process, &status, 0) == city.process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The chase without drawing in a city of nine times the area, which comes from the same plan on a larger grid, beside
/// the default city's. Others' work on a shared machine slows a frame by up to twice from one second to the next, so
/// two plays one after the other seldom meet the same speed. Both cities load and warm up at once, each in a process
/// of its own, and then play their measured frames in turns of a second of the chase, so that both meet the machine as
/// it is in the same few seconds, on the same core. The figure is the median of five such rounds. The budget is the
/// large city's median frame at 1.3 times the default city's.
void ChaseLargeCity(benchmark::State& state) {
    std::vector<double> ratios;
    std::vector<double> largeMedians;
    double peakMegabytes = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::array<CityPlay, 2> cities{CityPlay{.large = false}, CityPlay{.large = true}};
        bool played = true;
        for (CityPlay& city : cities) played = played && Start(city);
        for (CityPlay& city : cities) played = played && AwaitStart(city);
        // Both on one core: each would otherwise keep to a core of its own, and a shared machine's cores differ in what
        // else runs on them.
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(sched_getcpu(), &core);
        for (CityPlay& city : cities) played = played && sched_setaffinity(city.process, sizeof core, &core) == 0;
        while (played && !(cities[0].finished && cities[1].finished)) {
            for (CityPlay& city : cities) played = played && PlayTurn(city);
        }
        for (CityPlay& city : cities) played = Finish(city, !played) && played;
        if (!played) {
            state.SkipWithError("a city's play failed");
            return;
        }
        const double defaultMedian = Percentile(cities[0].frameMilliseconds, 0.5);
        largeMedians.push_back(Percentile(cities[1].frameMilliseconds, 0.5));
        ratios.push_back(largeMedians.back() / defaultMedian);
        peakMegabytes = std::max(peakMegabytes, cities[1].peakMegabytes);
        state.SetIterationTime(Sum(cities[1].frameMilliseconds) / 1000 /
                               static_cast<double>(cities[1].frameMilliseconds.size()));
        state.counters["frames"] = static_cast<double>(cities[1].frameMilliseconds.size());
    }
    state.counters["large_sim_ms_p50"] = Percentile(largeMedians, 0.5);
    state.counters["scale_ratio"] = Percentile(ratios, 0.5);
    // Not `rss_mb`, which is the default city's chase.
    state.counters["large_rss_mb"] = peakMegabytes;
    // How far the rounds spread: what the machine's changes of speed still leave in the figure.
    state.counters["scale_ratio_low"] = std::ranges::min(ratios);
    state.counters["scale_ratio_high"] = std::ranges::max(ratios);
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

/// The frames of the minute that begins at the given mark, to the next mark or the end.
std::vector<double> MinuteFrames(const Measurement& played, const std::vector<double>& frames, std::size_t minute) {
    const std::size_t first = played.minuteStarts.at(minute);
    const std::size_t end = minute + 1 < played.minuteStarts.size() ? played.minuteStarts[minute + 1] : frames.size();
    return {frames.begin() + static_cast<std::ptrdiff_t>(first), frames.begin() + static_cast<std::ptrdiff_t>(end)};
}

/// An hour of play without drawing, in minutes that are each played alike (bench/hour.lua): what grows with the time
/// played. `hour_frame_ratio` is the median frame of the last minute over that of the second, whose first has warmed
/// the game up; the budget is 1.1. `hour_heap_growth_mb` is what the heap holds at the end of the last over the end of
/// the second; the budget is 16 MB. A shared machine changes speed over the minutes between the two, so the main
/// thread's own CPU time per frame, which others' work changes less, gives its ratio beside it.
void HourOfPlay(benchmark::State& state) {
    Measurement played;
    for ([[maybe_unused]] auto iteration : state) {
        played = Play("hour.lua", 0, Drawing::None);
        Report(state, played);
    }
    const std::size_t last = played.minuteStarts.size() - 1;
    if (last < 1) {
        state.SkipWithError("the hour played fewer than two minutes");
        return;
    }
    const auto ratio = [&](const std::vector<double>& frames) {
        return Percentile(MinuteFrames(played, frames, last), 0.5) / Percentile(MinuteFrames(played, frames, 1), 0.5);
    };
    state.counters["hour_frame_ratio"] = ratio(played.frameMilliseconds);
    state.counters["hour_cpu_ratio"] = ratio(played.mainMilliseconds);
    state.counters["hour_sim_ms_p50"] = Percentile(MinuteFrames(played, played.frameMilliseconds, last), 0.5);
    state.counters["hour_heap_growth_mb"] = played.figures.at("heap_mb_last") - played.figures.at("heap_mb_second");
    state.counters["hour_minutes"] = static_cast<double>(last + 1);
}
BENCHMARK(HourOfPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
