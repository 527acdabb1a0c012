/*
 * Gives each test a fresh run and listens to its log from before the run starts until after it
 * ends. Errors gather in `errors_`, and whatever `TakeErrors` has not emptied by the destructor
 * fails the test. Time passes only when a test asks for frames.
 */
#include "engine/os/preferences.hpp"
#include "engine/os/screen.hpp"

#include "tests/support/run_test.hpp"

using namespace engine;

RunTest::RunTest() {
    // Set before `Restart`, so that errors logged while the run starts are caught as well.
    outerSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
    Preferences::Close();
    Screen::SetSize(Screen::kDefaultSize);
    Screen::SetDensity(0);
    Restart();
}

RunTest::~RunTest() {
    // The order matters: the run ends while the sink still listens, so errors during its end count
    // too. The old sink returns last, since this one writes to members that are about to go.
    run.reset();
    Preferences::Close();
    for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
    Log::SetSink(outerSink_);
}

Ref<Object> RunTest::Build(std::string_view json, Ref<Object> parent) {
    return Scenes::Build(Json::Parse(json), parent);
}

void RunTest::LoadScene(std::string_view rootsJson, const std::string& name) {
    // Wraps the roots as the children of a scene, so `{"A": {}}` becomes `{"children": {"A":
    // {}}}`.
    Pack::Provide("scenes/" + name + ".json", fmt::format(R"({{"children": {}}})", rootsJson));
    Scenes::Load(name);
    RunFrames();
}

void RunTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) run->Frame();
}

void RunTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::Step())); }

bool RunTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests the condition before each frame, so one that already holds costs no time. It is called
    // once more for the result, so it should bear being asked twice.
    for (int left = RoundToInt(seconds / Time::Step()); left > 0 && !condition(); --left) run->Frame();
    return condition();
}

void RunTest::Restart(std::uint64_t seed, bool developer) {
    // The old run is gone before the new one is made, so two never exist at once.
    run.reset();
    RunOptions options{{Pack::ProgramFolder() + "/test-pack", Pack::ProgramFolder() + "/pack"}, seed};
    options.developer = developer;
    run.emplace(options);
}

std::vector<std::string> RunTest::TakeErrors() { return std::exchange(errors_, {}); }

bool RunTest::Logged(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}
