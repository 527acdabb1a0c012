/*
 * Translates SDL events into InputFeed calls, with positions in pixels from the bottom left
 * corner. FeedInput picks the handler by the type of the event, and mouse and finger positions
 * both pass through ToScreen as shares of the window. Relative mouse mode changes the path of the
 * mouse: motion is passed on as steps, and clicks bring no position.
 */
#include "engine/os/window_input.hpp"

#include <SDL.h>

#include "engine/input/devices.hpp"
#include "engine/input/input_feed.hpp"
#include "engine/os/screen.hpp"

namespace engine {
namespace {

/// From shares of the window, measured from its top left corner.
Vec2 ToScreen(float across, float down) { return Vec2(across, 1 - down) * Screen::Size(); }

/// The window's own units are larger than pixels on a dense display.
void FeedMousePosition(SDL_Window& window, float x, float y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // In a window of 640 by 360 units with a picture of 1280 by 720 pixels, a mouse at (160, 90)
    // has shares of 0.25 each and lands on (320, 540).
    InputFeed::MouseTo(ToScreen(x / width, y / height));
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const char* name = SDL_GetScancodeName(event.keysym.scancode);
    // Repeats of a held key are dropped, so holding it feeds a single press.
    if (!event.repeat && Keys::Exists(name)) InputFeed::Key(name, event.state == SDL_PRESSED);
}

void FeedMotion(const SDL_MouseMotionEvent& event, SDL_Window& window) {
    if (SDL_GetRelativeMouseMode()) {
        // SDL counts downwards and the screen upwards: a yrel of -5 becomes 5.
        InputFeed::MouseBy({event.xrel, -event.yrel});
    } else {
        FeedMousePosition(window, event.x, event.y);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    // The position goes first, so that the press lands where the pointer is now, even if no motion
    // event came before it.
    if (!SDL_GetRelativeMouseMode()) FeedMousePosition(window, event.x, event.y);
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) InputFeed::Key("Mouse1", down);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::Key("Mouse2", down);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::Key("Mouse3", down);
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL already gives finger positions as shares from 0 to 1, so the window's size is not
    // needed.
    InputFeed::Touch(event.fingerId, phase, ToScreen(event.x, event.y));
}

}  // namespace

void FeedInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_MOUSEMOTION: return FeedMotion(event.motion, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Down);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Move);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Up);
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus may send no event here, and would
            // seem to be held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
            return;
        default: return;
    }
}

}  // namespace engine
