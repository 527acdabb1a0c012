#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_pacer.hpp"
#include "app/session.hpp"
#include "engine/core/log.hpp"
#include "engine/os/window.hpp"

namespace Playtest {

struct Options {
    App::SessionOptions session;
    engine::ScreenSize size = engine::Screen::kDefaultSize;
    /// The folder for screenshots.
    std::string out;
    /// Whether to show the game, at its real speed.
    bool window = false;
    /// Whether every pose is checked after each frame. The check walks the whole scene, which also empties the
    /// processor's caches before the next frame.
    bool checkPoses = true;
};

/// Runs the game for a script, one step to a frame, and watches it for errors. There is one at a time.
class Driver {
public:
    /// Without a profile in the options it makes a temporary one.
    explicit Driver(Options options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    static Driver& Current();

    /// Starts the game, unless it is running, and plays its first frame.
    void Launch();
    void Quit();
    /// For the next launch.
    App::SessionOptions& SessionOptions() { return options_.session; }

    /// Throws when the game has logged an error that was not expected, or a pose is not a number.
    void RunFrames(int count = 1);
    void Resize(engine::ScreenSize size);
    /// Returns the file's path.
    std::string Screenshot(const std::string& name);
    bool Running() const { return session_.has_value(); }

    /// Hands the real seconds of each frame, without the checks around it, to `timer`; an empty one stops that.
    void TimeFrames(std::function<void(double seconds)> timer) { frameTimer_ = std::move(timer); }

    /// Allows one logged error that contains the text.
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    /// Throws for the first logged error that was not expected.
    void CheckErrors();

private:
    void RunFrame();

    Options options_;
    std::string temporaryProfile_;
    engine::Log::Sink outerSink_;
    std::vector<std::string> errors_;
    std::vector<std::string> expectedErrors_;
    App::FramePacer pacer_;
    std::function<void(double)> frameTimer_;
    /// Made when the first picture is wanted.
    std::optional<engine::Window> window_;
    std::optional<App::Session> session_;
};

}  // namespace Playtest
