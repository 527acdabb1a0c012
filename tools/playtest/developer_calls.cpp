#include "engine/dev/dev_gui.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "game/devtools/profiler.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {
namespace {

/// The finger that presses while the mouse is captured.
constexpr int kPressingFinger = 98;

}  // namespace

/// Starting the game for its developers.
struct DeveloperSetupCalls : SetupCalls {
    static void Describe(Type<DeveloperSetupCalls>& type);

    static void useDeveloper() {
        Driver::Current().Quit();
        Driver::Current().SessionOptions().developer = true;
    }
};

DESCRIBE(DeveloperSetupCalls) { METHODS(useDeveloper); }

/// Reading and using the developer overlay.
struct DeveloperCalls : Calls {
    static void Describe(Type<DeveloperCalls>& type);

    static std::vector<std::string> devWindows() { return DevGui::Windows(); }
    static std::vector<std::string> devTexts() { return DevGui::Texts(); }
    static void startTimer(const std::string& name) { Game::Devtools::Profiler::Start(name); }
    static void stopTimer(const std::string& name) { Game::Devtools::Profiler::Stop(name); }
    static bool devShown(const std::string& label) { return DevGui::ItemArea(label).has_value(); }

    /// Clicks the overlay's control of this label with the mouse.
    static void devPress(const std::string& label) {
        const std::optional<Rect> area = DevGui::ItemArea(label);
        if (!area) throw Error("the developer overlay shows no \"{}\"", label);
        const Vec2 point = area->Center();
        const bool byFinger = Mouse::Captured();
        if (!byFinger) InputFeed::MouseTo(point);
        Driver::Current().RunFrames();
        for (const bool down : {true, false}) {
            if (byFinger) InputFeed::Touch(kPressingFinger, down ? TouchPhase::Down : TouchPhase::Up, point);
            if (!byFinger) InputFeed::Key("Mouse1", down);
            Driver::Current().RunFrames();
        }
    }
};

DESCRIBE(DeveloperCalls) { METHODS(devWindows, devTexts, devShown, devPress, startTimer, stopTimer); }

}  // namespace Playtest
