/*
 * Exercises the named timers through the text lines the profiler reports. The tests share one
 * static profiler within the process, so each uses its own timer names and picks out its own lines
 * instead of expecting a full list.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.hpp"
#include "game/devtools/profiler.hpp"

using namespace Game::Devtools;

namespace {

/// The line of one timer, split into its milliseconds and microseconds.
std::pair<long, long> Reading(const std::string& name) {
    for (const std::string& line : Profiler::GetResults()) {
        long milliseconds = 0;
        long microseconds = 0;
        // The added space keeps a name from matching a longer one that begins with it, and both
        // numbers must be read for the line to count.
        if (line.starts_with(name + " ") &&
            std::sscanf(line.c_str() + name.size(), " %ld [ms] | %ld [us]", &milliseconds, &microseconds) == 2) {
            return {milliseconds, microseconds};
        }
    }
    ADD_FAILURE() << "no line for " << name;
    return {};
}

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

TEST(ProfilerTest, ReportsEachTimerInTheOrderItWasFirstStarted) {
    Profiler::Start("order.b");
    Profiler::Start("order.a");
    // Starting a known name again must neither move it nor add a second line.
    Profiler::Start("order.b");
    std::vector<std::string> names;
    for (const std::string& line : Profiler::GetResults()) {
        if (line.starts_with("order.")) names.push_back(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"order.b", "order.a"}));
}

TEST(ProfilerTest, AStoppedTimerKeepsItsTimeAndARestartBeginsAtZero) {
    Profiler::Start("held");
    Sleep(30);
    Profiler::Stop("held");
    const auto [milliseconds, microseconds] = Reading("held");
    EXPECT_GE(milliseconds, 30);
    // Milliseconds are whole microseconds cut down, so 30512 us reads as 30 ms.
    EXPECT_EQ(milliseconds, microseconds / 1000);
    Sleep(20);
    EXPECT_EQ(Reading("held"), std::pair(milliseconds, microseconds));

    Profiler::Start("held");
    // Had the timer gone on from its held time, it would read at least 30.
    EXPECT_LT(Reading("held").first, 30);
}

TEST(ProfilerTest, StoppingANameNeverStartedFails) { EXPECT_THROW(Profiler::Stop("never started"), std::exception); }

}  // namespace
