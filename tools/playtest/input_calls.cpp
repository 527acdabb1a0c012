/*
 * Feeds keys, mouse and touches to the game as if from real devices, and reads the device state
 * back. Except for tap, which plays frames itself, the calls return without running any, so a
 * script has to run frames before the game can act on the input. Key names go to the engine as
 * written; touch phases are translated here.
 */
#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/os/screen.hpp"
#include "tools/playtest/calls.hpp"

using namespace engine;

namespace Playtest {
namespace {

/// Long enough for rules that poll a held button from frames and from steps.
constexpr int kTapFrames = 3;

TouchPhase PhaseNamed(const std::string& name) {
    if (name == "down") return TouchPhase::Down;
    if (name == "move") return TouchPhase::Move;
    if (name == "up") return TouchPhase::Up;
    throw Error("a touch is \"down\", \"move\" or \"up\", not \"{}\"", name);
}

}  // namespace

/// The keyboard, the mouse and fingers.
struct InputCalls : Calls {
    static void Describe(Type<InputCalls>& type);

    static void key(const std::string& name, bool down) { InputFeed::Key(name, down); }

    static void tap(const std::string& name) {
        key(name, true);
        // The button stays down for three frames, and one more after the release lets the game act
        // on that before the script goes on.
        Driver::Current().RunFrames(kTapFrames);
        key(name, false);
        Driver::Current().RunFrames();
    }

    static void look(float right, float up) { InputFeed::MouseBy({right, up}); }
    static void mouseTo(float x, float y) { InputFeed::MouseTo({x, y}); }
    static void wheel(float notches) { InputFeed::Wheel(notches); }
    /// What the keyboard writes besides its key presses.
    static void typeText(const std::string& text) { InputFeed::Type(text); }
    static void touch(int id, const std::string& phase, float x, float y) {
        // An unknown phase, such as "Down" with a capital, throws before anything is fed.
        InputFeed::Touch(id, PhaseNamed(phase), {x, y});
    }
    static bool keyHeld(const std::string& name) { return Keys::Held(name); }
    static Vec2 mousePosition() { return Mouse::Position(); }
    static Vec2 mouseMotion() { return Mouse::Motion(); }
    static void captureMouse(bool captured) { Mouse::SetCaptured(captured); }
    static bool mouseCaptured() { return Mouse::Captured(); }
    static Vec2 screenSize() { return Screen::Size(); }
};

DESCRIBE(InputCalls) {
    METHODS(key, tap, look, mouseTo, wheel, typeText, touch, keyHeld, mousePosition, mouseMotion, captureMouse,
            mouseCaptured, screenSize);
}

}  // namespace Playtest
