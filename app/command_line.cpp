/*
 * Fills a session and window size from the command line, then runs the program's work and turns
 * how it ends into an exit status. The options hold references to the caller's objects and write
 * to them only while RunCommand parses, so those objects must outlive that call and the work sees
 * their final values.
 */
#include "app/command_line.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/engine.hpp"

using namespace engine;

namespace App {
namespace {

constexpr int kLargestSidePixels = 8192;
constexpr int kUsageStatus = 2;

ScreenSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong number of sides or an unreadable one becomes 0, which the range check refuses,
        // so "1280x" fails just as "0x720" does.
        const std::int64_t pixels = sides.size() == 2 ? ParseInteger(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > kLargestSidePixels) {
            throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size such as 1280x720", text));
        }
        return static_cast<int>(pixels);
    };
    return {side(0), side(1)};
}

}  // namespace

void AddSessionOptions(CLI::App& command, SessionOptions& session, ScreenSize& size) {
    // A vector option would otherwise take the bare arguments that follow as further folders.
    command.add_option("--pack", session.packs, "Play another pack; if repeated, earlier ones hide later ones")
        ->option_text("DIR")
        ->allow_extra_args(false);
    command.add_option("--profile", session.profile, "Keep the saved game in this folder")->option_text("DIR");
    command.add_option("--channel", session.channel, "The store channel (overseas); the Chinese ones play in Chinese")
        ->option_text("NAME");
    command.add_flag("--dev", session.developer, "Open the developer overlay, the demo scenes and the test panels");
    const auto setSize = [&size](const std::string& text) { size = ParseSize(text); };
    command.add_option_function<std::string>("--size", setSize, "The size of the window (1280x720)")
        ->option_text("WxH");
}

int RunCommand(CLI::App& command, int argc, char** argv, const std::function<void()>& work,
               const std::function<void(const std::string&)>& report) {
    try {
        command.parse(argc, argv);
        work();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here as exceptions. Success derives from ParseError, so
        // this handler must come first, or --help would end with status 2.
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        // A size that ParseSize refuses lands here too; `report` is not called.
        fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
        return kUsageStatus;
    } catch (const std::exception& error) {
        // On a full disk the error stream may be a file that cannot grow, which must not keep the report back.
        std::fputs(fmt::format("{}: {}\n", command.get_name(), error.what()).c_str(), stderr);
        std::fflush(stderr);
        if (report) report(error.what());
        return EXIT_FAILURE;
    }
}

std::string NameAndVersion() { return "Boltwalker " BOLTWALKER_VERSION; }

}  // namespace App
