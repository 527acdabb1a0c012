#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/command_line.hpp"
#include "engine/assets/pack.hpp"
#include "tools/playtest/driver.hpp"
#include "tools/playtest/lua/script.hpp"

using namespace engine;

namespace {

/// What became of the attempt, as a line for the report of the failure.
std::string PictureOfFailure(Playtest::Driver& driver, const std::filesystem::path& script) {
    try {
        return "the last frame is in " + driver.Screenshot(script.stem().string() + "-failed");
    } catch (const std::exception& error) {
        return fmt::format("there is no picture of it: {}", error.what());
    }
}

void Play(const Playtest::Options& options, const std::string& script) {
    Playtest::Driver driver(options);
    try {
        Playtest::Lua::RunScript(script);
        driver.Launch();
        driver.CheckErrors();
    } catch (const std::exception& error) {
        // The seed replays the run: the same script on the same seed plays the same game.
        const std::string replay =
            fmt::format("seed {}: build/playtest --seed {} {}", options.session.seed, options.session.seed, script);
        if (!driver.Running()) throw Error("{}\n{}", error.what(), replay);
        throw Error("{}\n{}\n{}", error.what(), PictureOfFailure(driver, script), replay);
    }
    driver.Quit();
    driver.CheckErrors();
}

}  // namespace

int main(int argc, char** argv) try {
    Playtest::Options options{.out = Pack::ProgramFolder() + "/shots"};
    std::string script;
    CLI::App command("Plays the game under a Lua script, by default on a fresh profile.", "playtest");
    command.add_option("script", script, "The playtest")->required()->check(CLI::ExistingFile);
    App::AddSessionOptions(command, options.session, options.size);
    command.add_option("--seed", options.session.seed, "The seed of the game's random numbers (1)")->option_text("N");
    command.add_option("--out", options.out, "The folder for screenshots (build/shots)")->option_text("DIR");
    command.add_flag("--window", options.window, "Show the game, at its real speed");
    return App::RunCommand(command, argc, argv, [&] { Play(options, script); });
} catch (const std::exception& error) {
    // Only the setting up of the options is left here to fail; what runs after has its faults reported above.
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
