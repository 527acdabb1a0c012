#include "engine/dev/dev_gui.hpp"
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "game/devtools/profiler.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {
namespace {

constexpr int kAimingFrames = 3;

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

    /// Clicks the overlay's control of this label with the mouse, which moves the overlay's pointer there also while
    /// it is captured. The game may capture or free the mouse on the way, so the pointer is aimed until it is there.
    static void devPress(const std::string& label) { devPressAt(label, 0.5f); }

    /// Clicks the control this share of its width from its left edge, as on a slider.
    static void devPressAt(const std::string& label, float share) {
        const std::optional<Rect> area = DevGui::ItemArea(label);
        if (!area) throw Error("the developer overlay shows no \"{}\"", label);
        const Vec2 point{area->x + area->width * share, area->Center().y};
        for (int attempt = 0; attempt < kAimingFrames && DevGui::PointerPosition() != point; ++attempt) {
            if (Mouse::Captured()) {
                InputFeed::MouseBy(point - DevGui::PointerPosition());
            } else {
                InputFeed::MouseTo(point);
            }
            Driver::Current().RunFrames();
        }
        for (const bool down : {true, false}) {
            InputFeed::Key("Mouse1", down);
            Driver::Current().RunFrames();
        }
    }

    static Rect devWindowArea(const std::string& title) {
        const std::optional<Rect> area = DevGui::WindowArea(title);
        if (!area) throw Error("the developer overlay has no window \"{}\"", title);
        return *area;
    }
    static Vec2 devPointer() { return DevGui::PointerPosition(); }
};

DESCRIBE(DeveloperCalls) {
    METHODS(devWindows, devTexts, devShown, devPress, devPressAt, devWindowArea, devPointer, startTimer, stopTimer);
}

}  // namespace Playtest
