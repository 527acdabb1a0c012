#include <CLI/CLI.hpp>
#include <random>

#include "app/command_line.hpp"
#include "app/frame_pacer.hpp"
#include "engine/audio/sound_device.hpp"
#include "engine/os/device.hpp"
#include "engine/os/window.hpp"
#include "engine/render/renderer.hpp"

using namespace engine;

namespace {

struct Options {
    App::SessionOptions session{.seed = std::random_device()()};
    WindowOptions window{.title = "Boltwalker"};
    /// 0 for no limit.
    int frames = 0;
    std::string screenshot;
};

void Play(const Options& options) {
    Window window(options.window);
    Renderer::SetDrawsEveryFrame(true);
    Device::SetLinkOpener(&Device::OpenInBrowser);
    App::Session session(options.session);
    // Last, so that the complaints of a machine without sound never bury the reason why a start failed.
    const std::unique_ptr<SoundDevice> sound = SoundDevice::Open();

    App::FramePacer pacer;
    while (!Run::QuitRequested() && (options.frames == 0 || Time::FrameCount() < options.frames)) {
        const float seconds = pacer.AwaitFrame();
        window.PollEvents(session.Run());
        session.Run().Frame(seconds);
    }
    if (!options.screenshot.empty()) Renderer::Screenshot().SavePng(options.screenshot);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App command("A robot hero who swings, climbs, flies, drives and fights in a living city.", "boltwalker");
    command.set_version_flag("--version", App::NameAndVersion());
    App::AddSessionOptions(command, options.session, options.window.size);
    command.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
    command.add_option("--frames", options.frames, "Quit after this many frames")
        ->option_text("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    command.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file")->option_text("FILE");
    // A player who started the game from a desktop sees no error stream.
    const auto report = [](const std::string& failure) { ShowMessageWindow("Boltwalker cannot go on", failure); };
    return App::RunCommand(
        command, argc, argv, [&] { Play(options); }, report);
} catch (const std::exception& error) {
    // Only the setting up of the options is left here to fail; what runs after has its faults reported above.
    fmt::print(stderr, "boltwalker: {}\n", error.what());
    return EXIT_FAILURE;
}
