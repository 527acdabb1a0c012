#include "engine/os/window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/log.hpp"
#include "engine/input/devices.hpp"
#include "engine/os/device.hpp"
#include "engine/os/window_input.hpp"
#include "engine/scene/run.hpp"

namespace engine {
namespace {

constexpr ScreenSize kSmallestSize{320, 180};
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

Window* currentWindow = nullptr;

bool InEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Left to itself SDL would fall back to drawing offscreen, and the game would run unseen.
void ChooseVideoDriver(bool offscreen) {
    const auto choose = [](const char* names) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, names, SDL_HINT_OVERRIDE);
    };
    if (offscreen) {
        choose("offscreen");
    } else if (InEnvironment("SDL_VIDEODRIVER")) {
        choose(std::getenv("SDL_VIDEODRIVER"));
    } else if (InEnvironment("WAYLAND_DISPLAY")) {
        choose("x11,wayland");
    } else if (InEnvironment("DISPLAY")) {
        choose("x11");
    } else {
        throw Error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

void StartVideo(bool offscreen) {
    ChooseVideoDriver(offscreen);
    // Fingers and the mouse are separate pointers; neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL turns interrupts into quit events, which nobody would read from a window that is only drawn into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {}", SDL_GetError());
    // An input method would take letter keys for itself.
    SDL_StopTextInput();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

/// While it lives, a context that is made lets Mesa's drivers do their share of each GL call in a thread of their own,
/// so that the game works out the next frame while the driver shades and sorts the triangles of this one. What the
/// person set stays. Mesa's notice of the choice would end up among the game's own messages, so it is kept back.
class DriverThread {
public:
    DriverThread() : threads_(!InEnvironment("mesa_glthread")), quiet_(!InEnvironment("MESA_DEBUG")) {
        if (threads_) setenv("mesa_glthread", "true", 1);
        if (quiet_) setenv("MESA_DEBUG", "silent", 1);
    }
    ~DriverThread() {
        if (threads_) unsetenv("mesa_glthread");
        if (quiet_) unsetenv("MESA_DEBUG");
    }
    DriverThread(const DriverThread&) = delete;
    DriverThread& operator=(const DriverThread&) = delete;

private:
    bool threads_;
    bool quiet_;
};

/// Hidden until the first frame, so that a start that fails shows nothing.
SDL_Window* MakeWindow(const std::string& title, ScreenSize size, bool fullscreen) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) throw Error("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
    return window;
}

}  // namespace

/// What SDL holds for the window.
struct Window::Native {
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void Measure() const {
        ScreenSize size;
        SDL_GL_GetDrawableSize(window, &size.width, &size.height);
        Screen::SetSize(size);
        float density = 0;
        if (!offscreen) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &density, nullptr, nullptr);
        Screen::SetDensity(density);
    }

    void SetFocused(bool nowFocused, Run& run) {
        if (std::exchange(focused, nowFocused) != nowFocused) run.SetFocused(nowFocused);
    }

    void Handle(const SDL_WindowEvent& event, Run& run) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true, run);
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false, run);
    }

    void FollowTheGame() const {
        SDL_SetRelativeMouseMode(Mouse::Captured() && focused ? SDL_TRUE : SDL_FALSE);
        SDL_ShowCursor(Mouse::Visible() ? SDL_ENABLE : SDL_DISABLE);
        Device::KeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    bool shown = false;
    bool focused = true;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>()) {
    {
        const DriverThread driverThread;
        StartVideo(options.offscreen);
        native_->offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
        native_->window = MakeWindow(options.title, options.size, options.fullscreen);
        native_->context = SDL_GL_CreateContext(native_->window);
    }
    if (!native_->context) throw Error("cannot draw with OpenGL ES 3.0: {}", SDL_GetError());
    if (!native_->offscreen) {
        SDL_SetWindowMinimumSize(native_->window, kSmallestSize.width, kSmallestSize.height);
        SDL_GL_SetSwapInterval(1);
    }
    native_->Measure();
    currentWindow = this;
}

Window::~Window() {
    currentWindow = nullptr;
#if __has_feature(address_sanitizer)
    // In place of the check at exit: the graphics driver loses its own memory when it is unloaded.
    __lsan_do_leak_check();
#endif
}

Window* Window::Current() { return currentWindow; }

void Window::PollEvents(Run& run) {
    if (!std::exchange(native_->shown, true)) SDL_ShowWindow(native_->window);
    native_->FollowTheGame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Run::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) native_->Handle(event.window, run);
        FeedInput(event, *native_->window);
    }
}

void Window::Present() {
    // Nobody sees an offscreen picture; waiting for its last pixel keeps its frames as long as those of a shown one.
    if (native_->offscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(native_->window);
    }
}

void Window::Resize(ScreenSize size) {
    if (native_->offscreen) {
        // An offscreen picture keeps the size it was made with, so the context moves to a new one.
        SDL_Window* old = std::exchange(native_->window, MakeWindow({}, size, false));
        SDL_GL_MakeCurrent(native_->window, native_->context);
        SDL_DestroyWindow(old);
    } else {
        SDL_SetWindowSize(native_->window, size.width, size.height);
    }
    native_->Measure();
}

void ShowMessageWindow(const std::string& title, const std::string& message) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "offscreen") return;
    if (!InEnvironment("DISPLAY") && !InEnvironment("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
