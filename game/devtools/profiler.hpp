#pragma once

#include <string>
#include <vector>

namespace Game::Devtools {

/// Named wall-clock timers for measuring stretches of code. In a developer run their report stands in the top right
/// corner of the screen; the game itself starts none.
class Profiler {
public:
    /// Restarts the timer of this name from zero, making it first if there is none.
    static void Start(const std::string& name);
    /// Stops the timer, which keeps reporting the time it measured. Throws for a name that was never started.
    static void Stop(const std::string& name);
    /// A line for each timer in the order they were first started: "name 12 [ms] | 12345 [us]".
    static std::vector<std::string> GetResults();
};

}  // namespace Game::Devtools
