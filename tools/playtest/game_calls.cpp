/*
 * Gives scripts calls to set up, run and observe the game through the current Driver. The calls
 * that change launch options quit the game first, because a session takes its options when it is
 * built. The next call that needs a running game then launches it with the new ones. Preferences
 * pass to and from scripts as JSON, with null standing for a missing key.
 */
#include "engine/audio/mixer.hpp"
#include "engine/os/activity.hpp"
#include "engine/os/preferences.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {

/// What a script may settle before the game is launched.
struct LaunchCalls : SetupCalls {
    static void Describe(Type<LaunchCalls>& type);

    static void expectError(const std::string& text) { Driver::Current().ExpectError(text); }
    static void setDate(double unixTime) { Time::SetUnixNow(unixTime); }

    static void startIn(const std::string& scene) {
        Driver::Current().Quit();
        Driver::Current().SessionOptions().firstScene = scene;
    }

    static void useTestPack() {
        Driver::Current().Quit();
        std::vector<std::string>& packs = Driver::Current().SessionOptions().packs;
        // The default pack is written out when the list is empty, or else the test pack would be
        // the sole entry. The result is the test pack followed by the default one.
        if (packs.empty()) packs.push_back(App::Session::DefaultPack());
        packs.insert(packs.begin(), Pack::ProgramFolder() + "/test-pack");
    }

    static void useChannel(const std::string& channel) {
        Driver::Current().Quit();
        Driver::Current().SessionOptions().channel = channel;
    }

    static void resize(int width, int height) {
        Driver::Current().Resize({width, height});
        // Before the launch there is no session to run a frame in.
        if (Driver::Current().Running()) Driver::Current().RunFrames();
    }
};

DESCRIBE(LaunchCalls) { METHODS(expectError, setDate, startIn, useTestPack, useChannel, resize); }

/// Time, scenes, the preference store and pictures.
struct GameCalls : Calls {
    static void Describe(Type<GameCalls>& type);

    static void frames(std::optional<int> count) { Driver::Current().RunFrames(count.value_or(1)); }
    // Rounds to whole steps but plays at least one frame: with a step of 0.02, 0.5 seconds are 25
    // frames and 0.001 seconds are 1.
    static void wait(float seconds) { frames(std::max(1, RoundToInt(seconds / Time::Step()))); }
    static double now() { return static_cast<double>(Time::FrameCount()) * Time::Step(); }
    static float timeScale() { return Time::Scale(); }

    static std::string scene() { return Scenes::Active(); }

    /// One frame brings the scene and the next starts its objects.
    static void loadScene(const std::string& name) {
        Scenes::Load(name);
        frames(2);
    }

    static void restart() {
        // The Driver keeps its options and profile folder, so the new session gets the same ones.
        Driver::Current().Quit();
        Driver::Current().Launch();
    }

    static bool quitRequested() { return Run::QuitRequested(); }
    /// Takes the store kit away until the next launch, as on a machine without one.
    static void detachKit() { Activity::Attach(nullptr); }

    static Json stored(const std::string& key) {
        const std::optional<Preferences::Entry> entry = Preferences::Find(key);
        return entry ? std::visit([](const auto& value) { return Json(value); }, *entry) : Json();
    }

    static std::vector<std::string> storedKeys() { return Preferences::Keys(); }

    static void store(const std::string& key, const Json& value) {
        if (value.IsNull()) return Preferences::Delete(key);
        // Comes before the wider number test, so that whole numbers are stored as ints and not as
        // floats.
        if (value.IsInteger()) return Preferences::SetInt(key, ValueReader().Read<int>(value));
        if (value.IsNumber()) return Preferences::SetFloat(key, value.AsFloat());
        Preferences::SetString(key, value.AsString());
    }

    static std::vector<std::string> soundsBegun() { return Mixer::Current().TakeBegun(); }

    static std::string screenshot(const std::string& name) { return Driver::Current().Screenshot(name); }
};

DESCRIBE(GameCalls) {
    METHODS(frames, wait, now, timeScale, scene, loadScene, restart, quitRequested, detachKit, stored, storedKeys,
            store, soundsBegun, screenshot);
}

}  // namespace Playtest
