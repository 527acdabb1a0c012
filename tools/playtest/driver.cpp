/*
 * Runs the game in frames that a script asks for and turns logged errors into exceptions. The
 * constructor sets the screen, clock and profile and puts itself between the game and the log.
 * Launch builds the session from the options, and RunFrames then plays a frame, checks the
 * collected errors and, if wanted, the poses. RunFrame needs a running session, so Launch has to
 * come first.
 */
#include "tools/playtest/driver.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/engine.hpp"
#include "engine/render/renderer.hpp"

using namespace engine;

namespace Playtest {
namespace {

/// Noon on a Monday, so that no playtest depends on when it is run.
constexpr double kStartUnixTime = 1748865600;

Driver* currentDriver = nullptr;

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "boltwalker-playtest-XXXXXX";
    if (!mkdtemp(path.data())) throw Error("cannot make the folder {}", path);
    return path;
}

void CheckPoses(const Object& object) {
    if (!object.Active()) return;
    if (!IsFinite(object.LocalPosition()) || !IsFinite(object.LocalRotation()) || !IsFinite(object.LocalScale())) {
        throw Error("the pose of {} is not a number", object.Path());
    }
    for (const auto& child : object.ChildList()) CheckPoses(*child);
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    Screen::SetSize(options_.size);
    if (options_.window) window_.emplace(WindowOptions{.title = "Boltwalker playtest", .size = options_.size});
    Renderer::SetDrawsEveryFrame(options_.window);
    Time::SetUnixNow(kStartUnixTime);
    if (options_.session.profile.empty()) options_.session.profile = temporaryProfile_ = MakeTemporaryFolder();
    // Errors are just collected here, and CheckErrors throws for them later, not in the middle of
    // the game's logging call.
    outerSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
        outerSink_(level, line);
    });
    currentDriver = this;
}

Driver::~Driver() {
    // The session ends while the log sink and the profile folder are still in place.
    Quit();
    currentDriver = nullptr;
    Log::SetSink(outerSink_);
    std::error_code ignored;
    if (!temporaryProfile_.empty()) std::filesystem::remove_all(temporaryProfile_, ignored);
}

// Needs a living Driver, as the pointer is null before and after.
Driver& Driver::Current() { return *currentDriver; }

void Driver::Launch() {
    if (session_) return;
    session_.emplace(options_.session);
    // Not RunFrames, so an error in the first frame stays in errors_ until the next check.
    RunFrame();
}

void Driver::Quit() { session_.reset(); }

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
        CheckErrors();
        if (!options_.checkPoses) continue;
        for (const Ref<Object>& root : Scenes::Roots()) CheckPoses(*root);
    }
}

void Driver::RunFrame() {
    if (options_.window) {
        pacer_.AwaitFrame();
        window_->PollEvents(session_->Run());
    }
    const double start = Time::Stopwatch();
    session_->Run().Frame();
    if (frameTimer_) frameTimer_(Time::Stopwatch() - start);
}

void Driver::Resize(ScreenSize size) { window_ ? window_->Resize(size) : Screen::SetSize(size); }

std::string Driver::Screenshot(const std::string& name) {
    if (!window_) window_.emplace(WindowOptions{.size = {Screen::Width(), Screen::Height()}, .offscreen = true});
    std::string file = fmt::format("{}/{}.png", options_.out, name);
    Renderer::Screenshot().SavePng(file);
    return file;
}

void Driver::CheckErrors() {
    // One expected text covers one error: the same error logged twice needs two. A throw skips the
    // erase, so the unexpected error stays in front and the next check throws for it again.
    for (; !errors_.empty(); errors_.erase(errors_.begin())) {
        const std::string& error = errors_.front();
        const auto expected = std::ranges::find_if(
            expectedErrors_, [&](const std::string& text) { return error.find(text) != error.npos; });
        if (expected == expectedErrors_.end()) throw Error("the game logged an error: {}", error);
        expectedErrors_.erase(expected);
    }
}

}  // namespace Playtest
